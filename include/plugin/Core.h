#pragma once

// The host core library as plugins call it, plus the few settings through which a host (or a
// test) puts its own parts in: the plugin container, the plugin library path and the URL opener.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "HostServices.h"

class QAction;
class QFile;
class QWidget;

#if defined(DIALHARBOR_CORE_LIBRARY)
#define DIALHARBOR_CORE_EXPORT Q_DECL_EXPORT
#else
#define DIALHARBOR_CORE_EXPORT Q_DECL_IMPORT
#endif

namespace Startup {
// Null until the host sets it. The container stays owned by the host.
DIALHARBOR_CORE_EXPORT IPluginContainer* GetPluginContainer();
DIALHARBOR_CORE_EXPORT void SetPluginContainer(IPluginContainer* pContainer);
} // namespace Startup

namespace Change {
// The text of key in the string table of the plugin named by context, from the translators
// installed on the application; the key itself when no table has it.
DIALHARBOR_CORE_EXPORT QString tr(const QString& key, const QString& context);
} // namespace Change

namespace CommonUtils {
// Opens an absolute http or https address; anything else is refused with a warning. A host or a
// test may replace the opener; an empty function restores the default.
DIALHARBOR_CORE_EXPORT void OpenUrl(const QString& url);
DIALHARBOR_CORE_EXPORT void SetUrlOpener(std::function<void(const QString&)> opener);
// Called by the default opener with a sound address that no browser could be started for, so
// that the host can tell the user; empty by default (a warning only).
DIALHARBOR_CORE_EXPORT void SetUnopenedUrlHandler(std::function<void(const QString&)> handler);

// The folder that holds plugins/<PluginName>/, without a trailing separator. By default the
// installed one, found relative to the running executable.
DIALHARBOR_CORE_EXPORT QString GetPluginLibraryPath();
DIALHARBOR_CORE_EXPORT void SetPluginLibraryPath(const QString& path);

// Opens file (by its file name) for reading, but only when the name leads, through any symbolic
// links, to a regular file: a FIFO or a device would block the reader or never end, and a folder
// holds nothing to read. On failure the file stays closed and errorString, if given, says why.
DIALHARBOR_CORE_EXPORT bool OpenRegularFile(QFile& file, QString* errorString = nullptr);
} // namespace CommonUtils

namespace MENU {

struct QActionInfo {
    QAction* action = nullptr; // owned by the menu that CreateMenuBar returned
    QString id; // string-table key of the action's text
    QString data; // free text from the menu description
};

// Builds menus from <plugin library path>/plugins/<pluginName>/<fileName>:
//
//   <menus>
//     <menu name="listview">
//       <action id="IDS_MENU_HELPTOPICS" data="..."/>
//       <separator/>
//     </menu>
//   </menus>
class DIALHARBOR_CORE_EXPORT QBuildMenu {
public:
    QBuildMenu(const QString& pluginName, const QString& fileName);

    // A new QMenu, child of parent and owned by it (or by the caller when parent is null),
    // with one action per <action> in document order, their texts set to their ids. Appends a
    // record per action to actions. Returns null and appends nothing when the file or the menu
    // is missing or the document is malformed, with one warning naming the file and the error.
    QWidget* CreateMenuBar(const QString& menuName, QWidget* parent, QList<QActionInfo>* actions);

private:
    QString m_filePath;
};

} // namespace MENU
