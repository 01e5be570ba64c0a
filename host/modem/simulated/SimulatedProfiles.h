#pragma once

#include "ConnectionProfiles.h"

// The simulated modem's profiles, kept in the application's settings. It dials nothing, so a
// password given to it is dropped: no secret ever reaches the settings file.
class SimulatedProfiles : public ConnectionProfiles {
    Q_OBJECT

public:
    explicit SimulatedProfiles(QObject* parent = nullptr);

    void refresh() override;
    void save(ConnectionProfile profile, const std::optional<QString>& password) override;
    void remove(const QString& uuid) override;
};
