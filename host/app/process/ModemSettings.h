#pragma once

#include <QCoreApplication>
#include <QString>

// Which modem the host uses and the access point name for a profile it has to create, as the
// user chose them last (the View menu, the settings page or the command line).
class ModemSettings {
    Q_DECLARE_TR_FUNCTIONS(ModemSettings)

public:
    // Auto: the system's modem when both services run and one is plugged in, else the
    // simulation; it follows modems that come and go while the link is down.
    enum class Choice { Auto, Simulated, System };

    static Choice choice();
    static bool setChoice(Choice choice);
    static QString apn();
    static bool setApn(const QString& apn);
    // The mobile broadband provider list: Debian's unless the settings file names another.
    static QString providerDatabase();

    // The choice to start with: requested (a name as on the command line) when it is one, and
    // then remembered, else the remembered one; the simulation for a picture, which shows the
    // same on every machine.
    static Choice startChoice(const QString& requested, bool forPicture);
    // The access point to start with: requested when given, and then remembered.
    static QString startApn(const QString& requested);

    // "auto", "simulated", "system", as on the command line and in the settings file.
    static QString name(Choice choice);
    static bool fromName(const QString& name, Choice& choice);
    // The choice in words, in the current language.
    static QString title(Choice choice);

    // Empty when apn can be used, else why not: the rule of the connection profiles.
    static QString checkApn(const QString& apn);
};
