/*
 * Supplies markup samples as test rows and works out the plain text a reader would see, by letting
 * QTextDocument parse what Qt would render as rich text.
 */
#include "ShownText.h"

#include <QLabel>
#include <QTextDocument>
#include <QtTest>

namespace ShownText {

void addMarkupRows()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("heading") << QStringLiteral("<h1>Bank</h1>");
    QTest::newRow("huge span") << QStringLiteral("<span style=font-size:60px>Bank</span>");
    QTest::newRow("local picture")
        << QStringLiteral("<img src=/usr/share/pixmaps/debian-logo.png>Bank");
}

QString of(const QString& text, Qt::TextFormat format)
{
    // AutoText follows Qt's guess: "Bank" comes back as it is, a heading goes on to be parsed.
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString of(const QLabel* label)
{
    return label ? of(label->text(), label->textFormat()) : QStringLiteral("(no label)");
}

} // namespace ShownText
