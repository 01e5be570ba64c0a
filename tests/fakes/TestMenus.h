#pragma once

#include <QByteArray>
#include <QString>

// Help menu descriptions for a PluginLibraryDir, to be written at ConfigPath.
class TestMenus {
public:
    static const QString ConfigPath;

    // Every id the help menu knows, with a separator, and one id it does not know.
    static QByteArray everyId();
    // The description the host ships, read from the source tree.
    static QByteArray shipped();
};
