#pragma once

#include "core/Takings.h"
#include "screens/art/ChartArt.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace brisella {

// The takings of the period as bars: per hour when the period is one day (from the first
// hour with an order to the last), per day otherwise, over an axis of values in euros. Each
// bar carries its amount in euros and cents above it;
// the pointer resting on a bar shows the exact figure with the hour or the day and its
// orders. Drawn in design pixels like the program's pictures, so it grows with the window.
class TakingsChart : public QWidget
{
    Q_OBJECT
public:
    explicit TakingsChart(QWidget *parent);

    void setSummary(const TakingsSummary &summary);
    // No bars, only the words in the middle (while the period is read, after a cancelled
    // reading), under the title of the period's chart.
    void showMessage(const QString &text, const TakingsPeriod &period);

    QString title() const { return m_title; }
    qsizetype barCount() const { return m_bars.size(); }
    const art::ChartBar &bar(qsizetype index) const { return m_bars.at(index); }
    // What the pointer's tip says over the bar.
    QString barTip(qsizetype index) const { return m_tips.at(index); }
    // The bar under the point, in the widget's pixels, or -1.
    qsizetype barAt(QPoint position) const;
    // The bar's column in the widget's pixels, for pointing at it.
    QRect barColumn(qsizetype index) const;
    // The values on the axis and the labels drawn under the bars, in design pixels.
    QList<art::ChartTick> axisTicks() const;
    QList<art::ChartLabel> labels() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRectF designArea() const;

    QString m_title;
    QString m_emptyText;
    QList<art::ChartBar> m_bars;
    QStringList m_tips;
};

} // namespace brisella
