#pragma once

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The modem's text messages: those received and those sent, as the modem (or its service)
// stores them. Long messages arrive joined and leave split by the modem's service; here each
// message is whole. The modem keeps no read flag, so the read state is kept here for as long
// as the program runs. None of the calls blocks: results arrive through the signals, and what
// changes in one go (a listing of thousands) is told once, when the event loop comes round.
class Messaging : public QObject {
    Q_OBJECT

public:
    struct Message {
        // Unique among the messages of this modem while it stays connected.
        QString id;
        // The sender of a received message, the recipient of a sent one.
        QString number;
        QString text;
        // When the network took a received message, when this program handed a sent one to
        // the modem; invalid when not known (sent by another program or an earlier run).
        QDateTime timestamp;
        bool incoming = false;
        // A sent message that has reached the network; false for one that failed or waits.
        bool delivered = false;
        bool read = false;
    };

    using QObject::QObject;

    virtual QVector<Message> messages() const = 0;
    // The message with id, or one with an empty id when there is none.
    virtual Message message(const QString& id) const = 0;
    // Whether messages can be sent and received now.
    virtual bool isAvailable() const = 0;
    // Why the modem's messages cannot be read or sent now, for the user; empty when they can.
    // changed() is sent when it changes.
    virtual QString notice() const;

    // Starts sending text to number and returns the request's number for sendFinished. A
    // number or text that cannot be sent is refused at once, through sendFinished as well.
    virtual int send(const QString& number, const QString& text) = 0;
    virtual void remove(const QString& id) = 0;
    void markRead(const QString& id);
    // As one change.
    void markRead(const QStringList& ids);

    int unreadCount() const;

    // Empty when number and text can be sent, else why not, for the user.
    static QString sendProblem(const QString& number, const QString& text);
    // What the user reads about a modem that has no messages at all.
    static QString unsupportedText();
    // What the user reads while the SIM card is locked.
    static QString lockedText();

signals:
    // Messages came, went or changed their state, or the notice changed.
    void changed();
    // Sent just before changed(): the ids of the messages that came, went or changed since the
    // last time.
    void messagesChanged(const QStringList& ids);
    // A new message arrived; changed() was sent before.
    void received(const QString& id);
    // The request of send() ended: error is empty when the message went out.
    void sendFinished(int request, const QString& error);
    // Something the user asked for failed, or the modem's messages could not be read.
    void problem(const QString& text);

protected:
    // The read state of each id, kept across the implementation's updates of its messages.
    bool isRead(const QString& id) const { return m_read.contains(id); }
    void forgetRead(const QString& id) { m_read.remove(id); }
    // Tells changed() once the event loop comes round, with id among the messages changed
    // (none: the notice or availability only).
    void noteChanged(const QString& id = QString());
    // Tells what was noted now, as before received() or where the caller waits for it.
    void flushChanges();
    // A request number for send().
    int nextRequest() { return ++m_lastRequest; }

private:
    QSet<QString> m_read;
    QStringList m_changedIds;
    bool m_changePending = false;
    int m_lastRequest = 0;
};
