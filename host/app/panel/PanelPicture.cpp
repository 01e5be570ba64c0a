/*
 * Draws an SVG or bitmap file fitted into a rectangle, reading it when first needed. isNull() sets
 * off load(), which fills m_drawing or m_image; paint() goes through isNull() before it uses
 * either. The scaled result stays in m_rendered for as long as the pixel size is the same.
 */
#include "PanelPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>

#include <utility>

PanelPicture::PanelPicture() = default;

PanelPicture::PanelPicture(const QString& fileName)
    : m_fileName(fileName)
{
}

// Defaulted here, where QSvgRenderer is a complete type, as destroying m_drawing requires.
PanelPicture::PanelPicture(PanelPicture&&) noexcept = default;
PanelPicture& PanelPicture::operator=(PanelPicture&&) noexcept = default;
PanelPicture::~PanelPicture() = default;

void PanelPicture::load() const
{
    // Marked as loaded before the attempt, so a missing or broken file is tried once and not at
    // each paint.
    if (std::exchange(m_loaded, true) || m_fileName.isEmpty())
        return;
    if (m_fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        m_drawing = std::make_unique<QSvgRenderer>(m_fileName);
        if (!m_drawing->isValid())
            m_drawing.reset();
        return;
    }
    // Through a file of this very name: given a name, Qt's reader would also try it with each
    // image suffix added when the file is missing.
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QImageReader reader(&file, QFileInfo(m_fileName).suffix().toLatin1());
    // Applies the orientation stored in the file, as photos often have one.
    reader.setAutoTransform(true);
    m_image = reader.read();
}

bool PanelPicture::isNull() const
{
    load();
    return !m_drawing && m_image.isNull();
}

// Expects load() to have run. A drawing fills the room, a bitmap is never enlarged: in a room of
// 200x200, a 100x50 drawing becomes 200x100 and a 100x50 bitmap stays; in 50x50 both become 50x25.
QSize PanelPicture::fittedSize(const QSize& room) const
{
    if (m_drawing)
        return m_drawing->defaultSize().scaled(room, Qt::KeepAspectRatio);
    const QSize size = m_image.size();
    return size.width() <= room.width() && size.height() <= room.height()
        ? size
        : size.scaled(room, Qt::KeepAspectRatio);
}

void PanelPicture::paint(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
    Qt::LayoutDirection direction) const
{
    if (isNull() || rect.isEmpty())
        return;
    const QSize size = fittedSize(rect.size());
    if (size.isEmpty())
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Rendered in device pixels to stay sharp: 100x50 at a ratio of 2 is 200x100.
    const QSize pixels = size * ratio;
    if (m_rendered.size() != pixels) {
        if (m_drawing) {
            m_rendered = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_rendered.fill(Qt::transparent);
            QPainter drawing(&m_rendered);
            m_drawing->render(&drawing);
        } else {
            // The size already has the right proportions; keeping them again could miss it by a
            // rounded pixel and defeat the comparison above.
            m_rendered = m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        m_rendered.setDevicePixelRatio(ratio);
    }
    painter.drawImage(QStyle::alignedRect(direction, alignment, size, rect), m_rendered);
}
