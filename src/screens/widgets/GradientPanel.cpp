/*
 * Paints a widget as a rounded rectangle filled with a vertical gradient running from the top
 * colour to the bottom colour, with an optional outline. makeCard builds a flat card by passing
 * the same colour for both ends. setRadius and setBorder store their values and call update, so
 * each change shows at the next paint.
 */
#include "screens/widgets/GradientPanel.h"

#include "look/Scale.h"

#include <QLinearGradient>
#include <QPainter>

namespace brisella {

GradientPanel::GradientPanel(const QString &objectName, QColor top, QColor bottom, QWidget *parent)
    : QWidget(parent), m_top(top), m_bottom(bottom)
{
    setObjectName(objectName);
    // The corners outside the rounded rectangle are left unpainted, so the parent must show
    // through them.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

GradientPanel *makeCard(const QString &objectName, QWidget *parent, qreal radius, QColor fill, QColor border,
                        qreal borderWidth)
{
    auto *card = new GradientPanel(objectName, fill, fill, parent);
    card->setRadius(radius);
    card->setBorder(border, borderWidth);
    return card;
}

void GradientPanel::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void GradientPanel::setBorder(QColor colour, qreal width)
{
    m_border = colour;
    m_borderWidth = width;
    update();
}

void GradientPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the rectangle is inset by half the border width. For
    // example, a 2-pixel border insets it by 1, which keeps the whole stroke inside the widget.
    const qreal inset = m_borderWidth / 2.0;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, m_top);
    gradient.setColorAt(1.0, m_bottom);
    painter.setBrush(gradient);
    // A border width of zero draws no outline at all, only the fill.
    if (m_borderWidth > 0.0)
        painter.setPen(QPen(m_border, m_borderWidth));
    else
        painter.setPen(Qt::NoPen);
    // The corners are rounded in design pixels, so they keep their look at every scale.
    const qreal radius = m_radius * look::scaleOf(this);
    painter.drawRoundedRect(area, radius, radius);
}

} // namespace brisella
