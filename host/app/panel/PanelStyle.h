#pragma once

#include "panel/PanelPicture.h"

#include <QProxyStyle>

#include <map>

class QStyleOptionButton;

// The main panel's look, on top of the application's style: the page's background, the
// operator's mark, and the module buttons' faces, captions and pictures; and the focus of the
// toolbar's entries, which the usual styles do not show. The plugin's widgets are known by their
// object names. Sizes are in the font's height or in device-independent pixels and colours are
// the palette's roles, so that the panel keeps its proportions at any scale and turns dark with a
// dark palette. Each picture is read when first drawn.
class PanelStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes the base style over, as QProxyStyle does.
    explicit PanelStyle(QStyle* base = nullptr);
    ~PanelStyle() override;

    // The operator's picture in place of our mark; an empty name gives ours back.
    void setOperatorLogo(const QString& fileName);

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget) const override;
    // The toolbar's extension arrows are read when first shown: every toolbar makes its
    // extension button, and reading them loads every image format plugin there is.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

    // The contrast ratio of two colours as WCAG defines it, from 1 to 21.
    static qreal contrast(const QColor& one, const QColor& other);
    // The colour the pictures are drawn in: ours where it stands out from the buttons by the
    // 3:1 that graphics need, else the palette's button text.
    static QColor pictureColour(const QPalette& palette);
    // The toolbar's focus outline: the palette's highlight where it stands out, else its text.
    static QColor focusColour(const QPalette& palette);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawModuleButton(
        const QStyleOptionButton& option, const PanelPicture& picture, QPainter* painter) const;
    const PanelPicture& logoFor(const QPalette& palette) const;

    std::map<QString, PanelPicture> m_buttonPictures;
    PanelPicture m_mark;
    PanelPicture m_markOnDark;
    PanelPicture m_operatorLogo;
};
