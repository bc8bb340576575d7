#include "screens/art/ChartArt.h"

#include "look/Look.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QSizeF>

#include <algorithm>
#include <cmath>

namespace brisella::art {

namespace {

constexpr qreal kInset = 6;
constexpr int kTitlePixels = 14;
constexpr int kTextPixels = 11;
// The bar's share of its column: the rest keeps neighbouring bars apart.
constexpr qreal kBarShare = 0.68;

QFont titleFont()
{
    return look::pixelFont(kTitlePixels, true);
}

QFont textFont()
{
    return look::pixelFont(kTextPixels);
}

enum class ValueLabels { None, Upright, Turned };

// Where everything of the chart stands; painting and pointing both start from here, so a
// column under the pointer is always the bar painted there.
struct ChartGeometry
{
    QRectF titleArea;
    QRectF plot;     // from the highest bar's top to the lowest bar's bottom
    qreal labelsTop; // the labels under the bars start here
    qreal slot = 0;  // the width of one bar's column
    qreal zeroY = 0;
    qreal unit = 0; // pixels per unit of value
    ValueLabels values = ValueLabels::None;
    qreal valueHeight = 0;
};

ChartGeometry measure(const QRectF &area, const QList<ChartBar> &bars)
{
    ChartGeometry g;
    const QRectF inner = area.adjusted(kInset, kInset, -kInset, -kInset);
    const QFontMetricsF titleMetrics(titleFont());
    g.titleArea = QRectF(inner.left(), inner.top(), inner.width(), titleMetrics.height() + 2);
    const QFontMetricsF text(textFont());
    const qreal labelHeight = text.height() + 4;
    g.labelsTop = inner.bottom() - labelHeight;
    QRectF plot(inner.left(), g.titleArea.bottom() + 6, inner.width(), g.labelsTop - g.titleArea.bottom() - 8);
    if (bars.isEmpty() || plot.width() <= 0 || plot.height() <= 0) {
        g.plot = plot;
        return g;
    }
    g.slot = plot.width() / static_cast<qreal>(bars.size());

    qreal widest = 0;
    qreal highest = 0;
    qreal lowest = 0;
    for (const ChartBar &bar : bars) {
        widest = std::max(widest, text.horizontalAdvance(bar.valueText));
        highest = std::max(highest, bar.value);
        lowest = std::min(lowest, bar.value);
    }
    g.valueHeight = text.height();
    // The amounts stand upright when a column holds them, turned when it holds their height,
    // and are left to the pointer's tip when the bars are too many for either.
    qreal reserve = 0;
    if (widest + 4 <= g.slot) {
        g.values = ValueLabels::Upright;
        reserve = g.valueHeight + 2;
    } else if (g.valueHeight + 2 <= g.slot) {
        g.values = ValueLabels::Turned;
        reserve = widest + 4;
    }
    const bool hasNegative = lowest < 0;
    const qreal reserved = reserve * (hasNegative ? 2 : 1);
    if (reserved > plot.height() / 2) {
        g.values = ValueLabels::None;
    } else {
        plot.setTop(plot.top() + reserve);
        if (hasNegative)
            plot.setBottom(plot.bottom() - reserve);
    }
    g.plot = plot;
    const qreal span = highest - lowest;
    g.unit = span > 0 ? plot.height() / span : 0;
    g.zeroY = span > 0 ? plot.top() + highest * g.unit : plot.bottom();
    return g;
}

QRectF barRect(const ChartGeometry &g, qsizetype index, qreal value)
{
    const qreal width = std::max(1.0, g.slot * kBarShare);
    const qreal left = g.plot.left() + static_cast<qreal>(index) * g.slot + (g.slot - width) / 2;
    const qreal height = std::abs(value) * g.unit;
    return value >= 0 ? QRectF(left, g.zeroY - height, width, height) : QRectF(left, g.zeroY, width, height);
}

} // namespace

QList<QRectF> chartBarAreas(const QRectF &area, const QList<ChartBar> &bars)
{
    const ChartGeometry g = measure(area, bars);
    QList<QRectF> areas;
    areas.reserve(bars.size());
    for (qsizetype i = 0; i < bars.size(); ++i)
        areas.append(barRect(g, i, bars[i].value));
    return areas;
}

qsizetype chartBarAt(const QRectF &area, const QList<ChartBar> &bars, QPointF point)
{
    const ChartGeometry g = measure(area, bars);
    if (g.slot <= 0 || point.y() < g.titleArea.bottom() || point.y() > area.bottom() || point.x() < g.plot.left()
        || point.x() >= g.plot.right())
        return -1;
    return std::min(bars.size() - 1, static_cast<qsizetype>((point.x() - g.plot.left()) / g.slot));
}

void paintBarChart(QPainter &painter, const QRectF &area, const QString &title, const QList<ChartBar> &bars,
                   const QString &emptyText)
{
    const ChartGeometry g = measure(area, bars);
    painter.setFont(titleFont());
    painter.setPen(look::deepBlue());
    painter.drawText(g.titleArea, Qt::AlignLeft | Qt::AlignVCenter, title);

    if (bars.isEmpty() || g.slot <= 0) {
        painter.setFont(look::pixelFont(kTitlePixels));
        painter.setPen(look::quietGrey());
        painter.drawText(g.plot, Qt::AlignCenter | Qt::TextWordWrap, emptyText);
        return;
    }

    painter.setPen(QPen(look::panelBorder(), 1.0));
    painter.drawLine(QPointF(g.plot.left(), g.zeroY), QPointF(g.plot.right(), g.zeroY));

    const QFont text = textFont();
    const QFontMetricsF metrics(text);
    painter.setFont(text);
    for (qsizetype i = 0; i < bars.size(); ++i) {
        const ChartBar &bar = bars[i];
        const QRectF shape = barRect(g, i, bar.value);
        if (shape.height() > 0) {
            QLinearGradient fill(shape.topLeft(), shape.topRight());
            const QColor colour = bar.value >= 0 ? look::steelBlue() : look::warmOrange();
            fill.setColorAt(0.0, colour.lighter(118));
            fill.setColorAt(1.0, colour.darker(108));
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            const qreal radius = std::min(3.0, shape.width() / 3);
            painter.drawRoundedRect(shape, radius, radius);
        }
        if (bar.value == 0 || g.values == ValueLabels::None)
            continue;
        painter.setPen(look::deepBlue());
        const qreal centre = shape.center().x();
        if (g.values == ValueLabels::Upright) {
            const qreal width = g.slot;
            const QRectF room = bar.value > 0
                                    ? QRectF(centre - width / 2, shape.top() - g.valueHeight - 2, width, g.valueHeight)
                                    : QRectF(centre - width / 2, shape.bottom() + 2, width, g.valueHeight);
            painter.drawText(room, Qt::AlignCenter, bar.valueText);
        } else {
            // Turned a quarter to the left, read from the bottom up, starting at the bar's end.
            const qreal length = metrics.horizontalAdvance(bar.valueText);
            painter.save();
            if (bar.value > 0) {
                painter.translate(centre, shape.top() - 3);
                painter.rotate(-90);
                painter.drawText(QRectF(0, -g.valueHeight / 2, length + 2, g.valueHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, bar.valueText);
            } else {
                painter.translate(centre, shape.bottom() + 3);
                painter.rotate(-90);
                painter.drawText(QRectF(-length - 2, -g.valueHeight / 2, length + 2, g.valueHeight),
                                 Qt::AlignRight | Qt::AlignVCenter, bar.valueText);
            }
            painter.restore();
        }
    }

    // The labels under the bars: every one when they fit, otherwise every second, third...
    qreal widest = 0;
    for (const ChartBar &bar : bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    const qsizetype step = std::max<qsizetype>(1, static_cast<qsizetype>(std::ceil((widest + 6) / g.slot)));
    painter.setPen(look::textDark());
    for (qsizetype i = 0; i < bars.size(); i += step) {
        const qreal centre = g.plot.left() + (static_cast<qreal>(i) + 0.5) * g.slot;
        const qreal width = std::max(g.slot, widest + 6);
        // A label wider than its column stays inside the chart at either end.
        const qreal left = std::clamp(centre - width / 2, area.left(), std::max(area.left(), area.right() - width));
        painter.drawText(QRectF(left, g.labelsTop + 2, width, metrics.height()), Qt::AlignCenter, bars[i].label);
    }
}

QSizeF barChartMinimumSize(const QString &title)
{
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF text(textFont());
    return {std::max(220.0, std::ceil(titleMetrics.horizontalAdvance(title) + 2 * kInset + 4)),
            std::ceil(titleMetrics.height() + 2 + 6 + 60 + text.height() + 4 + 2 * kInset)};
}

} // namespace brisella::art
