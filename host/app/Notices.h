#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class StatusBarService;

// What the host tells the user in its window beyond the pages: notes in the status bar, and
// boxes that leave the window working.
class Notices : public QObject {
    Q_OBJECT

public:
    Notices(QWidget* window, StatusBarService* statusBar, QObject* parent = nullptr);

    // The allowance warns at 80 and 100 %, once per period.
    void showAllowanceWarning(const QString& text);
    // Says that no browser took address, and shows it to be copied.
    void showUnopenedUrl(const QString& address);
    // The panel asked for a module that is not there.
    void showUnknownModule(const QString& title);

private:
    QPointer<QWidget> m_window;
    QPointer<StatusBarService> m_statusBar;
};
