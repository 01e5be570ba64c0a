#pragma once

#include <UsageStore.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

class ActiveModem;

// The data allowance of a billing period: a warning at 80 % and at 100 % of it, each given once
// per period (the store remembers which were given, across restarts), and, when the user asks
// for it, the link taken down once the allowance is used up.
class UsageAllowance : public QObject {
    Q_OBJECT

public:
    struct Settings {
        // 0: no allowance.
        qint64 bytes = 0;
        // The day of the month on which a period starts.
        int startDay = 1;
        bool disconnectAtLimit = false;
    };

    UsageAllowance(UsageStore& store, ActiveModem* dialup, QObject* parent = nullptr);

    Settings settings() const { return m_settings; }
    void setSettings(const Settings& settings);
    // The user's settings file.
    static Settings loadSettings();
    static bool saveSettings(const Settings& settings);

    // The share of the allowance used in the period of today, in percent; -1 without one.
    int percentUsed(const QString& backend, const QDate& today) const;
    // Compares what the period has used with the allowance, warns and disconnects as due.
    void check(const QString& backend, const QDate& today);
    // Why a new connection would be ended at once, for the user; empty when it would not.
    QString connectProblem(const QDate& today) const;

signals:
    // level is 80 or 100; text is for the user, in the current language.
    void warning(int level, const QString& text);

private:
    UsageStore& m_store;
    QPointer<ActiveModem> m_dialup;
    Settings m_settings;
};
