/*
 * Paints a decorative picture through a stored painting function, in design pixels scaled to the
 * window. Its size hint comes from a design size that is measured only when it is needed. Both
 * setters replace that size and call updateGeometry, so layouts ask for sizeHint again.
 */
#include "screens/widgets/PaintedPicture.h"

#include "look/Scale.h"

#include <QPainter>

namespace brisella {

PaintedPicture::PaintedPicture(const QString &objectName, const QString &accessibleName, Painter painter,
                               QWidget *parent)
    : QWidget(parent), m_painter(std::move(painter))
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void PaintedPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // With no painting function, nothing is drawn.
    if (m_painter) {
        const qreal scale = look::scaleOf(this);
        painter.scale(scale, scale);
        // Dividing by the scale gives the area in design pixels: a 200 by 100 widget at scale 2
        // paints into a 100 by 50 design area.
        m_painter(painter, QRectF(0, 0, width() / scale, height() / scale));
    }
}

void PaintedPicture::setDesignSize(QSizeF designSize)
{
    // A fixed size is wrapped in a function that returns it, so both setters store the same kind
    // of value.
    m_designSize = look::MeasuredSize([designSize] { return designSize; });
    updateGeometry();
}

void PaintedPicture::setDesignSize(const look::MeasuredSize &designSize)
{
    m_designSize = designSize;
    updateGeometry();
}

QSize PaintedPicture::sizeHint() const
{
    const qreal scale = look::scaleOf(this);
    // Rounding up means a fraction of a pixel never clips the words: 50.2 becomes 51.
    return {qCeil(m_designSize.value().width() * scale), qCeil(m_designSize.value().height() * scale)};
}

QSize PaintedPicture::minimumSizeHint() const
{
    // The minimum equals the hint, so a layout never squeezes the picture below its design size.
    return sizeHint();
}

} // namespace brisella
