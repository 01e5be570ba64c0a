#pragma once

#include "Messaging.h"
#include "SystemBus.h"

#include <QDBusMessage>
#include <QHash>
#include <QMap>
#include <QQueue>
#include <QSet>

class SystemModem;

// The messages of the system's modem, through ModemManager's Messaging interface on the
// modem's object: List, the Added and Deleted signals, Create then Send, Delete. Each
// message is an Sms object whose properties say who, what, when and in which state. It
// follows the modem as it comes and goes, and lists again when the modem gains the
// interface (once its SIM is unlocked) and when it is enabled.
class SystemMessaging : public Messaging {
    Q_OBJECT

public:
    // It must not outlive modem.
    explicit SystemMessaging(SystemModem& modem);

    QVector<Message> messages() const override;
    Message message(const QString& id) const override;
    bool isAvailable() const override { return !m_modemPath.isEmpty(); }
    QString notice() const override;
    int send(const QString& number, const QString& text) override;
    void remove(const QString& id) override;

    // How long sending may take before it counts as failed, in milliseconds.
    void setSendTimeout(int milliseconds);

    // The text for the user of a call that failed.
    static QString errorText(const QDBusMessage& reply);
    // ModemManager's Timestamp of a message: ISO 8601, or on a modem in SMS text mode the
    // modem's own "yy/MM/dd,hh:mm:ss+zz" (zz in quarter hours). Invalid when neither.
    static QDateTime timestampFrom(const QString& text);

private slots:
    void onAdded(const QDBusMessage& message);
    void onDeleted(const QDBusMessage& message);
    void onSmsPropertiesChanged(const QDBusMessage& message);

private:
    void modemPropertiesChanged(const QString& interface, const QVariantMap& changed);
    void follow(const QString& modemPath);
    // Says changed() when notice() is not what it was last time.
    void tellNotice();
    void list();
    struct Fetch {
        QString path;
        // Say it arrived once it is complete.
        bool announce = false;
        int tries = 0;
    };
    // Reads the properties of the Sms at path, in turn with the others waiting.
    void fetch(const QString& path, bool announce);
    void fetchNext();
    void startFetch(const Fetch& fetch);
    void fetched(const Fetch& fetch, const QDBusMessage& reply);
    void take(const QString& path, const QVariantMap& properties, bool announce);
    void forget(const QString& path);
    void forgetAll();
    void watchSms(const QString& path, bool watch);
    void deleteQuietly(const QString& path);
    static QString serviceStoppedText();
    static QString notReadyText();

    SystemModem& m_modem;
    // Replies to calls made for an earlier modem are dropped.
    SystemBus m_bus;
    QString m_modemPath;
    // The notice as last told, to tell when it changes.
    QString m_notice;
    // ModemManager lists messages only once the modem is enabled; while enabling it loads the
    // stored ones, announcing each as received. Until a List has answered, an announced message
    // is such a stored one, not news.
    bool m_enabled = false;
    bool m_listed = false;
    QMap<QString, Message> m_messages;
    // Received messages still arriving part by part, to be announced once whole.
    QSet<QString> m_arriving;
    QSet<QString> m_watched;
    // The Sms objects waiting to be read, and the number of calls out for the others.
    QQueue<Fetch> m_fetches;
    int m_fetchesInFlight = 0;
    // One word about messages that could not be read is enough for a listing.
    bool m_fetchProblemTold = false;
    // When this program handed each of its messages to the modem: ModemManager keeps a time
    // for received messages only.
    QHash<QString, QDateTime> m_handedOver;
};
