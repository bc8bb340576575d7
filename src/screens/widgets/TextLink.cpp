/*
 * A label that acts as a link: underlined, with a hand cursor and Tab focus. It emits clicked on a
 * left press released inside it, or on Return, Enter or Space. setPressedLook switches its style
 * role between pressed and rest. attachIcon lets a separate button drive the same look and the
 * same click. While the link has the focus its text is bold.
 */
#include "screens/widgets/TextLink.h"

#include "look/Look.h"
#include "look/Scale.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace brisella {

TextLink::TextLink(const QString &objectName, const QString &text, const QFont &font, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(objectName);
    setAccessibleName(text);
    QFont underlined = font;
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setTextFormat(Qt::PlainText);
    // A link is a command: a finger must be able to hit it, its words centred in its height.
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    look::setTouchTarget(this);
    applyLook();
}

void TextLink::attachIcon(QAbstractButton *icon)
{
    // A press and release on the icon show on the link. The icon's click goes through activate, so
    // clicked is emitted once and the look returns to rest.
    connect(icon, &QAbstractButton::pressed, this, [this] { setPressedLook(true); });
    connect(icon, &QAbstractButton::released, this, [this] { setPressedLook(false); });
    connect(icon, &QAbstractButton::clicked, this, [this] { activate(); });
}

void TextLink::setPressedLook(bool pressed)
{
    m_pressedLook = pressed;
    applyLook();
}

void TextLink::applyLook()
{
    look::setRole(this, m_pressedLook ? look::Role::LinkPressed : look::Role::Link);
}

void TextLink::activate()
{
    // The action always starts with the link at rest, whatever happened to the mouse.
    setPressedLook(false);
    Q_EMIT clicked();
}

void TextLink::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_mouseDown = true;
        setPressedLook(true);
    }
    // Every press is accepted, so it is not passed on to the parent.
    event->accept();
}

void TextLink::mouseReleaseEvent(QMouseEvent *event)
{
    // Releases of other buttons leave the link's state unchanged.
    if (event->button() != Qt::LeftButton)
        return;
    // Reading and clearing the flag in one step means only a release that follows a press on this
    // link can activate it.
    const bool wasDown = std::exchange(m_mouseDown, false);
    setPressedLook(false);
    // A release outside the link cancels the click, as on a button: the look returns to rest and
    // nothing is emitted.
    if (wasDown && rect().contains(event->position().toPoint()))
        activate();
    event->accept();
}

void TextLink::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate();
        return;
    default:
        // All other keys get the label's usual handling.
        QLabel::keyPressEvent(event);
    }
}

void TextLink::focusInEvent(QFocusEvent *event)
{
    // The copy keeps the underline, so only the weight changes.
    QFont f = font();
    f.setBold(true);
    setFont(f);
    QLabel::focusInEvent(event);
}

void TextLink::focusOutEvent(QFocusEvent *event)
{
    QFont f = font();
    f.setBold(false);
    setFont(f);
    QLabel::focusOutEvent(event);
}

} // namespace brisella
