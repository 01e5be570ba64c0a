/*
 * Turns one named menu of a plugin's description file into a QMenu. The constructor only settles
 * the file's path; the file is looked at when a menu is asked for, through the cache behind
 * MenuDescription::read. An unreadable file, a faulty document and an unknown menu name each log a
 * warning and give null, before any widget is made.
 */
#include <plugin/Core.h>

#include <QAction>
#include <QMenu>

#include "MenuDescription.h"

namespace MENU {

QBuildMenu::QBuildMenu(const QString& pluginName, const QString& fileName)
    : m_filePath(CommonUtils::GetPluginLibraryPath() + QLatin1String("/plugins/") + pluginName
        + QLatin1Char('/') + fileName)
{
}

QWidget* QBuildMenu::CreateMenuBar(
    const QString& menuName, QWidget* parent, QList<QActionInfo>* actions)
{
    QString error;
    // Parsed once per change of the file, not once per menu built from it.
    const std::shared_ptr<const MenuDescription> description
        = MenuDescription::read(m_filePath, &error);
    if (!description) {
        qWarning("QBuildMenu: cannot read \"%s\": %s", qUtf8Printable(m_filePath),
            qUtf8Printable(error));
        return nullptr;
    }
    if (!description->fault().isEmpty()) {
        qWarning("QBuildMenu: \"%s\" %s", qUtf8Printable(m_filePath),
            qUtf8Printable(description->fault()));
        return nullptr;
    }
    // Points into description, so it holds only as long as that shared pointer does.
    const QList<MenuDescription::Entry>* entries = description->menu(menuName);
    if (!entries) {
        qWarning("QBuildMenu: \"%s\" has no menu \"%s\"", qUtf8Printable(m_filePath),
            qUtf8Printable(menuName));
        return nullptr;
    }

    // Owned by parent, or by the caller when there is none.
    auto* menu = new QMenu(parent);
    for (const MenuDescription::Entry& entry : *entries) {
        if (entry.separator) {
            menu->addSeparator();
            continue;
        }
        // The menu owns the action, so the pointers handed out in actions die with it. The id
        // doubles as the visible text.
        QAction* action = menu->addAction(entry.id);
        if (actions)
            actions->append(QActionInfo { action, entry.id, entry.data });
    }
    return menu;
}

} // namespace MENU
