#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Text from outside the program (a service, a file, a contact, a message) on the screen as it
// is. Qt reads whatever looks like markup as markup unless told otherwise, and a piece in
// another script direction can turn the sentence around it.
namespace OutsideText {

// The longest piece shown whole; a longer one ends in an ellipsis.
constexpr int MaximumLength = 200;

// piece at most MaximumLength long, so that a huge one does not push the rest off the screen.
QString shortened(const QString& piece);
// piece inside a sentence of ours: shortened, and kept apart from the text around it in
// direction (between U+2068 and U+2069), so that its own direction marks end with it.
QString isolated(const QString& piece);

// A tool tip that shows text as it is, markup and all.
QString toolTip(const QString& text);

// Asks a question in a message box that shows text as it is; the button chosen.
QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
// A yes or no question, No by default; true for yes.
bool confirm(QWidget* parent, const QString& title, const QString& text);

} // namespace OutsideText
