#include "screens/widgets/PriceField.h"

#include "core/TextHelpers.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace brisella {

PriceField::PriceField(const QString &objectName, QWidget *parent)
    : EntryField(objectName, kMaxTypedLength, parent, Overflow::Refuse)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(kZeroPrice);
}

QString PriceField::exitText(QStringView text)
{
    // NormaliseMoneyText already gives "0,00" for a text that is not a number; a blank
    // text, which it would only extend, is a zero price here.
    if (trimBlanksView(text).isEmpty())
        return kZeroPrice;
    return NormaliseMoneyText(text);
}

void PriceField::applyExitRule()
{
    replaceText(exitText(text()));
}

void PriceField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Q_EMIT enterPressed();
    if (moveOnEnter(event))
        return;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    // The numeric keypad's decimal key gives a point or a comma depending on the keyboard
    // layout; owners type prices on the keypad, so in a price it is always the decimal comma.
    if (event->modifiers().testFlag(Qt::KeypadModifier)
        && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma)) {
        QKeyEvent comma(event->type(), Qt::Key_Comma, event->modifiers(), QStringLiteral(","), event->isAutoRepeat(),
                        static_cast<quint16>(event->count()));
        QLineEdit::keyPressEvent(&comma);
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && (typed.front() == u',' || (typed.front() >= u'0' && typed.front() <= u'9'))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Taken and dropped, so that neither the field nor the window does anything with it.
    event->accept();
}

void PriceField::focusInEvent(QFocusEvent *event)
{
    EntryField::focusInEvent(event);
    // The press that gave the focus places the cursor after this; the release selects,
    // unless the user dragged a selection of their own.
    m_selectOnRelease = event->reason() == Qt::MouseFocusReason;
}

void PriceField::mouseReleaseEvent(QMouseEvent *event)
{
    EntryField::mouseReleaseEvent(event);
    if (m_selectOnRelease && !hasSelectedText())
        selectAll();
    m_selectOnRelease = false;
}

void PriceField::focusOutEvent(QFocusEvent *event)
{
    // A context menu takes the focus only for a moment: normalising then would put "0,00"
    // in front of the text about to be pasted.
    if (event->reason() != Qt::PopupFocusReason)
        applyExitRule();
    EntryField::focusOutEvent(event);
}

} // namespace brisella
