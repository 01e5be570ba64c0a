#include "PanelStyle.h"

#include "DeferredIconEngine.h"

#include <plugin/PanelNames.h>

#include <QEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOption>
#include <QToolBar>
#include <QtMath>

namespace {

const QLatin1String LogoName(PanelObjectName::LabelLogo);
const QLatin1String CaptionName(PanelObjectName::ModuleButtonLabel);

// The module buttons' measures, in the height of their font (em) and in pixels.
constexpr qreal ButtonFontPoints = 10.5;
constexpr qreal ButtonMinimumWidth = 13;
constexpr qreal ButtonMaximumWidth = 18;
constexpr qreal ButtonMinimumHeight = 1.4;
constexpr qreal ButtonPaddingHeight = 0.45;
constexpr int ButtonPaddingLeft = 6;
constexpr int ButtonBorder = 1;
constexpr qreal ButtonRadius = 6;
constexpr int ButtonPictureSize = 24;
// Keeps the buttons clear of the logo column.
constexpr int ButtonSpaceWidth = 8;
constexpr QSize LogoSize(240, 160);
constexpr int LogoMarginRight = 36;
// The colour of the shipped pictures, and the contrast that graphics need against their ground.
const QColor PictureColour(0x0f, 0x6f, 0x79);
constexpr qreal GraphicsContrast = 3.0;

qreal luminance(const QColor& colour)
{
    const auto channel = [](qreal value) {
        return value <= 0.04045 ? value / 12.92 : qPow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

QFont buttonFont(bool bold)
{
    // Only these properties are set, so that the family follows the application's font.
    QFont font;
    font.setPointSizeF(ButtonFontPoints);
    if (bold)
        font.setBold(true);
    return font;
}

bool isPanelBackground(const QString& name)
{
    return name == QLatin1String("panelPage")
        || name == QLatin1String(PanelObjectName::MainFrameWindow);
}

bool isButtonSpace(const QString& name)
{
    for (const char* space : { PanelObjectName::DailupButtonSpace, PanelObjectName::SMSButtonSpace,
             PanelObjectName::PBButtonSpace, PanelObjectName::ChargeButtonSpace,
             PanelObjectName::SettingButtonSpace, PanelObjectName::HelpButtonSpace }) {
        if (name == QLatin1String(space))
            return true;
    }
    return false;
}

} // namespace

PanelStyle::PanelStyle(QStyle* base)
    : QProxyStyle(base)
    , m_mark(QStringLiteral(":/dialharbor/logo.svg"))
    , m_markOnDark(QStringLiteral(":/dialharbor/logo-dark.svg"))
{
    const struct {
        const char* button;
        const char* picture;
    } pictures[] = {
        { PanelObjectName::DailupButton, "dialup" },
        { PanelObjectName::SMSButton, "sms" },
        { PanelObjectName::PBButton, "phonebook" },
        { PanelObjectName::ChargeButton, "charge" },
        { PanelObjectName::SettingButton, "settings" },
        { PanelObjectName::HelpButton, "help" },
    };
    for (const auto& entry : pictures)
        m_buttonPictures.emplace(QLatin1String(entry.button),
            PanelPicture(
                QStringLiteral(":/dialharbor/icons/%1.svg").arg(QLatin1String(entry.picture))));
}

PanelStyle::~PanelStyle() = default;

void PanelStyle::setOperatorLogo(const QString& fileName)
{
    m_operatorLogo = PanelPicture(fileName);
}

void PanelStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    const QString name = widget->objectName();
    if (name.isEmpty())
        return;
    if (isPanelBackground(name)) {
        widget->setBackgroundRole(QPalette::Base);
        widget->setAutoFillBackground(true);
    } else if (name == LogoName) {
        widget->setContentsMargins(0, 0, LogoMarginRight, 0);
        widget->setMinimumSize(LogoSize + QSize(LogoMarginRight, 0));
        widget->installEventFilter(this);
    } else if (isButtonSpace(name)) {
        widget->setFixedWidth(ButtonSpaceWidth);
    } else if (name == CaptionName) {
        widget->setFont(buttonFont(true));
        widget->setForegroundRole(QPalette::ButtonText);
    } else if (m_buttonPictures.count(name)) {
        widget->setFont(buttonFont(false));
        const int em = widget->fontMetrics().height();
        const int frame = 2 * ButtonBorder;
        const int padding = 2 * qRound(ButtonPaddingHeight * em);
        widget->setMinimumSize(qRound(ButtonMinimumWidth * em) + ButtonPaddingLeft + frame,
            qRound(ButtonMinimumHeight * em) + padding + frame);
        widget->setMaximumWidth(qRound(ButtonMaximumWidth * em) + ButtonPaddingLeft + frame);
        widget->setAttribute(Qt::WA_Hover);
    }
}

void PanelStyle::unpolish(QWidget* widget)
{
    if (widget->objectName() == LogoName)
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

void PanelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    if (element == CE_PushButton && widget) {
        const auto picture = m_buttonPictures.find(widget->objectName());
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (picture != m_buttonPictures.end() && button) {
            drawModuleButton(*button, picture->second, painter);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void PanelStyle::drawModuleButton(
    const QStyleOptionButton& option, const PanelPicture& picture, QPainter* painter) const
{
    const QPalette& palette = option.palette;
    QColor border = palette.color(QPalette::Mid);
    QColor face = palette.color(QPalette::Button);
    if (option.state & State_Sunken) {
        border = palette.color(QPalette::Dark);
        face = palette.color(QPalette::Midlight);
    } else if (option.state & State_MouseOver) {
        border = palette.color(QPalette::Highlight);
        face = palette.color(QPalette::Light);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(border, ButtonBorder));
    painter->setBrush(face);
    const qreal half = ButtonBorder / 2.0;
    painter->drawRoundedRect(
        QRectF(option.rect).adjusted(half, half, -half, -half), ButtonRadius, ButtonRadius);
    painter->restore();

    // The picture sits in the strip at the leading edge that the caption keeps clear of.
    const int em = option.fontMetrics.height();
    const int padding = qRound(ButtonPaddingHeight * em);
    const QRect contents = option.rect.adjusted(ButtonBorder + ButtonPaddingLeft,
        ButtonBorder + padding, -ButtonBorder, -ButtonBorder - padding);
    const int side = qMin(ButtonPictureSize, contents.height());
    const QRect strip = QStyle::visualRect(option.direction, option.rect,
        QRect(contents.left(), contents.top(), side, contents.height()));
    const QColor colour = pictureColour(palette);
    if (colour == PictureColour) {
        picture.paint(*painter, strip, Qt::AlignCenter);
        return;
    }
    // The picture's shape in the palette's colour, drawn apart so that only its strokes change.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap tinted(strip.size() * scale);
    tinted.setDevicePixelRatio(scale);
    tinted.fill(Qt::transparent);
    {
        QPainter shape(&tinted);
        picture.paint(shape, QRect(QPoint(0, 0), strip.size()), Qt::AlignCenter);
        shape.setCompositionMode(QPainter::CompositionMode_SourceIn);
        shape.fillRect(QRect(QPoint(0, 0), strip.size()), colour);
    }
    painter->drawPixmap(strip.topLeft(), tinted);
}

void PanelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // The toolbar's entries take the focus, and show where it is.
    if (control != CC_ToolButton || !(option->state & State_HasFocus) || !widget
        || !qobject_cast<const QToolBar*>(widget->parentWidget())
        || widget->parentWidget()->objectName() != QLatin1String("mainToolbar"))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(focusColour(option->palette), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 3, 3);
    painter->restore();
}

QIcon PanelStyle::standardIcon(
    StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The button may outlive the style; its option and widget, the moment.
    const QPointer<const PanelStyle> style(this);
    return QIcon(new DeferredIconEngine(
        [style, icon] { return style ? style->QProxyStyle::standardIcon(icon) : QIcon(); }));
}

qreal PanelStyle::contrast(const QColor& one, const QColor& other)
{
    const qreal a = luminance(one);
    const qreal b = luminance(other);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QColor PanelStyle::pictureColour(const QPalette& palette)
{
    const QColor face = palette.color(QPalette::Button);
    return contrast(PictureColour, face) >= GraphicsContrast ? PictureColour
                                                             : palette.color(QPalette::ButtonText);
}

QColor PanelStyle::focusColour(const QPalette& palette)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    return contrast(highlight, palette.color(QPalette::Button)) >= GraphicsContrast
        ? highlight
        : palette.color(QPalette::ButtonText);
}

const PanelPicture& PanelStyle::logoFor(const QPalette& palette) const
{
    if (!m_operatorLogo.isNull())
        return m_operatorLogo;
    // Our mark's wordmark is dark; on a dark palette it would vanish.
    return palette.color(QPalette::Base).lightness() < 128 ? m_markOnDark : m_mark;
}

// The mark is painted under the label's own contents, which are empty.
bool PanelStyle::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* label = static_cast<QWidget*>(watched);
        QPainter painter(label);
        logoFor(label->palette())
            .paint(painter, label->contentsRect(), Qt::AlignCenter, label->layoutDirection());
    }
    return QProxyStyle::eventFilter(watched, event);
}
