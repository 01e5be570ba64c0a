#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <plugin/HostServices.h>

// A container that hands out the objects registered with it, and counts how often each class id
// was asked for.
class FakePluginContainer : public IPluginContainer {
public:
    // The object stays owned by the caller; one object per class id.
    void add(const QString& clsid, int code, QObject* object);
    void remove(const QString& clsid);
    int lookups(const QString& clsid) const;

    // The object registered under clsid and code, or null.
    QObject* GetPluginObject(const QString& clsid, int code) override;

private:
    struct Entry {
        int code = 0;
        QPointer<QObject> object;
    };
    QHash<QString, Entry> m_entries;
    QHash<QString, int> m_lookups;
};
