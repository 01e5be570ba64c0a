/*
 * Puts off reading an icon until the first paint, pixmap or size request, each of which goes
 * through icon().
 */
#include "DeferredIconEngine.h"

#include <utility>

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> read)
    : m_read(std::move(read))
{
}

void DeferredIconEngine::paint(
    QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QIconEngine* DeferredIconEngine::clone() const
{
    // The copy gets the reader and whatever was read so far; if that is nothing, it reads for
    // itself later.
    auto* copy = new DeferredIconEngine(m_read);
    copy->m_icon = m_icon;
    return copy;
}

const QIcon& DeferredIconEngine::icon()
{
    // A null icon is kept as well, so a failed read is not repeated.
    if (!m_icon)
        m_icon = m_read ? m_read() : QIcon();
    return *m_icon;
}
