#include "PluginContainer.h"

void PluginContainer::add(const QString& clsid, int code, QObject* provider)
{
    m_providers.insert(qMakePair(clsid, code), provider);
}

void PluginContainer::remove(const QString& clsid, int code)
{
    m_providers.remove(qMakePair(clsid, code));
}

QObject* PluginContainer::GetPluginObject(const QString& clsid, int code)
{
    return m_providers.value(qMakePair(clsid, code)).data();
}
