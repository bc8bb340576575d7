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

// The gap kept between two texts of the chart, so that none touches another.
constexpr qreal kTextGap = 6;

// Where everything of the chart stands; painting and pointing both start from here, so a
// column under the pointer is always the bar painted there.
struct ChartGeometry
{
    QRectF titleArea;
    QRectF plot; // from the axis's highest value to its lowest
    qreal axisRight = 0;
    qreal labelsTop; // the labels under the bars start here
    qreal slot = 0;  // the width of one bar's column
    qreal zeroY = 0;
    qreal unit = 0; // pixels per euro
    ValueLabels values = ValueLabels::None;
    qreal valueHeight = 0;
    QList<ChartTick> ticks;
};

// 1, 2 or 5 times a power of ten: the least such step at or above rough.
qreal roundStep(qreal rough)
{
    if (rough <= 0)
        return 1;
    const qreal power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const qreal factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough * (1 - 1e-9))
            return factor * power;
    }
    return 10 * power;
}

QString tickText(qreal value, qreal step)
{
    // Cents only where the step needs them; the decimal comma as every amount of the program.
    const int decimals = step >= 1 - 1e-9 ? 0 : 2;
    QString number = QString::number(value, 'f', decimals);
    if (number == QStringLiteral("-0") || number == QStringLiteral("-0.00"))
        number.remove(0, 1);
    return QStringLiteral("\u20AC ") + number.replace(u'.', u',');
}

ChartGeometry measure(const QRectF &area, const QList<ChartBar> &bars)
{
    ChartGeometry g;
    const QRectF inner = area.adjusted(kInset, kInset, -kInset, -kInset);
    const QFontMetricsF titleMetrics(titleFont());
    g.titleArea = QRectF(inner.left(), inner.top(), inner.width(), titleMetrics.height() + 2);
    const QFontMetricsF text(textFont());
    const qreal labelHeight = text.height() + 4;
    g.labelsTop = inner.bottom() - labelHeight;
    const QRectF room(inner.left(), g.titleArea.bottom() + 6, inner.width(), g.labelsTop - g.titleArea.bottom() - 8);
    g.plot = room;
    g.valueHeight = text.height();
    if (bars.isEmpty() || room.width() <= 0 || room.height() <= 0)
        return g;

    qreal highest = 0;
    qreal lowest = 0;
    for (const ChartBar &bar : bars) {
        highest = std::max(highest, bar.value);
        lowest = std::min(lowest, bar.value);
    }
    // Bars of nothing still get an axis: from 0 to one euro.
    const qreal span = highest - lowest > 0 ? highest - lowest : 1.0;
    const qreal tickPitch = text.height() + kTextGap; // the least room between two values

    // The fewer marks, the more room each: from as many as the whole room holds down to two,
    // the first whose marks have their room once the amounts above the bars have theirs.
    int marks = std::max(2, static_cast<int>(room.height() / tickPitch));
    for (;; --marks) {
        const qreal step = roundStep(span / std::max(1, marks - 1));
        const qreal bottom = std::floor(lowest / step + 1e-9) * step;
        const qreal top = std::max(std::ceil(highest / step - 1e-9) * step, bottom + step);
        QList<ChartTick> ticks;
        qreal axisWidth = 0;
        for (qreal value = bottom; value <= top + step / 2; value += step) {
            const qreal rounded = std::abs(value) < step / 2 ? 0.0 : value;
            ticks.append(ChartTick{rounded, tickText(rounded, step), 0});
            axisWidth = std::max(axisWidth, text.horizontalAdvance(ticks.last().text));
        }
        QRectF plot = room;
        plot.setLeft(room.left() + axisWidth + kTextGap);
        g.axisRight = plot.left() - kTextGap / 2;
        g.slot = plot.width() / static_cast<qreal>(bars.size());

        qreal widest = 0;
        for (const ChartBar &bar : bars)
            widest = std::max(widest, text.horizontalAdvance(bar.valueText));
        // The amounts stand upright when a column holds them, turned when it holds their
        // height, and are left to the pointer's tip when the bars are too many for either.
        qreal reserve = 0;
        g.values = ValueLabels::None;
        if (widest + 4 <= g.slot) {
            g.values = ValueLabels::Upright;
            reserve = g.valueHeight + 2;
        } else if (g.valueHeight + 2 <= g.slot) {
            g.values = ValueLabels::Turned;
            reserve = widest + 4;
        }
        const qreal reserved = reserve * (lowest < 0 ? 2 : 1);
        if (reserved > plot.height() / 2) {
            g.values = ValueLabels::None;
        } else {
            plot.setTop(plot.top() + reserve);
            if (lowest < 0)
                plot.setBottom(plot.bottom() - reserve);
        }
        // Half a text's height above the top mark and below the bottom one, so that their
        // texts stay inside the room.
        plot.adjust(0, g.valueHeight / 2, 0, -g.valueHeight / 2);
        const qreal pitch = plot.height() / static_cast<qreal>(ticks.size() - 1);
        if (pitch < tickPitch && marks > 2)
            continue;
        g.plot = plot;
        g.unit = plot.height() / (top - bottom);
        g.zeroY = plot.top() + top * g.unit;
        for (ChartTick &tick : ticks)
            tick.y = plot.top() + (top - tick.value) * g.unit;
        g.ticks = ticks;
        return g;
    }
}

QRectF barRect(const ChartGeometry &g, qsizetype index, qreal value)
{
    const qreal width = std::max(1.0, g.slot * kBarShare);
    const qreal left = g.plot.left() + static_cast<qreal>(index) * g.slot + (g.slot - width) / 2;
    const qreal height = std::abs(value) * g.unit;
    return value >= 0 ? QRectF(left, g.zeroY - height, width, height) : QRectF(left, g.zeroY, width, height);
}

QList<ChartLabel> labelAreas(const QRectF &area, const ChartGeometry &g, const QList<ChartBar> &bars)
{
    QList<ChartLabel> labels;
    if (g.slot <= 0)
        return labels;
    const QFontMetricsF metrics(textFont());
    qreal widest = 0;
    for (const ChartBar &bar : bars)
        widest = std::max(widest, metrics.horizontalAdvance(bar.label));
    const qreal width = widest + 2;
    // Every label when they fit, otherwise every second, third...
    const qsizetype step =
        std::max<qsizetype>(1, static_cast<qsizetype>(std::ceil((width + kTextGap) / g.slot - 1e-9)));
    qreal freeFrom = area.left();
    for (qsizetype i = 0; i < bars.size(); i += step) {
        const qreal centre = g.plot.left() + (static_cast<qreal>(i) + 0.5) * g.slot;
        // A label wider than its column stays inside the chart at either end...
        const qreal left = std::clamp(centre - width / 2, area.left(), std::max(area.left(), area.right() - width));
        // ...and one that would then touch the label before it is left out.
        if (left < freeFrom)
            continue;
        labels.append(ChartLabel{i, QRectF(left, g.labelsTop + 2, width, metrics.height())});
        freeFrom = left + width + kTextGap;
    }
    return labels;
}

} // namespace

QList<ChartTick> chartAxisTicks(const QRectF &area, const QList<ChartBar> &bars)
{
    return measure(area, bars).ticks;
}

QList<ChartLabel> chartLabelAreas(const QRectF &area, const QList<ChartBar> &bars)
{
    return labelAreas(area, measure(area, bars), bars);
}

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

    const QFont text = textFont();
    const QFontMetricsF metrics(text);
    painter.setFont(text);
    // The axis of values: each mark's amount at the left, a faint line across the plot.
    for (const ChartTick &tick : g.ticks) {
        painter.setPen(QPen(look::panelBorder().lighter(112), 1.0, tick.value == 0 ? Qt::SolidLine : Qt::DotLine));
        painter.drawLine(QPointF(g.plot.left(), tick.y), QPointF(g.plot.right(), tick.y));
        painter.setPen(look::textDark());
        painter.drawText(QRectF(area.left(), tick.y - g.valueHeight / 2, g.axisRight - area.left(), g.valueHeight),
                         Qt::AlignRight | Qt::AlignVCenter, tick.text);
    }
    painter.setPen(QPen(look::panelBorder(), 1.0));
    painter.drawLine(QPointF(g.plot.left(), g.zeroY), QPointF(g.plot.right(), g.zeroY));
    painter.drawLine(QPointF(g.plot.left(), g.plot.top()), QPointF(g.plot.left(), g.plot.bottom()));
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

    painter.setPen(look::textDark());
    for (const ChartLabel &label : labelAreas(area, g, bars))
        painter.drawText(label.area, Qt::AlignCenter, bars[label.bar].label);
}

QSizeF barChartMinimumSize(const QString &title)
{
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF text(textFont());
    return {std::max(220.0, std::ceil(titleMetrics.horizontalAdvance(title) + 2 * kInset + 4)),
            std::ceil(titleMetrics.height() + 2 + 6 + 60 + text.height() + 4 + 2 * kInset)};
}

} // namespace brisella::art
