#pragma once

#include <QObject>
#include <QString>

// The SIM card's PIN: whether the card asks for it when the modem starts, changing it, and
// unblocking the card with its PUK once the PIN was wrong too often. Codes are passed through
// to the card and never kept, logged or shown; each request ends with succeeded() or failed().
class SimPin : public QObject {
    Q_OBJECT

public:
    enum class Action { EnablePin, DisablePin, ChangePin, Unblock };
    Q_ENUM(Action)
    enum class Failure { WrongCode, Blocked, NoSim, Other };
    Q_ENUM(Failure)

    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    virtual bool isPinEnabled() const = 0;
    // The card waits for its PUK.
    virtual bool isBlocked() const = 0;
    // -1 when unknown.
    virtual int pinRetries() const = 0;
    virtual int pukRetries() const = 0;
    virtual bool isBusy() const = 0;

    virtual void setPinEnabled(const QString& pin, bool enabled) = 0;
    virtual void changePin(const QString& currentPin, const QString& newPin) = 0;
    virtual void unblock(const QString& puk, const QString& newPin) = 0;

    // What is wrong with a code as typed, for the user; empty when it is well-formed.
    static QString pinError(const QString& pin);
    static QString pukError(const QString& puk);
    // What the user reads when the card waits for its PUK.
    static QString blockedText();
    // Empty when a new PIN and its repetition agree.
    static QString repeatError(const QString& pin, const QString& repeated);

protected:
    // Says with failed() what is wrong with a code as typed (error); true when nothing is.
    bool wellFormed(Action action, const QString& error);

signals:
    // Whether the PIN is asked for, the block or the tries left changed.
    void changed();
    void succeeded(SimPin::Action action);
    // text is for the user, in the current language.
    void failed(SimPin::Action action, SimPin::Failure failure, const QString& text);
};
