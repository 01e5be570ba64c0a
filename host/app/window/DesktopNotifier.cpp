/*
 * Sends desktop notes over D-Bus without blocking, with one slot per topic. The public functions
 * word a note and hand it to notify, which drops it, holds it in its slot or sends it. The reply
 * to GetCapabilities releases held notes; the reply to Notify brings the server's id, by which the
 * next note of that topic replaces the one shown. Clicks and closings come back as bus signals and
 * are matched to a slot by that id.
 */
#include "DesktopNotifier.h"

#include "OutsideText.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
const QString DefaultAction = QStringLiteral("default");
const QString OpenAction = QStringLiteral("open");
// A desktop whose notification service hangs must not keep a note waiting for long.
const int CallTimeout = 5000;
const int FirstWordsLength = 80;

QString categoryOf(DesktopNotifier::Topic topic)
{
    switch (topic) {
    case DesktopNotifier::Topic::Message:
        return QStringLiteral("im.received");
    case DesktopNotifier::Topic::Allowance:
        return QStringLiteral("network");
    case DesktopNotifier::Topic::LinkLost:
        return QStringLiteral("network.disconnected");
    case DesktopNotifier::Topic::SimLocked:
        return QStringLiteral("device");
    }
    return QString();
}

} // namespace

DesktopNotifier::DesktopNotifier(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    m_bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
        SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
        SLOT(onNotificationClosed(uint, uint)));
}

// The message id becomes the note's target, which also gives the note its Open actions in send.
void DesktopNotifier::notifyMessage(
    const QString& messageId, const QString& sender, const QString& text)
{
    notify(Topic::Message,
        { tr("New message from %1").arg(OutsideText::isolated(sender)),
            OutsideText::isolated(firstWords(text)), messageId });
}

void DesktopNotifier::notifyAllowance(const QString& text)
{
    notify(Topic::Allowance, { tr("Data allowance"), text, QString() });
}

void DesktopNotifier::notifyLinkLost(const QString& reason)
{
    notify(Topic::LinkLost,
        { tr("Connection lost"),
            reason.isEmpty() ? tr("The mobile broadband connection ended unexpectedly.")
                             : OutsideText::isolated(reason),
            QString() });
}

// Any kind other than Puk gets the PIN wording.
void DesktopNotifier::notifySimLocked(ModemBackend::Unlock kind)
{
    notify(Topic::SimLocked,
        { kind == ModemBackend::Unlock::Puk ? tr("The SIM card is blocked")
                                            : tr("The SIM card needs its PIN"),
            kind == ModemBackend::Unlock::Puk
                ? tr("Enter its PUK and a new PIN in DialHarbor to connect.")
                : tr("Enter it in DialHarbor to connect."),
            QString() });
}

// simplified folds line breaks and runs of spaces first. The search backwards starts at index 80,
// so a word that ends with the 80th character is kept whole. A text of 100 letters without a space
// finds none, gives -1 and is cut at 80. The ellipsis comes on top, which makes 81 characters at
// most.
QString DesktopNotifier::firstWords(const QString& text)
{
    const QString simple = text.simplified();
    if (simple.size() <= FirstWordsLength)
        return simple;
    int cut = simple.lastIndexOf(QLatin1Char(' '), FirstWordsLength);
    if (cut <= 0)
        cut = FirstWordsLength;
    return simple.left(cut) + QStringLiteral("…");
}

void DesktopNotifier::notify(Topic topic, const Note& note)
{
    if (m_shownInWindow && m_shownInWindow(topic))
        return;
    Slot& slot = m_slots[int(topic)];
    if (!m_capabilities || slot.sending) {
        // Overwrites a note already waiting: of three in quick succession, the first is sent, the
        // second is dropped and the third follows.
        slot.waiting = note;
        askCapabilities();
        return;
    }
    send(topic, note);
}

void DesktopNotifier::askCapabilities()
{
    // One question at a time: notes of several topics wait for the same reply.
    if (m_capabilities || m_asking)
        return;
    m_asking = true;
    const QDBusMessage message = QDBusMessage::createMethodCall(
        Service, Path, Interface, QStringLiteral("GetCapabilities"));
    // The watcher is a child of this object and goes with it, so the handler does not run on a
    // destroyed notifier.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, CallTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        m_asking = false;
        const QDBusPendingReply<QStringList> reply = *watcher;
        if (reply.isError()) {
            // Nobody to show it: the window has said it already. Asked again for the next note.
            for (Slot& slot : m_slots)
                slot.waiting.reset();
            return;
        }
        m_capabilities = reply.value();
        sendWaiting();
    });
}

void DesktopNotifier::sendWaiting()
{
    // send looks up its slot with operator[], which inserts nothing here because the topic is
    // already a key, so the iterator stays valid. The exchange empties the waiting place before
    // the note is sent.
    for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
        if (!it->sending && it->waiting)
            send(Topic(it.key()), *std::exchange(it->waiting, std::nullopt));
    }
}

void DesktopNotifier::send(Topic topic, const Note& note)
{
    Slot& slot = m_slots[int(topic)];
    slot.sending = true;
    slot.target = note.target;
    // The body is markup where the service takes markup; a message's words are plain text.
    const bool markup = m_capabilities->contains(QStringLiteral("body-markup"));
    QStringList actions;
    // Actions are listed as pairs of key and label, and "default" stands for a click on the note
    // itself. Notes without a target offer none.
    if (!note.target.isEmpty())
        actions = QStringList { DefaultAction, tr("Open"), OpenAction, tr("Open") };
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(DIALHARBOR_APP_ID));
    hints.insert(QStringLiteral("category"), categoryOf(topic));
    QDBusMessage message
        = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The order of the arguments is fixed by the Notify call. An id of 0 asks for a new note, any
    // other replaces the note with that id, and the final -1 leaves the time on screen to the
    // service.
    message << tr("DialHarbor") << slot.id << QStringLiteral(DIALHARBOR_APP_ID) << note.summary
            << (markup ? note.body.toHtmlEscaped() : note.body) << actions << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, CallTimeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, topic] {
        watcher->deleteLater();
        // Looked up anew, because a reference taken before the call may no longer hold once the
        // hash has grown.
        Slot& sent = m_slots[int(topic)];
        sent.sending = false;
        const QDBusPendingReply<uint> reply = *watcher;
        // A failure forgets the id and the capabilities, so the next note asks the service again
        // before it is sent. A note waiting behind the failed one is dropped.
        if (reply.isError()) {
            sent.id = 0;
            m_capabilities.reset();
            sent.waiting.reset();
            return;
        }
        // Stored before the waiting note goes out, so that it replaces the note just shown and
        // does not appear beside it.
        sent.id = reply.value();
        if (sent.waiting)
            send(topic, *std::exchange(sent.waiting, std::nullopt));
    });
}

void DesktopNotifier::onActionInvoked(uint id, const QString& action)
{
    if (action != DefaultAction && action != OpenAction)
        return;
    for (auto it = m_slots.cbegin(); it != m_slots.cend(); ++it) {
        // Ids that no slot holds are ignored, and 0 must not match, since it marks a slot with no
        // note shown.
        if (id != 0 && it->id == id) {
            emit activated(Topic(it.key()), it->target);
            return;
        }
    }
}

void DesktopNotifier::onNotificationClosed(uint id, uint)
{
    // A note that is gone is not replaced: the next one is new.
    for (Slot& slot : m_slots) {
        if (id != 0 && slot.id == id)
            slot.id = 0;
    }
}
