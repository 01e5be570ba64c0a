/*
 * Reads a customization document with QXmlStreamReader into three tables and notes where reading
 * failed. The constructor does all the work: it passes one reader down from the document to the
 * root, the item and the sections, and each level consumes tokens up to its own end tag. After an
 * error the reader counts as being at its end, so the outer loops stop without a second entry in
 * readErrors.
 */
#include "ReferenceReader.h"

#include <QBuffer>
#include <QXmlStreamReader>

ReferenceReader::ReferenceReader(const QByteArray& document)
{
    QBuffer buffer;
    // setData() has no effect on an open buffer, so it comes before open().
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&buffer);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            readErrors.append(QStringLiteral("readXmlFile"));
            break;
        }
        if (reader.isStartElement() && reader.name() == QLatin1String("qeltdoc"))
            readRoot(reader);
    }
    // Called for a clean end too, in which case the error fields keep their initial values.
    noteError(reader);
}

void ReferenceReader::readRoot(QXmlStreamReader& reader)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            readErrors.append(QStringLiteral("readXmlFile"));
            return;
        }
        if (reader.isEndElement() && reader.name() == QLatin1String("qeltdoc"))
            return;
        if (reader.isStartElement() && reader.name() == QLatin1String("customize_item"))
            readCustomizeItem(reader);
        else if (reader.isStartElement() && reader.name() == QLatin1String("customize_Info"))
            readSection(reader, info, QStringLiteral("customize_Info"));
    }
}

void ReferenceReader::readCustomizeItem(QXmlStreamReader& reader)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            // Just this one line is added: back in readRoot() and the constructor, atEnd() is
            // already true and their own checks are not reached.
            readErrors.append(QStringLiteral("parseCustomizeItem"));
            return;
        }
        if (reader.isEndElement() && reader.name() == QLatin1String("customize_item"))
            return;
        if (reader.isStartElement() && reader.name() == QLatin1String("conditions"))
            readSection(reader, conditions, QStringLiteral("conditions"));
        else if (reader.isStartElement() && reader.name() == QLatin1String("results"))
            readSection(reader, results, QStringLiteral("results"));
    }
}

// Items at every depth; any end tag but the section's closes one open item, and the section's
// own level ends at the first end tag that closes no item.
void ReferenceReader::readSection(
    QXmlStreamReader& reader, QMap<QString, QString>& table, const QString& end)
{
    // Counts the items still open. An item with another inside it goes 1, 2, 1, 0. Start tags of
    // other elements are not counted, so a foreign element directly in the section ends it with
    // its end tag.
    int open = 0;
    while (!reader.atEnd()) {
        // An error yields neither a start nor an end tag and ends the loop. A fault inside a
        // section therefore adds nothing to readErrors and shows only in the error fields.
        reader.readNext();
        if (reader.isEndElement()) {
            if (reader.name() == end || open == 0)
                return;
            --open;
        } else if (reader.isStartElement() && reader.name() == QLatin1String("item")) {
            // A name that occurs again replaces the earlier value, and an item without a name is
            // stored under an empty key.
            table.insert(reader.attributes().value(QLatin1String("name")).toString(),
                reader.attributes().value(QLatin1String("value")).toString());
            ++open;
        }
    }
}

void ReferenceReader::noteError(const QXmlStreamReader& reader)
{
    if (!reader.hasError())
        return;
    errorString = reader.errorString();
    errorLine = reader.lineNumber();
    errorColumn = reader.columnNumber();
}
