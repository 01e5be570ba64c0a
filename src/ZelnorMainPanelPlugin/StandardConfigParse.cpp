#include "StandardConfigParse.h"

#include <QFile>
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

} // namespace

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
    return readXmlFile(&file);
}

int StandardConfigParse::readXmlFile(QIODevice* pDevice)
{
    if (!pDevice)
        return -1;

    QXmlStreamReader reader(pDevice);
    int iResult = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            traceReadError("readXmlFile");
            noteReadError(reader);
            return -1;
        }
        if (!reader.isStartElement() || reader.name() != QLatin1String("qeltdoc"))
            continue;

        // The token right after the root's start tag is examined like every other, so that a
        // section written directly behind <qeltdoc> is read too.
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.hasError()) {
                traceReadError("readXmlFile");
                iResult = -1;
                break;
            }
            if (reader.isEndElement() && reader.name() == QLatin1String("qeltdoc"))
                break;
            if (reader.isStartElement()) {
                if (reader.name() == QLatin1String("customize_item"))
                    parseCustomizeItem(reader, QStringLiteral("customize_item"));
                else if (reader.name() == QLatin1String("customize_Info"))
                    parseCustomizeInfo(reader, QStringLiteral("customize_Info"));
            }
        }
    }
    // Errors met inside a section or a customize_item end the read there; keep them for tools.
    noteReadError(reader);
    return iResult;
}

int StandardConfigParse::parseCustomizeItem(QXmlStreamReader& reader, const QString& endName)
{
    int iResult = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) {
            traceReadError("parseCustomizeItem");
            return -1;
        }
        if (reader.isEndElement() && reader.name() == endName)
            return iResult;
        if (reader.isStartElement()) {
            if (reader.name() == QLatin1String("conditions"))
                iResult = readItems(reader, m_mapConditions, QStringLiteral("conditions"));
            else if (reader.name() == QLatin1String("results"))
                iResult = readItems(reader, m_mapResults, QStringLiteral("results"));
        }
    }
    return iResult;
}

int StandardConfigParse::parseCustomizeInfo(QXmlStreamReader& reader, const QString& endName)
{
    return readItems(reader, m_mapInfo, endName);
}

// One level per open item, as a counter rather than a call: a file nested a million deep must
// not take the host's stack with it. Every level shares the table and the end name, so the
// depth is all the state there is. An item's end tag or a foreign end tag closes the innermost
// level (-3 or 0 at the section's own level), the section's end tag closes all of them (-2),
// and the end of input closes all of them with 0.
int StandardConfigParse::readItems(
    QXmlStreamReader& reader, QMap<QString, QString>& table, const QString& endName)
{
    quint64 iOpenItems = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            if (reader.name() == endName)
                return -2;
            const int iLevelResult = reader.name() == QLatin1String("item") ? -3 : 0;
            if (iOpenItems == 0)
                return iLevelResult;
            --iOpenItems;
        } else if (reader.isStartElement() && reader.name() == QLatin1String("item")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            table.insert(attributes.value(QLatin1String("name")).toString(),
                attributes.value(QLatin1String("value")).toString());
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
