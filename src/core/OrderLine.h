#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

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

QString BuildOrderLine(QStringView quantity, QStringView name, QStringView amount);

// The amount of a line as built: the last 15 characters, trimmed, parsed.
std::optional<double> OrderLineAmount(QStringView line);
// The amount of a stored line whose trailing blanks may be gone: 15 characters from position 59.
std::optional<double> StoredOrderLineAmount(QStringView line);

// Quantity and name without the separator and the amount: Left(line, 54), trimmed.
QString OrderLineQuantityAndName(QStringView line);

// Where the total takes each line's amount from.
enum class AmountColumn {
    LastCharacters, // lines as built on the order screen
    FromPosition59, // trimmed lines read back from an archive file
};

// Money text of the sum of the amounts; "0,00" for no lines or when any amount does not parse.
QString OrderTotalText(const QStringList& lines, AmountColumn column = AmountColumn::LastCharacters);

} // namespace brisella
