/*
 * Finds objects by class id and then compares the code. Adding an id again replaces its entry,
 * while its lookup count survives both that and removal.
 */
#include "FakePluginContainer.h"

void FakePluginContainer::add(const QString& clsid, int code, QObject* object)
{
    m_entries.insert(clsid, Entry { code, object });
}

void FakePluginContainer::remove(const QString& clsid)
{
    m_entries.remove(clsid);
}

int FakePluginContainer::lookups(const QString& clsid) const
{
    return m_lookups.value(clsid);
}

QObject* FakePluginContainer::GetPluginObject(const QString& clsid, int code)
{
    // Counted before the search, so that misses count too.
    ++m_lookups[clsid];
    const auto it = m_entries.constFind(clsid);
    if (it == m_entries.constEnd() || it->code != code)
        return nullptr;
    // Null as well if the object has been deleted, because QPointer clears itself.
    return it->object.data();
}
