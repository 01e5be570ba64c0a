#include "MenuDescription.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QXmlStreamReader>

#include <optional>

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "RegularFile.h"

namespace {

// The entries of one <menu>; entries is null for a menu whose name came before, which is still
// read so that a fault anywhere in the document is found.
void readMenu(QXmlStreamReader& reader, QList<MenuDescription::Entry>* entries)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("action")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            MenuDescription::Entry entry;
            entry.id = attributes.value(QLatin1String("id")).toString();
            entry.data = attributes.value(QLatin1String("data")).toString();
            if (entry.id.isEmpty()) {
                reader.raiseError(QStringLiteral("<action> without an id"));
                return;
            }
            if (entries)
                entries->append(entry);
        } else if (reader.name() == QLatin1String("separator")) {
            if (entries)
                entries->append(MenuDescription::Entry { true, QString(), QString() });
        }
        reader.skipCurrentElement();
    }
}

// What tells one state of a file from another without reading it.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified {};
    timespec changed {};

    explicit FileIdentity(const struct stat& status)
        : device(status.st_dev)
        , inode(status.st_ino)
        , size(status.st_size)
        , modified(status.st_mtim)
        , changed(status.st_ctim)
    {
    }

    bool operator==(const FileIdentity& other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && modified.tv_sec == other.modified.tv_sec
            && modified.tv_nsec == other.modified.tv_nsec && changed.tv_sec == other.changed.tv_sec
            && changed.tv_nsec == other.changed.tv_nsec;
    }

    // File times advance in clock ticks, not nanoseconds: a second write within the tick of the
    // first, of the same size, leaves every field as it was. Once the times are a good second
    // old, any further write moves them.
    bool settled() const
    {
        timespec now {};
        clock_gettime(CLOCK_REALTIME, &now);
        const time_t latest = qMax(modified.tv_sec, changed.tv_sec);
        return now.tv_sec - latest >= 2;
    }
};

// A descriptor closed on every way out.
struct OpenFile {
    int fd;
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

struct CachedDescription {
    FileIdentity identity;
    bool settled = false;
    QByteArray content;
    std::shared_ptr<const MenuDescription> description;
};

// Larger files are parsed on every read rather than kept twice in memory; a host reads a few
// small descriptions, a handful of times each.
const qint64 MaxCachedSize = 1 << 20;
const int MaxCachedFiles = 16;

QMutex g_cacheMutex;
QHash<QString, CachedDescription> g_cache;

// A description kept since its file's times settled, and the state of the file it was kept for.
struct SettledDescription {
    FileIdentity identity;
    std::shared_ptr<const MenuDescription> description;
};

std::optional<SettledDescription> keptSettled(const QString& path)
{
    const QMutexLocker locker(&g_cacheMutex);
    const auto cached = g_cache.constFind(path);
    if (cached == g_cache.constEnd() || !cached->settled)
        return std::nullopt;
    return SettledDescription { cached->identity, cached->description };
}

} // namespace

std::shared_ptr<const MenuDescription> MenuDescription::read(
    const QString& path, QString* errorString)
{
    const QByteArray name = QFile::encodeName(path);
    // A file kept since its times settled needs no opening while its status stays the same: a
    // change of its permissions moves its status-change time too, so a file that can no longer
    // be read is never taken for the one kept. Any other file is opened and its content read.
    if (const std::optional<SettledDescription> kept = keptSettled(path)) {
        struct stat status { };
        if (::stat(name.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && FileIdentity(status) == kept->identity)
            return kept->description;
    }

    struct stat status { };
    const OpenFile file { RegularFile::open(name, &status, errorString) };
    if (file.fd < 0)
        return nullptr;
    if (status.st_size > MaxCachedSize)
        return std::make_shared<const MenuDescription>(
            RegularFile::readAll(file.fd, status.st_size));

    const FileIdentity identity(status);
    QMutexLocker locker(&g_cacheMutex);
    auto cached = g_cache.find(path);
    if (cached != g_cache.end() && cached->identity == identity && cached->settled)
        return cached->description;

    // Read after the status was taken: the content is at least as new as the identity kept.
    const QByteArray content = RegularFile::readAll(file.fd, status.st_size);
    if (cached != g_cache.end() && cached->content == content) {
        cached->identity = identity;
        cached->settled = identity.settled();
        return cached->description;
    }
    auto description = std::make_shared<const MenuDescription>(content);
    if (cached == g_cache.end() && g_cache.size() >= MaxCachedFiles)
        g_cache.clear();
    g_cache.insert(path, CachedDescription { identity, identity.settled(), content, description });
    return description;
}

MenuDescription::MenuDescription(const QByteArray& document)
{
    // QXmlStreamReader resolves no external entity, so the description cannot pull in other files.
    QXmlStreamReader reader(document);
    if (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("menus"))
            reader.raiseError(QStringLiteral("the root element is not <menus>"));
        while (!reader.hasError() && reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("menu")) {
                const QString name = reader.attributes().value(QLatin1String("name")).toString();
                if (m_menus.contains(name)) {
                    readMenu(reader, nullptr);
                } else {
                    QList<Entry> entries;
                    readMenu(reader, &entries);
                    m_menus.insert(name, entries);
                }
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    // Whatever follows the root element must still be well formed.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError()) {
        m_menus.clear();
        m_fault = QStringLiteral("line %1, column %2: %3")
                      .arg(reader.lineNumber())
                      .arg(reader.columnNumber())
                      .arg(reader.errorString());
    }
}

const QList<MenuDescription::Entry>* MenuDescription::menu(const QString& name) const
{
    const auto found = m_menus.constFind(name);
    return found == m_menus.constEnd() ? nullptr : &found.value();
}
