#pragma once

#include "screens/widgets/EntryField.h"

namespace brisella {

// The unit-price field of the price lists: right-aligned, at most 12 characters, "0,00" to
// start with. Only the digits and the comma can be typed (the numeric keypad's decimal key
// types the comma, whatever the keyboard layout); Backspace, Delete and the left and right
// arrows edit; Enter emits enterPressed and moves on to the control set with setNextOnEnter,
// if any; every other key, shortcuts such as paste included, does
// nothing. Whatever else arrives (a paste through the context menu) is put right when the
// focus leaves: the field then holds the price in money-text form, "0,00" when it is empty
// or not a number. Reached by a click as by Tab, the field selects its whole text, so
// the price typed replaces "0,00" instead of standing in front of it ("50,00" would be
// no number and become a free dish).
class PriceField : public EntryField
{
    Q_OBJECT
public:
    static constexpr int kMaxTypedLength = 12;
    inline static const QString kZeroPrice = QStringLiteral("0,00");

    PriceField(const QString &objectName, QWidget *parent);

    // The text the field holds once the focus has left it.
    static QString exitText(QStringView text);

    // What leaving the field does; runs on every focus loss except to a context menu.
    void applyExitRule();

Q_SIGNALS:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_selectOnRelease = false;
};

} // namespace brisella
