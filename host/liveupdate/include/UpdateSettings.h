#pragma once

#include <QCoreApplication>
#include <QString>

class QSettings;

// The user's choices for the automatic update check, as kept in the application's settings.
class UpdateSettings {
    Q_DECLARE_TR_FUNCTIONS(UpdateSettings)

public:
    static constexpr int MinimumIntervalDays = 1;
    static constexpr int MaximumIntervalDays = 365;
    static constexpr int DefaultIntervalDays = 7;

    // Missing or unreadable values fall back to the defaults; intervals out of range are clamped.
    static UpdateSettings load(const QSettings& settings);
    // Writes the choices and puts them on the disk; empty, or why they could not be saved, for
    // the user.
    QString save(QSettings& settings) const;

    bool checkAutomatically() const { return m_checkAutomatically; }
    void setCheckAutomatically(bool check) { m_checkAutomatically = check; }
    int intervalDays() const { return m_intervalDays; }
    // Clamped to MinimumIntervalDays..MaximumIntervalDays.
    void setIntervalDays(int days);

private:
    bool m_checkAutomatically = true;
    int m_intervalDays = DefaultIntervalDays;
};
