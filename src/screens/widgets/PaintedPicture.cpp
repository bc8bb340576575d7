#include "screens/widgets/PaintedPicture.h"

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
    if (m_painter)
        m_painter(painter, QRectF(rect()));
}

} // namespace brisella
