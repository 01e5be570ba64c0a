#pragma once

#include <QObject>
#include <QString>

// Unstructured supplementary service data: short codes such as *100# sent to the operator's
// network, whose answers may be menus that wait for a choice. One session at a time; none of the
// calls blocks. A command may hold a voucher number, so no implementation logs or keeps one.
class UssdSession : public QObject {
    Q_OBJECT

public:
    enum class State {
        // The modem cannot send codes (none there, or it lacks the service).
        Unavailable,
        Idle,
        // A request is on its way and the network has not answered yet.
        Active,
        // The network's last answer was a menu that waits for the user's choice.
        WaitingForUser,
    };
    Q_ENUM(State)

    using QObject::QObject;

    virtual State state() const = 0;
    bool isAvailable() const { return state() != State::Unavailable; }

    // Sends a code while the session is idle; the answer arrives as answered() or failed().
    virtual void initiate(const QString& command) = 0;
    // Answers the network's menu while the state is WaitingForUser.
    virtual void respond(const QString& response) = 0;
    // Ends the session; an answer still on its way is dropped.
    virtual void cancel() = 0;

    // Whether text has the form the network takes: starts with * or #, ends with #, holds
    // only digits, * and # between.
    static bool isValidCode(const QString& text);
    // What the user reads when the network turns a code down.
    static QString refusedText();
    // What the user reads while the modem cannot send codes at all.
    static QString unavailableText();

signals:
    void stateChanged(UssdSession::State state);
    // The network's answer to initiate() or respond(); expectsResponse when it is a menu.
    void answered(const QString& text, bool expectsResponse);
    // A message the network sent on its own; expectsResponse when it waits for an answer.
    void networkMessage(const QString& text, bool expectsResponse);
    // text is for the user, in the current language.
    void failed(const QString& text);
};
