/*
 * Draws one bar per day from a start date and a list of byte counts, and keeps a single marked day
 * that the pointer and the keys share. setDays() brings in the data; plotArea(), maximum() and
 * barRect() turn it into geometry that both the painting and the tool tip's position use, while
 * dayAt() goes the other way, from a point to a day. A day is held as an index into m_bytes,
 * counted from m_first, with -1 for no mark. Handlers that move the mark ask for a repaint, and
 * paintEvent() gives the marked bar another colour.
 */
#include "UsageChart.h"

#include <DataSize.h>

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>

namespace {

QString amount(qint64 bytes)
{
    return DataSize::text(bytes);
}

} // namespace

UsageChart::UsageChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("usageChart"));
    // Without tracking, move events would come only while a button is pressed, and hovering would
    // mark nothing.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void UsageChart::setDays(const QDate& first, const QVector<qint64>& bytes)
{
    // A refresh of the same days keeps the mark where the keys put it.
    if (first != m_first || m_marked >= bytes.size())
        m_marked = -1;
    // The mark is checked before these two are replaced, because it is an index into the old days:
    // once m_first has moved on, the same index means another date.
    m_first = first;
    m_bytes = bytes;
    if (m_marked >= 0)
        setAccessibleDescription(textFor(markedDay()));
    update();
}

QSize UsageChart::sizeHint() const
{
    // Measured in text lines, so that a larger font gets a taller chart and the labels leave room
    // for the bars.
    return QSize(480, fontMetrics().height() * 9);
}

QSize UsageChart::minimumSizeHint() const
{
    return QSize(240, fontMetrics().height() * 6);
}

QRect UsageChart::plotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    // Room for the largest amount on the left and for the dates below.
    const int left = metrics.horizontalAdvance(amount(maximum())) + metrics.averageCharWidth();
    // The top margin of half a line lets the amount's label be centred on the upper edge. The
    // bottom margin holds the line of dates, whose baseline paintEvent() counts from area.bottom()
    // with the same 2 pixels.
    return rect().adjusted(left, metrics.height() / 2, -metrics.averageCharWidth(),
        -metrics.height() - metrics.descent() - 2);
}

qint64 UsageChart::maximum() const
{
    const qint64 largest
        = m_bytes.isEmpty() ? 0 : *std::max_element(m_bytes.cbegin(), m_bytes.cend());
    // At least 1, so that barRect() never divides by zero when there are no days or none with
    // data.
    return qMax<qint64>(largest, 1);
}

QRectF UsageChart::barRect(int index, qint64 maximum) const
{
    const QRect area = plotArea();
    // With a plot 600 wide and 30 days a slot is 20 wide and the gap 4, so the first bar starts 2
    // pixels in and is 16 wide. The index must lie within m_bytes, as at() does not allow for any
    // other.
    const double slot = double(area.width()) / qMax(1, m_bytes.size());
    const double height = double(area.height()) * double(m_bytes.at(index)) / double(maximum);
    const double gap = qMax(1.0, slot / 5);
    // QRect::bottom() is the last row inside the rectangle, so the 1 is added to reach its true
    // lower edge; a bar for the maximum then fills the height exactly.
    return QRectF(
        area.left() + index * slot + gap / 2, area.bottom() + 1 - height, slot - gap, height);
}

QDate UsageChart::dayAt(const QPoint& position) const
{
    // The height of the point does not matter as long as it is in the widget: pointing above a
    // short bar finds its day too.
    const QRect area = plotArea();
    if (m_bytes.isEmpty() || !rect().contains(position) || position.x() < area.left()
        || position.x() > area.right())
        return QDate();
    // The reverse of barRect(): 45 pixels into a plot 600 wide with 30 days gives 45 * 30 / 600 =
    // 2, the third day. Multiplying before dividing keeps the integer result exact.
    const int index = int((position.x() - area.left()) * m_bytes.size() / qMax(1, area.width()));
    return m_first.addDays(qBound(0, index, m_bytes.size() - 1));
}

QString UsageChart::textFor(const QDate& day) const
{
    // A day before m_first gives a negative index and one after the last an index past the end;
    // both give an empty text.
    const qint64 index = m_first.daysTo(day);
    if (index < 0 || index >= m_bytes.size())
        return QString();
    return tr("%1: %2").arg(
        QLocale().toString(day, QLocale::LongFormat), amount(m_bytes.at(int(index))));
}

QDate UsageChart::markedDay() const
{
    return m_marked >= 0 ? m_first.addDays(m_marked) : QDate();
}

QString UsageChart::dayLabel(const QDate& day)
{
    //: The day and the month's short name under the data-used chart's bars, a QDate format
    //: (d: day, MMM: short month name).
    return QLocale().toString(day, tr("d MMM"));
}

void UsageChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The bars are plain rectangles at fractional positions; smoothing would blur their edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPalette colours = palette();
    const QRect area = plotArea();
    const qint64 top = maximum();

    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    for (int i = 0; i < m_bytes.size(); ++i) {
        if (m_bytes.at(i) <= 0)
            continue;
        painter.fillRect(
            barRect(i, top), colours.color(i == m_marked ? QPalette::Link : QPalette::Highlight));
    }

    painter.setPen(colours.color(QPalette::WindowText));
    const QFontMetrics metrics = fontMetrics();
    // The label's box is centred on the top edge of the plot. A top of 1 is what maximum() returns
    // when there is nothing to show, so it is written as 0.
    painter.drawText(QRect(0, area.top() - metrics.height() / 2, area.left() - 4, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, amount(top == 1 ? 0 : top));
    if (m_bytes.isEmpty())
        return;
    // The first, middle and last days under their bars.
    const int baseline = area.bottom() + 2 + metrics.ascent();
    // For 30 days these are the indexes 0, 15 and 29. With a single day the three coincide and the
    // same label is drawn on the same spot.
    for (const int index : { 0, int(m_bytes.size()) / 2, int(m_bytes.size()) - 1 }) {
        const QString label = dayLabel(m_first.addDays(index));
        const double centre = barRect(index, top).center().x();
        const int width = metrics.horizontalAdvance(label);
        // Centred under the bar, but pushed inward at the edges so that the first and last dates
        // are not cut off. The inner qMax keeps the upper bound from falling below 0 when the
        // label is wider than the widget.
        const int x = qBound(0, int(centre) - width / 2, qMax(0, this->width() - width));
        painter.drawText(x, baseline, label);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = area.adjusted(-2, -2, 2, 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

bool UsageChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = textFor(dayAt(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Handled here in both cases, so that QWidget does not go on to show a tool tip of its
        // own.
        return true;
    }
    return QWidget::event(event);
}

void UsageChart::focusInEvent(QFocusEvent* event)
{
    // Today to begin with, so that the chart has something to say as it takes the focus.
    if (m_marked < 0 && !m_bytes.isEmpty())
        markFromKeyboard(m_bytes.size() - 1);
    QWidget::focusInEvent(event);
}

void UsageChart::keyPressEvent(QKeyEvent* event)
{
    const int last = m_bytes.size() - 1;
    // Without a mark the keys count from the last day: among 30 days, Left goes to index 28. At
    // either end the mark stops and does not wrap round.
    int index = m_marked < 0 ? last : m_marked;
    switch (event->key()) {
    case Qt::Key_Left:
        index = qMax(0, index - 1);
        break;
    case Qt::Key_Right:
        index = qMin(last, index + 1);
        break;
    case Qt::Key_Home:
        index = 0;
        break;
    case Qt::Key_End:
        index = last;
        break;
    default:
        // Other keys go to the base class, which lets them travel on to the parent, for instance
        // for shortcuts.
        QWidget::keyPressEvent(event);
        return;
    }
    if (index >= 0)
        markFromKeyboard(index);
}

void UsageChart::markFromKeyboard(int index)
{
    // Set first, since markedDay() and the repaint read it. The index must be one of m_bytes,
    // because barRect() below looks it up.
    m_marked = index;
    update();
    const QString text = textFor(markedDay());
    setAccessibleDescription(text);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
    const QRectF bar = barRect(index, maximum());
    // Placed over the middle of the bar at the top of the plot, as there is no pointer position to
    // go by.
    QToolTip::showText(mapToGlobal(QPoint(int(bar.center().x()), plotArea().top())), text, this);
}

void UsageChart::leaveEvent(QEvent* event)
{
    // The pointer's mark only: one chosen with the keys stays.
    if (!hasFocus()) {
        m_marked = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

void UsageChart::mouseMoveEvent(QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 gives the position as a point of fractions.
    const QPoint position = event->position().toPoint();
#else
    const QPoint position = event->pos();
#endif
    const QDate day = dayAt(position);
    // The validity test is needed because daysTo() returns 0 for an invalid date, which would mark
    // the first day.
    const int hovered = day.isValid() ? int(m_first.daysTo(day)) : -1;
    // Repainted only when the pointer reaches another bar, not at each movement within one.
    if (hovered != m_marked) {
        m_marked = hovered;
        update();
        // The tool tip follows from bar to bar without waiting for the pointer to rest.
        if (QToolTip::isVisible() && hovered >= 0)
            QToolTip::showText(mapToGlobal(position), textFor(day), this);
    }
    QWidget::mouseMoveEvent(event);
}
