#include "PriceField.h"

#include "TextHelpers.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace brisella {

PriceField::PriceField(const QString &objectName, QWidget *parent) : EntryField(objectName, kMaxTypedLength, parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(kZeroPrice);
}

QString PriceField::exitText(QStringView text)
{
    // NormaliseMoneyText already gives "0,00" for a text that is not a number; a blank
    // text, which it would only extend, is a zero price here.
    if (TrimBlanksView(text).isEmpty())
        return kZeroPrice;
    return NormaliseMoneyText(text);
}

void PriceField::applyExitRule()
{
    replaceText(exitText(text()));
}

void PriceField::keyPressEvent(QKeyEvent *event)
{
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
    const QString typed = event->text();
    if (typed.size() == 1 && (typed.front() == u',' || (typed.front() >= u'0' && typed.front() <= u'9'))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Taken and dropped, so that neither the field nor the window does anything with it.
    event->accept();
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
