#pragma once

#include <plugin/HostServices.h>

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QString>

// The host's plugin container: each provider is registered under a class id and a code and is
// handed out only for exactly that pair. The container borrows the providers; one that is
// deleted while registered is no longer handed out.
class PluginContainer : public IPluginContainer {
public:
    PluginContainer() = default;
    PluginContainer(const PluginContainer&) = delete;
    PluginContainer& operator=(const PluginContainer&) = delete;

    // Replaces an earlier provider of the same pair.
    void add(const QString& clsid, int code, QObject* provider);
    void remove(const QString& clsid, int code);

    QObject* GetPluginObject(const QString& clsid, int code) override;

private:
    QHash<QPair<QString, int>, QPointer<QObject>> m_providers;
};
