/*
 * Grabs a widget into a PNG file, first running a nested event loop, where asked to, until ready()
 * or a timer ends it.
 */
#include "Screenshot.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

Screenshot::Screenshot(QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
}

void Screenshot::ready()
{
    m_ready = true;
    if (m_waiting)
        m_waiting->quit();
}

bool Screenshot::save(const QString& fileName)
{
    if (m_awaited && !m_ready) {
        QEventLoop loop;
        // Set only while the loop runs, so that ready() can end it; a ready() that came earlier
        // left m_ready set, and the wait is skipped.
        m_waiting = &loop;
        QTimer::singleShot(LongestWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        m_waiting = nullptr;
    }
    m_window->show();
    // Layouts, polishing and the panel's fitting all arrive as posted events.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    if (!m_window->grab().save(fileName, "PNG")) {
        m_error = tr("The screenshot %1 could not be written.").arg(fileName);
        return false;
    }
    return true;
}
