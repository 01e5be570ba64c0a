/*
 * Registers five fakes under their class ids and codes, then hands the container to the core for
 * as long as the host lives. The destructor resets the core's container to null, so lifetimes of
 * two hosts should not overlap.
 */
#include "FakeHost.h"

#include <plugin/Core.h>

const QString FakeHost::MainToolbarClsid = QString::fromLatin1(ServiceId::MainToolbarClsid);
const QString FakeHost::MainMenuClsid = QString::fromLatin1(ServiceId::MainMenuClsid);
const QString FakeHost::StatusBarClsid = QString::fromLatin1(ServiceId::StatusBarClsid);
const QString FakeHost::MainFrameClsid = QString::fromLatin1(ServiceId::MainFrameClsid);
const QString FakeHost::DialupClsid = QString::fromLatin1(ServiceId::DialupClsid);

FakeHost::FakeHost()
{
    m_container.add(MainToolbarClsid, ServiceId::MainToolbarCode, &m_toolbar);
    m_container.add(MainMenuClsid, ServiceId::MainMenuCode, &m_mainMenu);
    m_container.add(StatusBarClsid, ServiceId::StatusBarCode, &m_statusBar);
    m_container.add(MainFrameClsid, ServiceId::MainFrameCode, &m_mainFrame);
    m_container.add(DialupClsid, ServiceId::DialupCode, &m_dialup);
    // Comes last, so that the core never sees a half-filled container.
    Startup::SetPluginContainer(&m_container);
}

FakeHost::~FakeHost()
{
    // Runs before the members are destroyed, while the container still exists.
    Startup::SetPluginContainer(nullptr);
}

void FakeHost::withdraw(const QString& clsid)
{
    m_container.remove(clsid);
}
