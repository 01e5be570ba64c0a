#pragma once

#include <QString>
#include <QStringList>

class MockBus;

// ModemManager's Messaging interface on the mocked modem (MockBus::ModemPath), as the mock lacks
// it: List, Create, Delete with the Added and Deleted signals, and Sms objects whose Send
// marks them sent or fails as told. On a locked modem the interface comes with the unlock;
// listing and creating are refused until the modem is enabled.
class MockMessaging {
public:
    explicit MockMessaging(MockBus& bus)
        : m_bus(bus)
    {
    }

    // Call after MockBus::addModem().
    bool install();
    // A message arriving from number; with inParts it stays in the receiving state until
    // completeArrival(). Returns the new Sms object's path, empty on failure.
    QString deliver(const QString& number, const QString& text, bool inParts = false);
    bool completeArrival(const QString& path);
    // A message received earlier, waiting in the modem's storage: ModemManager loads it, and
    // announces it as received, when it enables the modem. For a modem not enabled yet.
    bool store(const QString& number, const QString& text);
    // count received messages already on the enabled modem, put there at once without a signal
    // each, as a modem holds them when the host starts: message i is from numberOf(i), with
    // textOf(i), one minute after the one before.
    bool fill(int count);
    static QString numberOf(int i);
    static QString textOf(int i);
    // Non-empty: Send fails with this D-Bus error name and message.
    bool refuseSending(const QString& errorName, const QString& message);
    // The paths in the modem's Messages property.
    QStringList paths();
    // The Number and Text of the Sms at path.
    QStringList numberAndText(const QString& path);

private:
    bool receive(const QString& number, const QString& text, bool inParts, bool now);

    MockBus& m_bus;
};
