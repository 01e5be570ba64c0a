#include "StandardConfigParse.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <plugin/Core.h>

#include "Trace.h"

namespace {

// The read-error line carries the time at which this file was compiled, not the current time.
const char* const BuildTime = __TIME__;

void traceReadError(const char* operation)
{
    TRACE_DEBUG(
        BuildTime << ": " << Trace::ConfigParseSource << ": " << operation << ": Read Error: ");
}

// Element names compare as they are, without building a string: Qt 5 hands them out as
// QStringRef, Qt 6 as QStringView.
template <typename Name>
bool isNamed(const Name& name, QLatin1String expected)
{
    if (name.size() != expected.size())
        return false;
    const QChar* characters = name.data();
    for (int i = 0; i < expected.size(); ++i) {
        if (characters[i].unicode() != static_cast<uchar>(expected.data()[i]))
            return false;
    }
    return true;
}

} // namespace

// A table while the file is read: a hash from id to value beside the QMap that callers see, so
// that an item costs a hash look-up instead of a descent through the map, and the map is built
// once at the end. A repeated id overwrites its value in place, in the buffer it already has
// where that suffices, so a file that repeats a few hundred ids allocates for those alone.
class StandardConfigParse::ItemTable {
public:
    template <typename Text>
    void store(const Text& name, const Text& value)
    {
        // The look-up copies the id into a buffer kept for it, which allocates only when an id
        // is longer than all before it.
        m_probe.setUnicode(name.data(), name.size());
        const auto found = m_values.find(m_probe);
        if (found == m_values.end()) {
            m_values.insert(name.toString(), value.toString());
        } else if (value.size() > 0) {
            found.value().setUnicode(value.data(), value.size());
        } else {
            // Null and empty stay apart, as toString() tells them.
            found.value() = value.toString();
        }
    }

    // Moves the entries into table, leaving this one empty.
    void moveTo(QMap<QString, QString>& table)
    {
        for (auto it = m_values.begin(); it != m_values.end(); it = m_values.erase(it))
            table.insert(it.key(), it.value());
    }

private:
    QHash<QString, QString> m_values;
    QString m_probe;
};

struct StandardConfigParse::ReadTables {
    ItemTable conditions;
    ItemTable results;
    ItemTable info;
};

StandardConfigParse::StandardConfigParse(const QString& relativePath)
{
    loadConfigFile(relativePath);
}

StandardConfigParse::~StandardConfigParse() = default;

QString StandardConfigParse::getConditionValue(const QString& id) const
{
    return m_mapConditions.value(id);
}

QString StandardConfigParse::getResultValue(const QString& id) const
{
    return m_mapResults.value(id);
}

QString StandardConfigParse::getInfoValue(const QString& id) const
{
    return m_mapInfo.value(id);
}

int StandardConfigParse::loadConfigFile(const QString& relativePath)
{
    const QString fullPath = CommonUtils::GetPluginLibraryPath() + relativePath;
    if (!QFile::exists(fullPath))
        return -1;
    // Not in text mode: the XML reader normalises line ends itself, and text mode would drop a
    // carriage return inside a value and split a wide encoding's code units.
    QFile file(fullPath);
    if (!CommonUtils::OpenRegularFile(file))
        return -1;

    // Entries read before an error stay, so the tables are filled however the read ends.
    ReadTables reading;
    m_pReading = &reading;
    const int iResult = readXmlFile(&file);
    m_pReading = nullptr;
    reading.conditions.moveTo(m_mapConditions);
    reading.results.moveTo(m_mapResults);
    reading.info.moveTo(m_mapInfo);
    return iResult;
}

int StandardConfigParse::readXmlFile(QIODevice* pDevice)
{
    if (!pDevice || !m_pReading)
        return -1;

    QXmlStreamReader reader(pDevice);
    int iResult = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError()) {
            traceReadError("readXmlFile");
            noteReadError(reader);
            return -1;
        }
        if (token != QXmlStreamReader::StartElement
            || !isNamed(reader.name(), QLatin1String("qeltdoc")))
            continue;

        // The token right after the root's start tag is examined like every other, so that a
        // section written directly behind <qeltdoc> is read too.
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType inner = reader.readNext();
            if (reader.hasError()) {
                traceReadError("readXmlFile");
                iResult = -1;
                break;
            }
            if (inner == QXmlStreamReader::EndElement
                && isNamed(reader.name(), QLatin1String("qeltdoc")))
                break;
            if (inner == QXmlStreamReader::StartElement) {
                if (isNamed(reader.name(), QLatin1String("customize_item")))
                    parseCustomizeItem(reader, QLatin1String("customize_item"));
                else if (isNamed(reader.name(), QLatin1String("customize_Info")))
                    parseCustomizeInfo(reader, QLatin1String("customize_Info"));
            }
        }
    }
    // Errors met inside a section or a customize_item end the read there; keep them for tools.
    noteReadError(reader);
    return iResult;
}

int StandardConfigParse::parseCustomizeItem(QXmlStreamReader& reader, QLatin1String endName)
{
    int iResult = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError()) {
            traceReadError("parseCustomizeItem");
            return -1;
        }
        if (token == QXmlStreamReader::EndElement && isNamed(reader.name(), endName))
            return iResult;
        if (token == QXmlStreamReader::StartElement) {
            if (isNamed(reader.name(), QLatin1String("conditions")))
                iResult = readItems(reader, m_pReading->conditions, QLatin1String("conditions"));
            else if (isNamed(reader.name(), QLatin1String("results")))
                iResult = readItems(reader, m_pReading->results, QLatin1String("results"));
        }
    }
    return iResult;
}

int StandardConfigParse::parseCustomizeInfo(QXmlStreamReader& reader, QLatin1String endName)
{
    return readItems(reader, m_pReading->info, endName);
}

// One level per open item, as a counter rather than a call: a file nested a million deep must
// not take the host's stack with it. Every level shares the table and the end name, so the
// depth is all the state there is. An item's end tag or a foreign end tag closes the innermost
// level (-3 or 0 at the section's own level), the section's end tag closes all of them (-2),
// and the end of input closes all of them with 0.
int StandardConfigParse::readItems(
    QXmlStreamReader& reader, ItemTable& table, QLatin1String endName)
{
    quint64 iOpenItems = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            const auto name = reader.name();
            if (isNamed(name, endName))
                return -2;
            const int iLevelResult = isNamed(name, QLatin1String("item")) ? -3 : 0;
            if (iOpenItems == 0)
                return iLevelResult;
            --iOpenItems;
        } else if (token == QXmlStreamReader::StartElement
            && isNamed(reader.name(), QLatin1String("item"))) {
            // One pass over the attributes; the first "name" and the first "value" count, as
            // a look-up of each by its qualified name would find them.
            const QXmlStreamAttributes attributes = reader.attributes();
            const QXmlStreamAttribute* pName = nullptr;
            const QXmlStreamAttribute* pValue = nullptr;
            for (const QXmlStreamAttribute& attribute : attributes) {
                const auto qualifiedName = attribute.qualifiedName();
                if (!pName && isNamed(qualifiedName, QLatin1String("name")))
                    pName = &attribute;
                else if (!pValue && isNamed(qualifiedName, QLatin1String("value")))
                    pValue = &attribute;
            }
            using Text = decltype(pName->value());
            table.store(pName ? pName->value() : Text(), pValue ? pValue->value() : Text());
            ++iOpenItems;
        }
    }
    return 0;
}

void StandardConfigParse::noteReadError(const QXmlStreamReader& reader)
{
    if (!reader.hasError() || !m_strError.isEmpty())
        return;
    m_strError = reader.errorString();
    m_iErrorLine = reader.lineNumber();
    m_iErrorColumn = reader.columnNumber();
}
