#pragma once

#include <ActiveModem.h>

#include <plugin/HostServices.h>

#include <functional>

// The dial-up service the panel drives: the modem in use, offered to the plugin. Its
// connection is the one the rest of the host follows through ActiveModem.
class DialupService : public ActiveModem, public IDialupUIService {
    Q_OBJECT
    Q_INTERFACES(IDialupUIService)

public:
    static const char* const Clsid;
    static constexpr int Code = ServiceId::DialupCode;

    using ActiveModem::ActiveModem;

    // Asked before a connection starts, with what starts it: called at once, later (after a
    // question to the user) or never. Without one the connection starts at once.
    using ConnectGate = std::function<void(const std::function<void()>& proceed)>;
    void setConnectGate(ConnectGate gate) { m_gate = std::move(gate); }

    bool IsConnected() override;
    // Starts connecting when disconnected and disconnecting when connected; while a step is
    // under way the press is ignored, the step finishes first.
    void ConnectOrDisconnect() override;

private:
    ConnectGate m_gate;
};
