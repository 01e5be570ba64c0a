#include "FakeHost.h"

#include <plugin/Core.h>

const QString FakeHost::MainToolbarClsid = QStringLiteral("D2AB6727-AF80-4ef7-B37E-F217803B85A4");
const QString FakeHost::MainMenuClsid = QStringLiteral("FCDC307E-06DC-4dfa-AC83-834D0E306D48");
const QString FakeHost::StatusBarClsid = QStringLiteral("881EA87E-882C-4f22-961C-466E0686F707");
const QString FakeHost::MainFrameClsid = QStringLiteral("D754AE84-535F-4c18-85F8-F154CFE34DDF");
const QString FakeHost::DialupClsid = QStringLiteral("92804312-432E-401F-96BB-1C20D852815D");

FakeHost::FakeHost()
{
    m_container.add(MainToolbarClsid, 4098, &m_toolbar);
    m_container.add(MainMenuClsid, 4099, &m_mainMenu);
    m_container.add(StatusBarClsid, 4100, &m_statusBar);
    m_container.add(MainFrameClsid, 4113, &m_mainFrame);
    m_container.add(DialupClsid, 16401, &m_dialup);
    Startup::SetPluginContainer(&m_container);
}

FakeHost::~FakeHost()
{
    Startup::SetPluginContainer(nullptr);
}

void FakeHost::withdraw(const QString& clsid)
{
    m_container.remove(clsid);
}
