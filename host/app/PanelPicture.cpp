/*
 * Loads a drawing or an image by the file name's suffix and paints it aligned in a rectangle.
 * paint() gets the logical size from fittedSize(), renders at the device's pixel ratio and keeps
 * the result in m_rendered for later calls.
 */
#include "PanelPicture.h"

#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QSvgRenderer>

PanelPicture::PanelPicture() = default;

PanelPicture::PanelPicture(const QString& fileName)
{
    if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        m_drawing = std::make_unique<QSvgRenderer>(fileName);
        // A drawing that cannot be read is dropped, so that isNull() is true and paint() draws
        // nothing.
        if (!m_drawing->isValid())
            m_drawing.reset();
        return;
    }
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    m_image = reader.read();
}

// Defaulted here, where QSvgRenderer is a complete type, as the unique_ptr needs.
PanelPicture::PanelPicture(PanelPicture&&) noexcept = default;
PanelPicture& PanelPicture::operator=(PanelPicture&&) noexcept = default;
PanelPicture::~PanelPicture() = default;

bool PanelPicture::isNull() const
{
    return !m_drawing && m_image.isNull();
}

QSize PanelPicture::fittedSize(const QSize& room) const
{
    if (m_drawing)
        return m_drawing->defaultSize().scaled(room, Qt::KeepAspectRatio);
    // A 200×100 image becomes 100×50 in a room of 100×100, but stays 200×100 in one of 400×400.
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
    const QSize pixels = size * ratio;
    // Compared in device pixels: 100×50 at ratio 2 is rendered as 200×100, and moving to a screen
    // of another ratio renders again.
    if (m_rendered.size() != pixels) {
        if (m_drawing) {
            QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter drawing(&image);
            m_drawing->render(&drawing);
            drawing.end();
            m_rendered = QPixmap::fromImage(std::move(image));
        } else {
            m_rendered = QPixmap::fromImage(
                m_image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        m_rendered.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(QStyle::alignedRect(direction, alignment, size, rect), m_rendered);
}
