#include "StandardConfigParse.h"

#include <QFile>
#include <QRandomGenerator>
#include <QXmlStreamReader>

#include <cstring>
#include <utility>
#include <vector>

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

// A table while the file is read: an open-addressing hash from id to value beside the QMap that
// callers see, so that an item costs one hash of the id where the XML reader holds it and,
// mostly, one probe instead of a descent through the map, and the map is built once at the end.
// A slot holds the id's hash, the id and the value, so that after the slot the id's and the
// value's characters are read side by side rather than one after the other through an entry:
// between two items of the same id the tokenizer streams enough of the file to push the table
// out of the nearest caches. Only an id seen for the first time is copied. A repeated id
// overwrites its value in place, in the buffer it already has where that suffices, so a file that
// repeats a few hundred ids allocates for those alone.
class StandardConfigParse::ItemTable {
public:
    template <typename Text>
    void store(const Text& name, const Text& value)
    {
        const QChar* const id = name.data();
        const std::size_t size = std::size_t(name.size());
        const quint32 hash = hashOf(id, size);
        std::size_t index = hash & m_mask;
        for (; m_slots[index].used; index = (index + 1) & m_mask) {
            Slot& slot = m_slots[index];
            // A missing name has no characters at all, not even a null pointer memcmp may take.
            if (slot.hash != hash || std::size_t(slot.name.size()) != size
                || (size != 0 && std::memcmp(slot.name.constData(), id, size * sizeof(QChar)) != 0))
                continue;
            if (value.size() > 0) {
                slot.value.setUnicode(value.data(), value.size());
            } else {
                // Null and empty stay apart, as toString() tells them.
                slot.value = value.toString();
            }
            return;
        }
        Slot& slot = m_slots[index];
        slot.name = name.toString();
        slot.value = value.toString();
        slot.hash = hash;
        slot.used = true;
        // At most half the slots in use keeps the probe sequences short.
        if (++m_used * 2 > m_slots.size())
            grow();
    }

    // Moves the entries into table, leaving this one empty.
    void moveTo(QMap<QString, QString>& table)
    {
        for (Slot& slot : m_slots) {
            if (slot.used)
                table.insert(slot.name, QString())->swap(slot.value);
        }
        m_slots.assign(m_slots.size(), Slot());
        m_used = 0;
    }

private:
    struct Slot {
        QString name;
        QString value;
        quint32 hash = 0;
        bool used = false;
    };

    // Mixes the id's UTF-16 code units, four at a time, with a seed of this table's own, so that
    // a file cannot choose ids that all fall into one slot.
    quint32 hashOf(const QChar* text, std::size_t size) const
    {
        const quint64 multiplier = 0xff51afd7ed558ccdULL;
        quint64 hash = m_seed ^ (size * 0x9e3779b97f4a7c15ULL);
        std::size_t i = 0;
        for (; i + 4 <= size; i += 4) {
            quint64 word;
            std::memcpy(&word, text + i, sizeof(word));
            hash = (hash ^ word) * multiplier;
            hash ^= hash >> 32;
        }
        for (; i < size; ++i) {
            hash = (hash ^ text[i].unicode()) * multiplier;
            hash ^= hash >> 32;
        }
        hash = (hash ^ (hash >> 29)) * 0xc4ceb9fe1a85ec53ULL;
        return quint32(hash ^ (hash >> 32));
    }

    void grow()
    {
        std::vector<Slot> grown(m_slots.size() * 2);
        const std::size_t mask = grown.size() - 1;
        for (Slot& slot : m_slots) {
            if (!slot.used)
                continue;
            std::size_t index = slot.hash & mask;
            while (grown[index].used)
                index = (index + 1) & mask;
            grown[index] = std::move(slot);
        }
        m_slots.swap(grown);
        m_mask = mask;
    }

    static constexpr std::size_t InitialSlots = 64;

    std::vector<Slot> m_slots = std::vector<Slot>(InitialSlots);
    std::size_t m_used = 0;
    std::size_t m_mask = InitialSlots - 1;
    const quint64 m_seed = QRandomGenerator::global()->generate64();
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
    // The reader is at its end exactly when it has handed out the end of the document or an
    // error (Invalid); the token says so without a call to atEnd() for each of them. It is not
    // at its end on entry, right after a section's start tag.
    for (;;) {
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
        } else if (token == QXmlStreamReader::EndDocument || token == QXmlStreamReader::Invalid) {
            return 0;
        }
    }
}

void StandardConfigParse::noteReadError(const QXmlStreamReader& reader)
{
    if (!reader.hasError() || !m_strError.isEmpty())
        return;
    m_strError = reader.errorString();
    m_iErrorLine = reader.lineNumber();
    m_iErrorColumn = reader.columnNumber();
}
