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
    QString label;     // under the bar: "12", "01/12"
    QString valueText; // above the bar: the amount as money text
    qreal value = 0;   // the bar's height, in any unit shared by the bars; may be negative
};

// Where each bar stands in `area`, in the order given: for painting and for telling which
// bar the pointer is over. A bar of 0 is a line on the base.
QList<QRectF> chartBarAreas(const QRectF &area, const QList<ChartBar> &bars);
// The bar whose column (from under the title to the labels under the bars) holds the point,
// or -1: the pointer need not hit a low bar itself.
qsizetype chartBarAt(const QRectF &area, const QList<ChartBar> &bars, QPointF point);

// The chart: the title at the top left, the bars in steel blue (negative ones, discounts, in
// orange) over a base line, the amounts above the bars where there is room for them,
// upright or turned, and the labels under the bars, as many as fit without touching. With
// no bar, `emptyText` in the middle.
void paintBarChart(QPainter &painter, const QRectF &area, const QString &title, const QList<ChartBar> &bars,
                   const QString &emptyText);

// The least room the chart needs to show its title and a readable plot.
QSizeF barChartMinimumSize(const QString &title);

} // namespace brisella::art
