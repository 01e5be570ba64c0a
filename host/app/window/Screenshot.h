#pragma once

#include <QObject>
#include <QPointer>

class QEventLoop;
class QWidget;

// The window's picture as --screenshot takes it: shown at its size, let settle and written into
// a PNG file; first, where asked to, what the picture must show is waited for a short while.
class Screenshot : public QObject {
    Q_OBJECT

public:
    explicit Screenshot(QWidget* window, QObject* parent = nullptr);

    // save() waits for ready() first, a few seconds at most.
    void awaitReady() { m_awaited = true; }
    void ready();

    bool save(const QString& fileName);
    QString errorString() const { return m_error; }

private:
    static constexpr int LongestWaitMs = 3000;

    QPointer<QWidget> m_window;
    bool m_awaited = false;
    bool m_ready = false;
    QEventLoop* m_waiting = nullptr;
    QString m_error;
};
