#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "core/Money.h"

#include <optional>

// An order line: quantity (4), course name (50), "  € ", amount (15): 73 characters.
namespace brisella {

inline constexpr qsizetype kOrderQuantityWidth = 4;
inline constexpr qsizetype kOrderNameWidth = 50;
inline constexpr qsizetype kOrderAmountWidth = 15;
inline constexpr qsizetype kOrderLineLength = 73;
// Where the amount starts in a line, 1-based.
inline constexpr qsizetype kOrderAmountPosition = 59;

// The header of an order as the order screen holds it.
struct OrderHeader
{
    QString table; // free text, at most 50 characters
    QString date;  // "dd/mm/yyyy"
    QString time;  // "hh:mm:ss"
};

QString buildOrderLine(QStringView quantity, QStringView name, QStringView amount);

// The amount of a line as built: the last 15 characters, trimmed, read as money. An
// exponent is not money: an amount once written as "1,001001001001E15" and cut by its field
// must not read back as 1,001.
std::optional<Money> orderLineAmount(QStringView line);
// The amount of a stored line whose trailing blanks may be gone: 15 characters from position 59.
std::optional<Money> storedOrderLineAmount(QStringView line);

// Quantity and name without the separator and the amount: Left(line, 54), trimmed.
QString orderLineQuantityAndName(QStringView line);

// Where the total takes each line's amount from.
enum class AmountColumn {
    LastCharacters, // lines as built on the order screen
    FromPosition59, // trimmed lines read back from an archive file
};

// The exact sum of the amounts of an order, or the first line whose amount cannot be read.
struct OrderTotal
{
    std::optional<Money> sum;     // empty when a line cannot be read
    qsizetype unreadableRow = -1; // that line, 0-based

    // Money text of the sum; "0,00" when there is none.
    QString text() const;
};

OrderTotal computeOrderTotal(const QStringList &lines, AmountColumn column = AmountColumn::LastCharacters);

// Money text of the sum of the amounts; "0,00" for no lines or when any amount does not parse.
QString orderTotalText(const QStringList &lines, AmountColumn column = AmountColumn::LastCharacters);

// The warning for a total that cannot be computed, naming the line (its 0-based row and its
// text) whose amount cannot be read.
QString unreadableAmountMessage(qsizetype row, QStringView line);

} // namespace brisella
