#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

// A picture drawn fitted into a rectangle with its proportions kept: a drawing (SVG) is scaled to
// the rectangle, any other picture only ever shrunk. The file is read when the picture is first
// needed, and rendered again only when the size drawn changes.
class PanelPicture {
public:
    PanelPicture();
    explicit PanelPicture(const QString& fileName);
    PanelPicture(PanelPicture&&) noexcept;
    PanelPicture& operator=(PanelPicture&&) noexcept;
    ~PanelPicture();

    // Also when the file cannot be read as a picture.
    bool isNull() const;
    void paint(QPainter& painter, const QRect& rect, Qt::Alignment alignment,
        Qt::LayoutDirection direction = Qt::LeftToRight) const;

private:
    void load() const;
    QSize fittedSize(const QSize& room) const;

    QString m_fileName;
    mutable bool m_loaded = false;
    mutable std::unique_ptr<QSvgRenderer> m_drawing;
    mutable QImage m_image;
    // An image rather than a pixmap: Qt converts a large picture to a pixmap on threads of its own.
    mutable QImage m_rendered;
};
