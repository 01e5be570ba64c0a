#include "OutsideText.h"

#include <QTextDocument>

namespace OutsideText {

QString shortened(const QString& piece)
{
    if (piece.size() <= MaximumLength)
        return piece;
    int end = MaximumLength - 1;
    // Not between the two halves of a surrogate pair.
    if (piece.at(end).isLowSurrogate())
        --end;
    return piece.left(end) + QChar(0x2026);
}

QString isolated(const QString& piece)
{
    return QChar(0x2068) + shortened(piece) + QChar(0x2069);
}

QString toolTip(const QString& text)
{
    // QToolTip shows as markup what looks like markup, and anything else as it is.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

QMessageBox::StandardButton ask(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

bool confirm(QWidget* parent, const QString& title, const QString& text)
{
    return ask(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace OutsideText
