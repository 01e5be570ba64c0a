#pragma once

#include "window/DesktopNotifier.h"

#include <QObject>
#include <QPointer>

#include <memory>

class DialupService;
class MainToolbarService;
class MainWindow;
class ModemController;
class ModulePages;
class Reconnector;
class Records;
class StatusBarService;
class TrayIcon;

// The program on the desktop beyond its window: the tray, connecting by itself (at the start
// and after a lost link) and, once the first frame is out, the desktop's notes. A screenshot
// does without all of it.
class Desktop : public QObject {
    Q_OBJECT

public:
    Desktop(MainWindow* window, MainToolbarService* toolbar, StatusBarService* statusBar,
        DialupService* dialup, ModemController* modem, Records* records, ModulePages* pages,
        QObject* parent = nullptr);
    // Nothing said on the desktop about the program's own end.
    ~Desktop() override;

    TrayIcon* tray() const { return m_tray.get(); }
    Reconnector* reconnector() const { return m_reconnector.get(); }
    // Made once the first frame is out.
    DesktopNotifier* notifier() const { return m_notifier.get(); }

    // What waits for the first frame: the desktop's notes, and connecting at the start.
    void startAfterFirstFrame();
    // The traffic is read every second while the window shows it.
    void followWindowShown(bool shown);

private:
    void startConnecting();
    bool isShownInWindow(DesktopNotifier::Topic topic) const;
    void openNote(DesktopNotifier::Topic topic, const QString& target);

    QPointer<MainWindow> m_window;
    QPointer<MainToolbarService> m_toolbar;
    QPointer<StatusBarService> m_statusBar;
    QPointer<DialupService> m_dialup;
    QPointer<ModemController> m_modem;
    QPointer<Records> m_records;
    QPointer<ModulePages> m_pages;
    std::unique_ptr<TrayIcon> m_tray;
    std::unique_ptr<Reconnector> m_reconnector;
    std::unique_ptr<DesktopNotifier> m_notifier;
};
