/*
 * Runs the tray entry in-process on a DialupService with its simulated modem and on a bare
 * QMainWindow. Before each test function init() builds the three afresh, and cleanup() takes them
 * down again, the tray first. The tests trigger the menu's actions directly, then read back action
 * texts, window visibility, connection state and signals. Whether there is a tray is answered by
 * m_available through a callback, so a test can take the tray away even after it was shown.
 */
#include "services/DialupService.h"
#include "window/TrayIcon.h"

#include <Settings.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <SimulatedBackend.h>
#include <SimulatedMessaging.h>

#include <QtTest>

#include <memory>

using State = ModemBackend::State;

// The tray entry with its menu driven in-process, the tray there or not as the test says.
class tst_TrayIcon : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stateInIconAndToolTip();
    void connectDisconnectAndCancel();
    void unreadCountAndMessages();
    void windowActionShowsAndHides();
    void closingKeepsRunningSaidOnce();
    void quitEndsIt();
    void withoutTrayClosingQuits();

private:
    std::unique_ptr<DialupService> m_dialup;
    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<TrayIcon> m_tray;
    bool m_available = true;
};

void tst_TrayIcon::init()
{
    // Stored settings outlive the objects made here, so they are emptied first; what one test left
    // there would otherwise decide the next.
    Settings::hostFile().clear();
    // An application-wide flag that a shown tray switches off. It has to be on again before each
    // test, as withoutTrayClosingQuits() expects to find it on.
    QApplication::setQuitOnLastWindowClosed(true);
    m_available = true;
    m_dialup = std::make_unique<DialupService>();
    // No pause between the simulated steps, yet they still go through the event loop: right after
    // a trigger the state is Connecting, and Connected has to be waited for.
    m_dialup->simulation()->setStepInterval(0);
    m_window = std::make_unique<QMainWindow>();
    m_tray = std::make_unique<TrayIcon>(m_dialup.get(), m_window.get());
    // The callback reads m_available at each call, so a later change of the member counts at once.
    m_tray->setAvailability([this] { return m_available; });
}

void tst_TrayIcon::cleanup()
{
    // The tray was given pointers to the window and the service, so it goes before both.
    m_tray.reset();
    m_window.reset();
    m_dialup.reset();
}

void tst_TrayIcon::stateInIconAndToolTip()
{
    QVERIFY(m_tray->show());
    QVERIFY(m_tray->isShown());
    QCOMPARE(
        m_tray->toolTip(), QStringLiteral("DialHarbor\nDemo modem, signal 80 % · Disconnected"));
    // The tool tip follows the state within this call, so it is compared without waiting.
    m_dialup->simulation()->connectNow();
    QCOMPARE(m_tray->toolTip(), QStringLiteral("DialHarbor\nDemo modem, signal 80 % · Connected"));

    // Each state its own mark, at every size the tray may ask for.
    const QImage down = TrayIcon::icon(State::Disconnected).pixmap(22, 22).toImage();
    const QImage up = TrayIcon::icon(State::Connected).pixmap(22, 22).toImage();
    const QImage busy = TrayIcon::icon(State::Connecting).pixmap(22, 22).toImage();
    // The image must come in the size asked for. The comparisons below go by pixels, so two states
    // that merely have separate icon objects would not pass.
    QCOMPARE(down.size(), QSize(22, 22));
    QVERIFY(down != up);
    QVERIFY(up != busy);
    QVERIFY(!TrayIcon::icon(State::Connected).availableSizes().isEmpty());
}

void tst_TrayIcon::connectDisconnectAndCancel()
{
    // One action serves the whole cycle: its text and whether it is enabled follow the state, so
    // the same pointer is triggered as Connect, Cancel and Disconnect.
    QAction* action = m_tray->connectAction();
    QCOMPARE(action->text(), QStringLiteral("&Connect"));
    action->trigger();
    QCOMPARE(m_dialup->state(), State::Connecting);
    // The simulation can give up a connection being made.
    QCOMPARE(action->text(), QStringLiteral("C&ancel"));
    QVERIFY(action->isEnabled());
    // Made after the first trigger, the spy counts the cancel as one request and the later
    // disconnect as the second.
    QSignalSpy requested(m_dialup.get(), &DialupService::disconnectRequested);
    action->trigger();
    // Giving up an attempt ends in Disconnected at once, while an established connection passes
    // through Disconnecting, as checked further down.
    QCOMPARE(m_dialup->state(), State::Disconnected);
    QCOMPARE(requested.size(), 1);

    action->trigger();
    QTRY_COMPARE(m_dialup->state(), State::Connected);
    QCOMPARE(action->text(), QStringLiteral("&Disconnect"));
    action->trigger();
    QCOMPARE(m_dialup->state(), State::Disconnecting);
    QCOMPARE(action->text(), QStringLiteral("Disconnecting…"));
    QVERIFY(!action->isEnabled());
    QTRY_COMPARE(m_dialup->state(), State::Disconnected);
    QCOMPARE(requested.size(), 2);
}

void tst_TrayIcon::unreadCountAndMessages()
{
    // With a count of zero the label has no number; the tray need not be shown for the label to
    // follow.
    QCOMPARE(m_tray->messagesAction()->text(), QStringLiteral("&Messages"));
    m_tray->setUnreadCount(3);
    QCOMPARE(m_tray->messagesAction()->text(), QStringLiteral("&Messages (3 unread)"));
    m_tray->setUnreadCount(1);
    QCOMPARE(m_tray->messagesAction()->text(), QStringLiteral("&Messages (1 unread)"));

    QSignalSpy requested(m_tray.get(), &TrayIcon::messagesRequested);
    m_tray->messagesAction()->trigger();
    QCOMPARE(requested.size(), 1);
    // The window was never shown in this test: asking for the messages brings it up as well.
    QVERIFY(m_window->isVisible());
}

void tst_TrayIcon::windowActionShowsAndHides()
{
    QVERIFY(m_tray->show());
    // The label names what the next trigger does, so it turns to Hide once the window is visible.
    QCOMPARE(m_tray->windowAction()->text(), QStringLiteral("&Show DialHarbor"));
    m_tray->windowAction()->trigger();
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_tray->windowAction()->text(), QStringLiteral("&Hide DialHarbor"));
    m_tray->toggleWindow();
    QVERIFY(!m_window->isVisible());
    // Qt counts a minimized window as visible. A toggle that asked only for visibility would hide
    // it here instead of restoring it.
    m_window->showMinimized();
    m_tray->toggleWindow();
    QVERIFY(m_window->isVisible());
    QVERIFY(!m_window->isMinimized());
}

void tst_TrayIcon::closingKeepsRunningSaidOnce()
{
    QVERIFY(m_tray->show());
    // With the flag still on, hiding the only window would end the program.
    QVERIFY(!QApplication::quitOnLastWindowClosed());
    QSignalSpy kept(m_tray.get(), &TrayIcon::keptRunning);
    QSignalSpy quit(m_tray.get(), &TrayIcon::quitRequested);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // False means that the close event was refused; the window is hidden instead.
    QVERIFY(!m_window->close());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.constFirst().at(0).toString().contains(QStringLiteral("keeps running")));

    m_window->show();
    QVERIFY(!m_window->close());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(kept.size(), 1);
    QVERIFY(quit.isEmpty());

    // Said once for good: another run does not say it again.
    m_tray = std::make_unique<TrayIcon>(m_dialup.get(), m_window.get());
    // The new tray is built before the assignment drops the old one, so for a moment both exist
    // for the same window. The availability callback belongs to the object and has to be set
    // again.
    m_tray->setAvailability([] { return true; });
    QVERIFY(m_tray->show());
    QSignalSpy keptAgain(m_tray.get(), &TrayIcon::keptRunning);
    m_window->show();
    QVERIFY(!m_window->close());
    QVERIFY(keptAgain.isEmpty());
}

void tst_TrayIcon::quitEndsIt()
{
    QVERIFY(m_tray->show());
    m_window->show();
    QSignalSpy quit(m_tray.get(), &TrayIcon::quitRequested);
    m_tray->quitAction()->trigger();
    QCOMPARE(quit.size(), 1);
    // Once Quit was chosen, the window's close goes through.
    QVERIFY(m_window->close());
}

void tst_TrayIcon::withoutTrayClosingQuits()
{
    m_available = false;
    // A refused show() leaves Qt's quitting on the last closed window in force, so the close below
    // is an ordinary one.
    QVERIFY(!m_tray->show());
    QVERIFY(!m_tray->isShown());
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QSignalSpy kept(m_tray.get(), &TrayIcon::keptRunning);
    m_window->show();
    QVERIFY(m_window->close());
    QVERIFY(kept.isEmpty());

    // A tray that went away after it took the window: closing ends the program.
    m_available = true;
    QVERIFY(m_tray->show());
    m_available = false;
    QSignalSpy quit(m_tray.get(), &TrayIcon::quitRequested);
    m_window->show();
    // Availability is asked again at closing time. As show() had switched off Qt's own quitting,
    // the end of the program has to be requested by the signal.
    QVERIFY(m_window->close());
    QCOMPARE(quit.size(), 1);
}

QTEST_MAIN(tst_TrayIcon)
#include "tst_TrayIcon.moc"
