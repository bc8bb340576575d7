#pragma once

#include "look/Look.h"
#include "look/Scale.h"

#include <QColor>
#include <QWidget>

namespace brisella {

// A plain painted rectangle: a vertical gradient (or one colour), optional rounded corners
// and border. Backgrounds, bands and the white panels behind tiles are all this.
class GradientPanel : public QWidget
{
    Q_OBJECT
public:
    GradientPanel(const QString &objectName, QColor top, QColor bottom, QWidget *parent);

    // The corners' radius, in design pixels.
    void setRadius(qreal radius);
    void setBorder(QColor colour, qreal width = 1.0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_top;
    QColor m_bottom;
    QColor m_border;
    qreal m_borderWidth = 0.0;
    qreal m_radius = 0.0;
};

// A card: a panel of one colour (white unless said) with rounded corners, framed by the
// program's panel border unless another is given.
GradientPanel *makeCard(const QString &objectName, QWidget *parent, qreal radius = look::kPanelRadius,
                        QColor fill = Qt::white, QColor border = look::panelBorder(), qreal borderWidth = 1.0);

} // namespace brisella
