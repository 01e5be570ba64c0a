/*
 * Routes Qt's messages to the capture that g_capture points to, the innermost one alive. Each
 * capture remembers the capture and handler before it, so captures must end in the reverse order
 * of their creation. The mutex guards the lines because Qt calls the handler on the thread that
 * logs.
 */
#include "TraceCapture.h"

#include <QMutexLocker>

namespace {
TraceCapture* g_capture = nullptr;
} // namespace

TraceCapture::TraceCapture()
    : m_previousCapture(g_capture)
{
    // Set before the handler is installed, so that the first message already finds its capture.
    g_capture = this;
    m_previousHandler = qInstallMessageHandler(&TraceCapture::handle);
}

TraceCapture::~TraceCapture()
{
    qInstallMessageHandler(m_previousHandler);
    g_capture = m_previousCapture;
}

QList<TraceCapture::Line> TraceCapture::lines() const
{
    QMutexLocker locker(&m_mutex);
    return m_lines;
}

QStringList TraceCapture::texts() const
{
    QMutexLocker locker(&m_mutex);
    QStringList texts;
    for (const Line& line : m_lines)
        texts.append(line.text);
    return texts;
}

void TraceCapture::clear()
{
    QMutexLocker locker(&m_mutex);
    m_lines.clear();
}

void TraceCapture::handle(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (!g_capture)
        return;
    QMutexLocker locker(&g_capture->m_mutex);
    g_capture->m_lines.append(Line { type, text });
}
