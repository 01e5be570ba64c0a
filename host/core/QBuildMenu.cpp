#include <plugin/Core.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QXmlStreamReader>

#include <utility>

namespace {

struct MenuEntry {
    bool separator = false;
    QString id;
    QString data;
};

// The entries of one <menu>; entries is null for the menus nobody asked for, which are still
// read so that a fault anywhere in the document is found.
void readMenu(QXmlStreamReader& reader, QList<MenuEntry>* entries)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("action")) {
            const QXmlStreamAttributes attributes = reader.attributes();
            MenuEntry entry;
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
                entries->append(MenuEntry { true, QString(), QString() });
        }
        reader.skipCurrentElement();
    }
}

// True when the document is sound and holds a menu named menuName, whose entries then are in
// entries. The first menu of that name counts.
bool readMenus(QXmlStreamReader& reader, const QString& menuName, QList<MenuEntry>& entries)
{
    bool found = false;
    if (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("menus"))
            reader.raiseError(QStringLiteral("the root element is not <menus>"));
        while (!reader.hasError() && reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("menu")) {
                const bool wanted
                    = !found && reader.attributes().value(QLatin1String("name")) == menuName;
                readMenu(reader, wanted ? &entries : nullptr);
                found = found || wanted;
            } else {
                reader.skipCurrentElement();
            }
        }
    }
    // Whatever follows the root element must still be well formed.
    while (!reader.atEnd())
        reader.readNext();
    return found && !reader.hasError();
}

} // namespace

namespace MENU {

QBuildMenu::QBuildMenu(const QString& pluginName, const QString& fileName)
    : m_filePath(CommonUtils::GetPluginLibraryPath() + QLatin1String("/plugins/") + pluginName
        + QLatin1Char('/') + fileName)
{
}

QWidget* QBuildMenu::CreateMenuBar(
    const QString& menuName, QWidget* parent, QList<QActionInfo>* actions)
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("QBuildMenu: cannot read \"%s\": %s", qUtf8Printable(m_filePath),
            qUtf8Printable(file.errorString()));
        return nullptr;
    }

    // QXmlStreamReader resolves no external entity, so the description cannot pull in other files.
    QXmlStreamReader reader(&file);
    QList<MenuEntry> entries;
    const bool found = readMenus(reader, menuName, entries);
    if (reader.hasError()) {
        qWarning("QBuildMenu: \"%s\" line %lld, column %lld: %s", qUtf8Printable(m_filePath),
            static_cast<long long>(reader.lineNumber()),
            static_cast<long long>(reader.columnNumber()), qUtf8Printable(reader.errorString()));
        return nullptr;
    }
    if (!found) {
        qWarning("QBuildMenu: \"%s\" has no menu \"%s\"", qUtf8Printable(m_filePath),
            qUtf8Printable(menuName));
        return nullptr;
    }

    // Owned by parent, or by the caller when there is none.
    auto* menu = new QMenu(parent);
    for (const MenuEntry& entry : std::as_const(entries)) {
        if (entry.separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(entry.id);
        if (actions)
            actions->append(QActionInfo { action, entry.id, entry.data });
    }
    return menu;
}

} // namespace MENU
