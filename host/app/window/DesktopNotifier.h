#pragma once

#include <ModemBackend.h>

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QDBusPendingCallWatcher;

// The host's notes on the desktop, through the notification service of the session
// (org.freedesktop.Notifications): a new message, the data allowance, a link lost, a SIM that
// waits for its PIN. One note per topic at a time, a newer one replacing the older; none for
// what the window shows in front of the user. Where no service answers nothing is shown, and
// the window says it all as before. Text from outside (a sender, a message, a reason) is
// isolated in direction: services show summary and body side by side in their lists.
class DesktopNotifier : public QObject {
    Q_OBJECT

public:
    enum class Topic { Message, Allowance, LinkLost, SimLocked };
    Q_ENUM(Topic)

    explicit DesktopNotifier(
        const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    // Whether the window shows a topic to the user now; such notes are not sent.
    void setShownInWindow(std::function<bool(Topic)> shown) { m_shownInWindow = std::move(shown); }

    // sender as the phonebook knows it; messageId comes back with activated().
    void notifyMessage(const QString& messageId, const QString& sender, const QString& text);
    void notifyAllowance(const QString& text);
    void notifyLinkLost(const QString& reason);
    void notifySimLocked(ModemBackend::Unlock kind);

    // The first words of text, short enough for a note.
    static QString firstWords(const QString& text);

signals:
    // The user clicked the note of topic or its action; target is the message's id for a
    // message.
    void activated(DesktopNotifier::Topic topic, const QString& target);

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onNotificationClosed(uint id, uint reason);

private:
    struct Note {
        QString summary;
        QString body;
        QString target;
    };
    struct Slot {
        // The server's id of the note shown, 0 for none.
        uint id = 0;
        QString target;
        bool sending = false;
        // The note that waits for the one being sent, which it replaces.
        std::optional<Note> waiting;
    };

    void notify(Topic topic, const Note& note);
    void askCapabilities();
    void send(Topic topic, const Note& note);
    void sendWaiting();

    QDBusConnection m_bus;
    std::function<bool(Topic)> m_shownInWindow;
    QHash<int, Slot> m_slots;
    // Unknown until the service answered GetCapabilities; asked again after it failed.
    std::optional<QStringList> m_capabilities;
    bool m_asking = false;
};
