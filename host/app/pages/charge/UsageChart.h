#pragma once

#include <QDate>
#include <QVector>
#include <QWidget>

// A bar per day of the data used, drawn in the colours of the palette; the day and its amount
// show in a tool tip under the pointer, or for the day chosen with the arrow keys, which is
// also the chart's accessible description. A small painter of our own: a bar chart of thirty
// values needs no charting library.
class UsageChart : public QWidget {
    Q_OBJECT

public:
    explicit UsageChart(QWidget* parent = nullptr);

    // Bytes per day, the first of them on first.
    void setDays(const QDate& first, const QVector<qint64>& bytes);
    QDate firstDay() const { return m_first; }
    QVector<qint64> bytes() const { return m_bytes; }
    // The day under a point of the widget, or an invalid date.
    QDate dayAt(const QPoint& position) const;
    // What the tool tip says for a day: its date and amount in the locale's form.
    QString textFor(const QDate& day) const;
    // The day under the pointer or chosen with the keys, or an invalid date.
    QDate markedDay() const;
    // A day under the bars: its number and the month's short name, as the language writes them.
    static QString dayLabel(const QDate& day);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Marks the day at index and tells where it is, in the tool tip and to assistive tools.
    void markFromKeyboard(int index);
    QRect plotArea() const;
    QRectF barRect(int index, qint64 maximum) const;
    qint64 maximum() const;

    QDate m_first;
    QVector<qint64> m_bytes;
    int m_marked = -1;
};
