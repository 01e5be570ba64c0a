#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <ActiveModem.h>

// The connection state in a few words at the right of the main toolbar, so that it can be seen
// on every page, the main panel's included: disconnected, connecting, connected with the time
// online, disconnecting.
class ConnectionIndicator : public QLabel {
    Q_OBJECT

public:
    explicit ConnectionIndicator(ActiveModem* dialup, QWidget* parent = nullptr);

    // The text while connecting ends with a link that gives the attempt up.
    static QString cancelText();
    // demo: the simulation is in use, which the text must not hide.
    static QString describe(ActiveModem::State state, qint64 secondsOnline, bool demo = false);
    // What a step under way is called (connecting, disconnecting); empty in the other states.
    static QString step(ActiveModem::State state);
    // A time online as 1:02:03.
    static QString duration(qint64 seconds);

    void retranslate();
    // Whether the window shows the indicator to the user: hidden or minimized, it does not tick.
    void setShown(bool shown);

private:
    QPointer<ActiveModem> m_dialup;
    // Moves the time online on while connected.
    QTimer m_clock;
    bool m_shown = true;
};
