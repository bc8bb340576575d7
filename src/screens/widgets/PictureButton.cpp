/*
 * A clickable picture whose painting function draws in design pixels. The button paints hover and
 * press shading and a dotted keyboard-focus mark over it. The enter, leave and focus handlers set
 * the hover and keyboard-focus flags and schedule a repaint, and paintEvent reads those flags. The
 * size hint comes from the design size and is raised to the touch target when the button is one.
 * setPartOf turns a button into one more click area for another button.
 */
#include "screens/widgets/PictureButton.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/widgets/AccessibleContainer.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>

namespace brisella {

PictureButton::PictureButton(const QString &objectName, const QString &accessibleName, Painter painter, QWidget *parent)
    : QAbstractButton(parent), m_painter(std::move(painter))
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setCursor(Qt::PointingHandCursor);
    // Reachable with Tab for keyboard users, but a click never steals the focus from a field.
    setFocusPolicy(Qt::TabFocus);
    look::setTouchTarget(this, look::TouchRule::ByHint);
}

void PictureButton::setPartOf(PictureButton *command)
{
    // The part leaves focus and the accessible tree to the command, and its clicked signal calls
    // the command's click, so the command emits clicked as if it had been pressed itself.
    setFocusPolicy(Qt::NoFocus);
    AccessibleContainer::hidePart(this);
    connect(this, &PictureButton::clicked, command, &PictureButton::click);
}

void PictureButton::setDesignSize(QSizeF designSize)
{
    // A fixed size is wrapped in a function that returns it, like a measured one.
    m_designSize = look::MeasuredSize([designSize] { return designSize; });
    updateGeometry();
}

void PictureButton::setDesignSize(const look::MeasuredSize &designSize)
{
    m_designSize = designSize;
    updateGeometry();
}

QSize PictureButton::sizeHint() const
{
    const qreal scale = look::scaleOf(this);
    // Rounded up so the picture's words are never cut by a fraction of a pixel.
    QSize hint(qCeil(m_designSize.value().width() * scale), qCeil(m_designSize.value().height() * scale));
    if (look::isTouchTarget(this)) {
        const int touch = look::touchTarget(this);
        // Each side is raised separately: with a touch target of 44, a 30 by 30 hint becomes 44 by
        // 44 and an 80 by 30 hint becomes 80 by 44.
        hint = hint.expandedTo(QSize(touch, touch));
    }
    return hint;
}

QSize PictureButton::minimumSizeHint() const
{
    return sizeHint();
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PictureButton::focusInEvent(QFocusEvent *event)
{
    // Only Tab and Backtab count; a focus given by a window or any other reason leaves the mark
    // off.
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent *event)
{
    m_keyboardFocus = false;
    QAbstractButton::focusOutEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area = QRectF(rect());
    if (m_painter) {
        // Saving and restoring the painter keeps the overlays below in widget pixels rather than
        // scaled ones.
        painter.save();
        const qreal scale = look::scaleOf(this);
        painter.scale(scale, scale);
        m_painter(painter, QRectF(0, 0, width() / scale, height() / scale));
        painter.restore();
    }
    // A press darkens and a hover lightens with a translucent fill; when both apply, the press
    // wins.
    if (isDown() || m_hovered) {
        QPainterPath shape;
        shape.addRoundedRect(area.adjusted(1, 1, -1, -1), 6, 6);
        painter.fillPath(shape, isDown() ? QColor(0, 0, 0, 40) : QColor(255, 255, 255, 45));
    }
    // hasFocus alone would also mark a focus that did not come from the keyboard.
    if (hasFocus() && m_keyboardFocus) {
        painter.setPen(QPen(look::linkOrange(), 2.0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(2, 2, -2, -2), 6, 6);
    }
}

} // namespace brisella
