#pragma once

#include <ActiveModem.h>

#include <plugin/HostServices.h>

// The dial-up service the panel drives: the modem in use, offered to the plugin. Its
// connection is the one the rest of the host follows through ActiveModem.
class DialupService : public ActiveModem, public IDialupUIService {
    Q_OBJECT
    Q_INTERFACES(IDialupUIService)

public:
    static const char* const Clsid;
    static constexpr int Code = ServiceId::DialupCode;

    using ActiveModem::ActiveModem;

    bool IsConnected() override;
    // toggleLink(), through the connect gate.
    void ConnectOrDisconnect() override;
};
