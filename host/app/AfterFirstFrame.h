#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// Runs a step once, as soon as a window's first frame is out: what the first frame does
// without waits until then. Also after a second when no frame comes, as for a window that
// starts on another desktop and is not painted.
class AfterFirstFrame : public QObject {
    Q_OBJECT

public:
    // Watches window from now on; show it afterwards.
    AfterFirstFrame(QWidget* window, std::function<void()> step, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();

    QPointer<QWidget> m_window;
    std::function<void()> m_step;
};
