#pragma once

#include <ActiveModem.h>

#include <QIcon>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

// The host's entry in the desktop's tray: the connection state in its icon and tool tip, a
// left click that shows or hides the window, and a menu to connect, disconnect or cancel, to
// read the messages and to quit. While it is there, closing the window only hides it; without
// a tray, closing the window ends the program as before.
class TrayIcon : public QObject {
    Q_OBJECT

public:
    // Whether the desktop has a tray now; QSystemTrayIcon's answer unless a test gives another.
    using Availability = std::function<bool()>;

    TrayIcon(ActiveModem* dialup, QWidget* window, QObject* parent = nullptr);
    ~TrayIcon() override;

    void setAvailability(Availability available) { m_available = std::move(available); }
    // Puts the entry into the tray when there is one; false when there is none.
    bool show();
    bool isShown() const;

    // Lets the window's next close end the program.
    void allowClose() { m_quitting = true; }
    void setUnreadCount(int count);
    void retranslate();

    QMenu* menu() const { return m_menu.get(); }
    QAction* connectAction() const { return m_connect; }
    QAction* windowAction() const { return m_windowAction; }
    QAction* messagesAction() const { return m_messages; }
    QAction* quitAction() const { return m_quit; }
    QString toolTip() const;
    // What the icon shows for state: the application's icon with a mark for the state.
    static QIcon icon(ModemBackend::State state);

    // Shows the window in front, or hides it into the tray.
    void toggleWindow();
    // Shows window, also from the tray or minimized, in front of the others.
    static void bringToFront(QWidget* window);

signals:
    void messagesRequested();
    void quitRequested();
    // The window came into sight, or went out of it: hidden, or minimized.
    void windowShownChanged(bool shown);
    // The window went into the tray for the first time; text says that the program goes on.
    void keptRunning(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void showWindow();
    void sayKeptRunning();

    QPointer<ActiveModem> m_dialup;
    QPointer<QWidget> m_window;
    Availability m_available;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_tray;
    QAction* m_windowAction;
    QAction* m_connect;
    QAction* m_messages;
    QAction* m_quit;
    int m_unread = 0;
    bool m_quitting = false;
};
