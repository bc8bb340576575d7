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

// What a line amount may be. Every place that makes a line (the course pick screen), totals
// lines (the order screen, the order viewer) or counts them (the takings) keeps to this one
// rule, so that no till writes a line that another of its readers refuses.
//
// The amount is money text ([sign][digits][,digits], decimal comma, no exponent, point,
// thousands separator or currency sign; a lone comma is 0) with at most four decimals (zeros
// after the fourth change nothing) and at most kMaxLineAmountEuro either way. A billion euro
// is far beyond any real line, and keeps the sums of a year of lines exact in a 64-bit count
// of ten-thousandths.
inline constexpr qint64 kMaxLineAmountEuro = 1'000'000'000;

enum class LineAmountStatus {
    Valid,
    NotMoney,        // not the form above, or empty
    TooManyDecimals, // a digit other than 0 after the fourth decimal
    TooLarge,        // beyond kMaxLineAmountEuro either way
};

struct LineAmount
{
    LineAmountStatus status = LineAmountStatus::NotMoney;
    Money amount;              // when valid
    qint64 tenThousandths = 0; // the same amount in ten-thousandths of a euro, when valid

    bool isValid() const { return status == LineAmountStatus::Valid; }
};

// Reads the text, trimmed of blanks, by the rule above.
LineAmount readLineAmount(QStringView text);

// The amount of a line as built: the last 15 characters, trimmed, read by readLineAmount. An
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
    std::optional<Money> sum;                                    // empty when a line cannot be read
    qsizetype unreadableRow = -1;                                // that line, 0-based
    LineAmountStatus unreadableStatus = LineAmountStatus::Valid; // and why

    // Money text of the sum; "0,00" when there is none.
    QString text() const;
};

OrderTotal computeOrderTotal(const QStringList &lines, AmountColumn column = AmountColumn::LastCharacters);

// Money text of the sum of the amounts; "0,00" for no lines or when any amount does not parse.
QString orderTotalText(const QStringList &lines, AmountColumn column = AmountColumn::LastCharacters);

// The warning for a total that cannot be computed, naming the line (its 0-based row and its
// text) whose amount cannot be read, and why when it is money out of the rule.
QString unreadableAmountMessage(qsizetype row, QStringView line, LineAmountStatus status = LineAmountStatus::NotMoney);

} // namespace brisella
