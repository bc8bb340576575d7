/*
 * Turns a takings summary into bars, tooltip texts and an accessible description, and paints them
 * through the art chart helpers in design pixels that the widget's scale enlarges. setSummary or
 * showMessage replace the whole state (title, empty text, bars, tips) and then ask for a new
 * layout and a repaint. paintEvent, barAt, barColumn, axisTicks and labels each recompute geometry
 * from designArea and m_bars, so nothing about positions is kept between calls. m_tips is filled
 * index for index with m_bars, and the tooltip handler relies on that pairing.
 */
#include "screens/takings/TakingsChart.h"

#include "core/Conventions.h"
#include "look/Scale.h"

#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace brisella {

namespace {

// Shown in the middle when no bar is built; setSummary puts it back after showMessage has replaced
// it.
const QString kNoOrdersText = QStringLiteral("Nessuna comanda nel periodo");

QString ordersText(qint64 orders)
{
    // Only exactly one takes the singular: 0 gives "0 comande", 3 gives "3 comande".
    return orders == 1 ? QStringLiteral("1 comanda") : QStringLiteral("%1 comande").arg(orders);
}

QString chartTitle(const TakingsPeriod &period)
{
    // A one-day period names its date, since its bars are hours; a longer one needs no date in the
    // title.
    return period.isOneDay() ? QStringLiteral("Incassi per ora del ") + formatOrderDate(period.from)
                             : QStringLiteral("Incassi per giorno");
}

// In euros and cents like every figure on screen; the exact sum follows when the cents
// round it.
QString figureText(const TakingsBar &bar)
{
    QString text = QStringLiteral("\u20AC ") + bar.amount.centsText();
    // The exact figure is added only when rounding to cents changes the amount.
    if (bar.amount.roundedToCents() != bar.amount)
        text += QStringLiteral(" (esatto \u20AC ") + bar.amount.text() + u')';
    return text + QStringLiteral(" (") + ordersText(bar.orders) + u')';
}

} // namespace

TakingsChart::TakingsChart(QWidget *parent)
    : QWidget(parent), m_title(QStringLiteral("Incassi")), m_emptyText(kNoOrdersText)
{
    setObjectName(QStringLiteral("grfIncassi"));
    setAccessibleName(QStringLiteral("Grafico degli incassi"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
}

void TakingsChart::setSummary(const TakingsSummary &summary)
{
    m_bars.clear();
    m_tips.clear();
    // Restored here because a previous showMessage may have left its own words.
    m_emptyText = kNoOrdersText;
    const bool byHour = summary.period.isOneDay();
    m_title = chartTitle(summary.period);
    // Indexes of the first and last bar with orders; both stay -1 when no bar has any, and then no
    // bar is built and the chart shows the empty text.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < summary.bars.size(); ++i) {
        if (summary.bars[i].orders > 0) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // A day shows the hours it was open; a longer period every one of its days, the quiet
    // ones too, so that a closed day stands out.
    if (first >= 0) {
        // For days the range widens to every bar: if only the bars at index 3 and 9 have orders, a
        // day period draws all of them while a one-day period draws 3 through 9, the quiet hours
        // between included.
        if (!byHour) {
            first = 0;
            last = summary.bars.size() - 1;
        }
        // Weekday names in the tips come out in Italian whatever the system's locale.
        const QLocale italian(QLocale::Italian, QLocale::Italy);
        for (qsizetype i = first; i <= last; ++i) {
            const TakingsBar &bar = summary.bars[i];
            art::ChartBar painted;
            painted.valueText = bar.amount.centsText();
            // The height comes from the approximate euros; the words above it from the exact cents
            // text.
            painted.value = bar.amount.approximateEuros();
            if (byHour) {
                // An hour reads as a time, as a day reads as a date.
                painted.label = QStringLiteral("%1:00").arg(bar.hour, 2, 10, QChar(u'0'));
                // The end hour wraps with % 24, so the bar for hour 23 reads "Dalle 23:00 alle
                // 00:00".
                m_tips.append(QStringLiteral("Dalle %1:00 alle %2:00: ")
                                  .arg(bar.hour, 2, 10, QChar(u'0'))
                                  .arg((bar.hour + 1) % 24, 2, 10, QChar(u'0'))
                              + figureText(bar));
            } else {
                painted.label = bar.date.toString(QStringLiteral("dd/MM"));
                m_tips.append(italian.toString(bar.date, QStringLiteral("dddd dd/MM/yyyy: ")) + figureText(bar));
            }
            m_bars.append(painted);
        }
    }
    // The figures the bars draw, as words a screen reader reads out.
    setAccessibleDescription(m_tips.isEmpty() ? m_title + QStringLiteral(": ") + m_emptyText
                                              : m_title + QStringLiteral(": ") + m_tips.join(QStringLiteral("; ")));
    // The minimum size depends on the title, which has just changed.
    updateGeometry();
    update();
}

void TakingsChart::showMessage(const QString &text, const TakingsPeriod &period)
{
    m_bars.clear();
    m_tips.clear();
    // The given words replace the no-orders text until the next setSummary.
    m_emptyText = text;
    m_title = chartTitle(period);
    setAccessibleDescription(m_title + QStringLiteral(": ") + text);
    updateGeometry();
    update();
}

QRectF TakingsChart::designArea() const
{
    const qreal scale = look::scaleOf(this);
    // Widget pixels divided by the scale: 800 by 400 pixels at scale 2 is a design area of 400 by
    // 200.
    return QRectF(0, 0, width() / scale, height() / scale);
}

qsizetype TakingsChart::barAt(QPoint position) const
{
    const qreal scale = look::scaleOf(this);
    // The pointer is brought into design pixels before the art helper finds the bar.
    return art::chartBarAt(designArea(), m_bars, QPointF(position) / scale);
}

QRect TakingsChart::barColumn(qsizetype index) const
{
    const qreal scale = look::scaleOf(this);
    // index must be within m_bars; at() does no clamping.
    const QRectF bar = art::chartBarAreas(designArea(), m_bars).at(index);
    // Back to widget pixels, left rounded down and right up so the column covers the whole bar,
    // over the widget's full height.
    return QRect(QPoint(qFloor(bar.left() * scale), 0), QPoint(qCeil(bar.right() * scale), height() - 1));
}

QList<art::ChartTick> TakingsChart::axisTicks() const
{
    return art::chartAxisTicks(designArea(), m_bars);
}

QList<art::ChartLabel> TakingsChart::labels() const
{
    return art::chartLabelAreas(designArea(), m_bars);
}

QSize TakingsChart::minimumSizeHint() const
{
    const QSizeF design = art::barChartMinimumSize(m_title);
    const qreal scale = look::scaleOf(this);
    return QSize(qCeil(design.width() * scale), qCeil(design.height() * scale));
}

QSize TakingsChart::sizeHint() const
{
    return minimumSizeHint() * 2;
}

void TakingsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const qreal scale = look::scaleOf(this);
    // Everything the art helper draws from here on is in design pixels.
    painter.scale(scale, scale);
    art::paintBarChart(painter, designArea(), m_title, m_bars, m_emptyText);
}

bool TakingsChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const qsizetype index = barAt(help->pos());
        // The column is passed so the tip goes away once the pointer leaves that bar.
        if (index >= 0)
            QToolTip::showText(help->globalPos(), m_tips.at(index), this, barColumn(index));
        else
            QToolTip::hideText();
        // Handled either way, so QWidget's own tooltip never shows over the chart.
        return true;
    }
    return QWidget::event(event);
}

} // namespace brisella
