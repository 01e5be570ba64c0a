#pragma once

#include "connection/Reconnector.h"
#include "process/ModemSettings.h"

#include <QObject>
#include <QPointer>

class DialupService;
class LanguageManager;
class MainToolbarService;
class MainWindow;
class ModemController;
class PhonebookPage;
class QWidget;
class Records;
class SettingsPage;
class SmsPage;
class StatusBarService;

// The four module pages, each built when it is first shown or asked for, and kept in step with
// the modem choice and the link from then on.
class ModulePages : public QObject {
    Q_OBJECT

public:
    ModulePages(MainWindow* window, MainToolbarService* toolbar, StatusBarService* statusBar,
        DialupService* dialup, ModemController* modem, LanguageManager* languages, Records* records,
        QObject* parent = nullptr);

    // Built when first asked for.
    SettingsPage* settings();
    SmsPage* sms();
    PhonebookPage* phonebook();
    // Null until it is built.
    SettingsPage* builtSettings() const;

    // The access point offered for the first connection profile: the customization file's
    // ID_DEFAULT_APN when it holds a valid one.
    static QString customizedApn();

signals:
    // The user's choices on the General tab.
    void languageRequested(const QString& code);
    void modemRequested(ModemSettings::Choice choice);
    void reconnectSettingsChanged(const Reconnector::Settings& settings);
    // The SMS page's count of unread messages, once it is built and as it changes.
    void unreadCountChanged(int count);
    void messageReceived(const QString& id, const QString& sender, const QString& text);

private:
    QWidget* createSettings(QWidget* parent);
    QWidget* createCharge(QWidget* parent);
    QWidget* createSms(QWidget* parent);
    QWidget* createPhonebook(QWidget* parent);
    void showUnreadCount(int count);

    QPointer<MainWindow> m_window;
    QPointer<MainToolbarService> m_toolbar;
    QPointer<StatusBarService> m_statusBar;
    QPointer<DialupService> m_dialup;
    QPointer<ModemController> m_modem;
    QPointer<LanguageManager> m_languages;
    QPointer<Records> m_records;
    QPointer<SettingsPage> m_settings;
    QPointer<SmsPage> m_sms;
    QPointer<PhonebookPage> m_phonebook;
};
