#pragma once

#include <QString>

class QLabel;

// Text from outside with markup in it, and what of a text reaches the screen, for the tests of
// the places that show such text.
namespace ShownText {

// A column "text" with rows of markup that a label or tool tip would render: a heading, a huge
// span and a local picture.
void addMarkupRows();

// What the screen shows of text in format: markup read as such where Qt takes it for markup,
// as labels in their default format and tool tips do.
QString of(const QString& text, Qt::TextFormat format);
QString of(const QLabel* label);

} // namespace ShownText
