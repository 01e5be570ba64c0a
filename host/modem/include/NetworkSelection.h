#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QVector>

// The choice of the mobile network: automatic, or one operator picked from a scan, and what
// the modem is registered on now. A scan is slow (a minute or more on a real modem) and can be
// cancelled; each request ends with one of the signals below.
class NetworkSelection : public QObject {
    Q_OBJECT

public:
    enum class Technology { Unknown, Gsm2G, Umts3G, Lte4G, Nr5G };
    Q_ENUM(Technology)
    enum class Availability { Unknown, Available, Current, Forbidden };
    Q_ENUM(Availability)

    struct Network {
        QString code; // the operator's MCC and MNC, such as "26201"
        QString name;
        Availability availability = Availability::Unknown;
        Technology technology = Technology::Unknown;
    };

    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    // Where the modem is registered now; empty, Unknown and -1 when it is not.
    virtual QString operatorName() const = 0;
    virtual QString operatorCode() const = 0;
    virtual Technology technology() const = 0;
    virtual int signalPercent() const = 0;
    // Whether the modem chooses the network itself.
    virtual bool isAutomatic() const = 0;

    virtual void scan() = 0;
    // The scan's answer is dropped; the modem may go on scanning for a while.
    virtual void cancelScan() = 0;
    virtual bool isScanning() const = 0;
    // An empty code registers automatically.
    virtual void registerOn(const QString& code) = 0;
    virtual bool isRegistering() const = 0;

    // 2G, 3G, 4G or 5G, or an empty text when unknown.
    static QString technologyText(Technology technology);

signals:
    // The operator, technology or signal changed.
    void statusChanged();
    void scanFinished(const QVector<NetworkSelection::Network>& networks);
    // text is for the user, in the current language; the network's own answer where it gave one.
    void scanFailed(const QString& text);
    void registered(const QString& code);
    void registrationFailed(const QString& text);
};
