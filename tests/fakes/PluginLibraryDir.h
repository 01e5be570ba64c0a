#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty plugin library path for the lifetime of this object. Never make one static:
// its destructor restores the core library's path, which is gone by then at exit.
class PluginLibraryDir {
public:
    PluginLibraryDir();
    ~PluginLibraryDir();
    PluginLibraryDir(const PluginLibraryDir&) = delete;
    PluginLibraryDir& operator=(const PluginLibraryDir&) = delete;

    QString path() const;
    // Writes content to path()/relativePath, creating the folders; returns the full path.
    QString writeFile(const QString& relativePath, const QByteArray& content);
    // The built plugin in the panel's folder and the shipped help menu, as installed.
    void holdBuiltPanel();

private:
    QTemporaryDir m_dir;
    QString m_previousPath; // empty when the default was in use
};
