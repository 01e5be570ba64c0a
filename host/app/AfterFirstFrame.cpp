/*
 * Holds a step back until a watched window has painted: the event filter and a fallback timer both
 * lead to run(), and whichever comes first empties the stored step, so the other finds nothing
 * left to do.
 */
#include "AfterFirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

constexpr int LongestWaitMs = 1000;

} // namespace

AfterFirstFrame::AfterFirstFrame(QWidget* window, std::function<void()> step, QObject* parent)
    : QObject(parent)
    , m_window(window)
    , m_step(std::move(step))
{
    m_window->installEventFilter(this);
    QTimer::singleShot(LongestWaitMs, this, &AfterFirstFrame::run);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The frame is out once the paint event is handled: after it, not during it.
    if (m_step && watched == m_window && event->type() == QEvent::Paint)
        QTimer::singleShot(0, this, &AfterFirstFrame::run);
    return QObject::eventFilter(watched, event);
}

void AfterFirstFrame::run()
{
    // Emptied before the call, so a second run() already queued, or one from an event loop inside
    // the step, ends at the check below.
    const std::function<void()> step = std::exchange(m_step, nullptr);
    if (!step)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    step();
}
