#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class ActiveModem;
class ContactStore;
class Database;
class MessageTimes;
class UsageAllowance;
class UsageRecorder;
class UsageStore;

// The host's records, all in one SQLite file: the contacts, the messages' read and sent times,
// and the data used with its allowance. Opened once, when first needed.
class Records : public QObject {
    Q_OBJECT

public:
    // The data used is that of modem's link.
    explicit Records(ActiveModem* modem, QObject* parent = nullptr);
    ~Records() override;

    // Opens the file, once. When it cannot be used, the phonebook page says what is wrong and
    // offers the way out, and the charge page says why the data used is not recorded: the
    // usage records below stay null.
    void open();

    Database* database() const { return m_database.get(); }
    ContactStore* contacts() const { return m_contacts.get(); }
    MessageTimes* messageReads() const { return m_messageReads.get(); }
    MessageTimes* messageSentTimes() const { return m_messageSentTimes.get(); }
    UsageStore* usage() const { return m_usage.get(); }
    UsageRecorder* recorder() const { return m_recorder.get(); }
    UsageAllowance* allowance() const { return m_allowance.get(); }

signals:
    // The allowance warns at 80 and 100 %; text is for the user.
    void allowanceWarning(const QString& text);

private:
    QPointer<ActiveModem> m_modem;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<ContactStore> m_contacts;
    std::unique_ptr<MessageTimes> m_messageReads;
    std::unique_ptr<MessageTimes> m_messageSentTimes;
    // The recorder writes its last row as it goes.
    std::unique_ptr<UsageStore> m_usage;
    std::unique_ptr<UsageRecorder> m_recorder;
    std::unique_ptr<UsageAllowance> m_allowance;
};
