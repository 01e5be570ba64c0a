#pragma once

#include <QString>

// The profile that the system's modem creates when none fits it, as the user or the provider
// list chose it. The password goes to NetworkManager with the profile and is dropped then.
struct FirstConnection {
    // Empty: the backend's own name for it.
    QString name;
    // Empty with autoConfig, which lets the modem take the access point the network offers.
    QString apn;
    QString user;
    QString password;
    bool autoConfig = false;
};
