#pragma once

#include "core/KitchenNotes.h"
#include "core/Money.h"

#include <QString>
#include <QStringView>

#include <optional>

// An order line of the archive as the takings count it: its amount read by the order lines'
// one rule, its quantity read as a number where it is one.
namespace brisella {

enum class AmountRead {
    Read,
    NotMoney,        // not [sign][digits][,digits], or empty
    TooManyDecimals, // a digit other than 0 after the fourth decimal
    TooLarge,        // beyond the one limit of an order line (kMaxLineAmountEuro) either way
};

struct TakingsAmountRead
{
    AmountRead status = AmountRead::NotMoney;
    Money amount;
};

// Reads a stored amount: [blanks][sign][digits][,digits][blanks] with a decimal comma, at
// least a digit or the comma (a lone comma is 0), as the order total reads it.
TakingsAmountRead readTakingsAmount(QStringView text);

// ---- Order lines ------------------------------------------------------------------------

// One stored order line taken apart. Readers get the lines trimmed, so a line whose
// quantity field is empty has lost its four leading blanks; the fields are found from the
// separator "  € " wherever it stands at or before its own place. A line without it is read
// by position, where the order viewer reads it.
struct ArchivedOrderLine
{
    QString quantityText;           // trimmed
    std::optional<qint64> quantity; // the quantity field read as a decimal integer
    QString name;                   // trimmed
    QString amountText;             // trimmed
    TakingsAmountRead amount;

    // A note for the kitchen (the note mark, or nothing, for quantity and an amount of 0).
    // Neither a dish nor a fault.
    bool isNote() const
    {
        return (quantityText.isEmpty() || quantityText == kKitchenNoteMark) && amount.status == AmountRead::Read
               && amount.amount.isZero();
    }
};

ArchivedOrderLine parseArchivedOrderLine(QStringView line);

} // namespace brisella
