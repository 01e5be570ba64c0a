/*
 * Opens the database once, builds the stores on it and ties the usage recorder to the allowance:
 * each recorded signal leads to a check, whose warning goes on as allowanceWarning().
 */
#include "Records.h"

#include <ActiveModem.h>
#include <ContactStore.h>
#include <Database.h>
#include <MessageTimes.h>
#include <UsageAllowance.h>
#include <UsageRecorder.h>
#include <UsageStore.h>

#include <QDate>

Records::Records(ActiveModem* modem, QObject* parent)
    : QObject(parent)
    , m_modem(modem)
{
}

Records::~Records() = default;

void Records::open()
{
    if (m_database)
        return;
    m_database = std::make_unique<Database>();
    const bool opened = m_database->open();
    // Built even when opening failed, so these three are never null after open().
    m_contacts = std::make_unique<ContactStore>(*m_database);
    m_messageReads = std::make_unique<MessageTimes>(*m_database, MessageTimes::Kind::Read);
    m_messageSentTimes = std::make_unique<MessageTimes>(*m_database, MessageTimes::Kind::Sent);
    if (!opened) {
        qWarning("dialharbor: %s", qUtf8Printable(m_database->errorString()));
        return;
    }
    m_usage = std::make_unique<UsageStore>(*m_database);
    m_usage->closeLeftOpen();
    m_recorder = std::make_unique<UsageRecorder>(*m_usage, m_modem);
    m_allowance = std::make_unique<UsageAllowance>(*m_usage, m_modem);
    m_allowance->setSettings(UsageAllowance::loadSettings());
    // The allowance is the connection's context. Being the last member it is destroyed before the
    // recorder, and the connection ends with it.
    connect(m_recorder.get(), &UsageRecorder::recorded, m_allowance.get(),
        [this] { m_allowance->check(m_recorder->backend(), QDate::currentDate()); });
    connect(m_allowance.get(), &UsageAllowance::warning, this,
        [this](int, const QString& text) { emit allowanceWarning(text); });
}
