#pragma once

#include <plugin/HostServices.h>

#include <QObject>
#include <QPointer>
#include <QStatusBar>

// The status bar service: shows and hides the main window's status bar, and puts the host's
// own notes there.
class StatusBarService : public QObject, public IStatusBarUI {
    Q_OBJECT
    Q_INTERFACES(IStatusBarUI)

public:
    static const char* const Clsid;
    static constexpr int Code = ServiceId::StatusBarCode;

    explicit StatusBarService(QStatusBar* statusBar, QObject* parent = nullptr);

    void SetStatusBarShown(bool shown) override;

    bool isStatusBarShown() const;
    // Shows the status bar with message, which stays until the next one or a few seconds.
    void showMessage(const QString& message);
    // Ends the message shown, which belongs to its moment (and its language).
    void clearMessage();

signals:
    void statusBarShownChanged(bool shown);

private:
    QPointer<QStatusBar> m_statusBar;
};
