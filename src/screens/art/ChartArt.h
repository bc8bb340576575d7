#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The bar chart of the takings, drawn by us: a title, one bar per hour or day with its amount
// written above it, and the hour or day under it. Everything is in design pixels, like the
// other pictures of art/.
namespace brisella::art {

struct ChartBar
{
    QString label;     // under the bar: "12:00", "01/12"
    QString valueText; // above the bar: the amount in euros and cents
    qreal value = 0;   // the bar's height in euros; may be negative
};

// A value marked on the axis at the left of the bars, with its line across the plot.
struct ChartTick
{
    qreal value = 0;
    QString text; // "€ 50", "€ 2,50"
    qreal y = 0;  // where it stands, in the chart's area
};

// The values marked on the axis: round steps (1, 2 or 5 times a power of ten) from below
// the lowest bar (0 at least) to above the highest, as many as the plot's height holds
// without their texts touching. None without bars.
QList<ChartTick> chartAxisTicks(const QRectF &area, const QList<ChartBar> &bars);

// The labels under the bars that are drawn, each with its place: every label when they fit,
// otherwise every second, third... and never two that touch, the ones at the ends kept
// inside the chart.
struct ChartLabel
{
    qsizetype bar = 0;
    QRectF area;
};
QList<ChartLabel> chartLabelAreas(const QRectF &area, const QList<ChartBar> &bars);

// Where each bar stands in `area`, in the order given: for painting and for telling which
// bar the pointer is over. A bar of 0 is a line on the base.
QList<QRectF> chartBarAreas(const QRectF &area, const QList<ChartBar> &bars);
// The bar whose column (from under the title to the labels under the bars) holds the point,
// or -1: the pointer need not hit a low bar itself.
qsizetype chartBarAt(const QRectF &area, const QList<ChartBar> &bars, QPointF point);

// The chart: the title at the top left, the axis of values at the left with its lines across,
// the bars in steel blue (negative ones, discounts, in orange) over a base line, the amounts
// above the bars where there is room for them, upright or turned, and the labels under the
// bars, as many as fit without touching. With no bar, `emptyText` in the middle.
void paintBarChart(QPainter &painter, const QRectF &area, const QString &title, const QList<ChartBar> &bars,
                   const QString &emptyText);

// The least room the chart needs to show its title and a readable plot.
QSizeF barChartMinimumSize(const QString &title);

} // namespace brisella::art
