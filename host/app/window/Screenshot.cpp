#include "Screenshot.h"

#include <QCoreApplication>
#include <QWidget>

Screenshot::Screenshot(QWidget* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
}

bool Screenshot::save(const QString& fileName)
{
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
