#pragma once

#include <QImage>
#include <QPixmap>

#include <memory>

class QPainter;
class QSvgRenderer;

// A picture drawn fitted into a rectangle with its proportions kept: a drawing (SVG) is scaled to
// the rectangle, any other picture only ever shrunk. The file is read once, and the picture is
// rendered again only when the size drawn changes.
class PanelPicture {
public:
    PanelPicture();
    explicit PanelPicture(const QString& fileName);
    PanelPicture(PanelPicture&&) noexcept;
    PanelPicture& operator=(PanelPicture&&) noexcept;
    ~PanelPicture();

    bool isNull() const;
    void paint(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
        Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    QSize fittedSize(const QSize& room) const;

    std::unique_ptr<QSvgRenderer> m_drawing;
    QImage m_image;
    mutable QPixmap m_rendered;
};
