#pragma once

#include "EntryField.h"

namespace brisella {

// The unit-price field of the price lists: right-aligned, at most 12 characters, "0,00" to
// start with. Only the digits and the comma can be typed (the numeric keypad's decimal key
// types the comma, whatever the keyboard layout); Backspace, Delete and the left and right
// arrows edit; Enter moves on; every other key, shortcuts such as paste included, does
// nothing. Whatever else arrives (a paste through the context menu) is put right when the
// focus leaves: the field then holds the price in money-text form, "0,00" when it is empty
// or not a number.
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

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace brisella
