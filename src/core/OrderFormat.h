#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include "core/Money.h"

#include <optional>

// The text forms of an order as the archive files and the order screen hold them: the
// fixed-width order line and the date and time of the order's header. Every other part of
// the program takes an order apart through Order and OrderLine, which read these texts here.
//
// An order line: quantity (4), course name (50), "  € ", amount (15): 73 characters.
namespace brisella {

inline constexpr qsizetype kOrderQuantityWidth = 4;
inline constexpr qsizetype kOrderNameWidth = 50;
inline constexpr qsizetype kOrderAmountWidth = 15;
inline constexpr qsizetype kOrderLineLength = 73;
// Where the amount starts in a line, 1-based.
inline constexpr qsizetype kOrderAmountPosition = 59;
// The separator's 0-based place in a line as written.
inline constexpr qsizetype kOrderSeparatorIndex = kOrderQuantityWidth + kOrderNameWidth;

// The header of an order as its texts: the order screen's fields, the archive file name.
struct OrderHeader
{
    QString table; // free text, at most 50 characters
    QString date;  // "dd/mm/yyyy"
    QString time;  // "hh:mm:ss"
};

// The header texts of an order of that table at that moment.
OrderHeader orderHeaderAt(const QString &table, const QDateTime &moment);
// The moment the header's date and time texts give; invalid when they are not a date and a
// time as the order screen writes them.
QDateTime orderHeaderMoment(const OrderHeader &header);

// The line of that quantity, name and amount, each fitted to its field.
QString writeOrderLine(QStringView quantity, QStringView name, QStringView amount);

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

// The quantity field read as a decimal integer with an optional sign; nothing for any other text.
std::optional<qint64> readLineQuantity(QStringView text);

// The same readings of a text held as Windows-1252 bytes (see splitOrderLine below).
LineAmount readLineAmount(QByteArrayView windows1252Text);
std::optional<qint64> readLineQuantity(QByteArrayView windows1252Text);

// The fields of a line as shown or as stored. Readers get stored lines trimmed, so a line
// whose quantity field is empty has lost its four leading blanks: the fields are found from
// the separator "  € " wherever it stands at or before its own place. A line without it is
// read by position. Views into the line, trimmed; nothing is allocated.
template <typename View>
struct BasicOrderLineFields
{
    View quantity;
    View name;
    View amount;
    // Where the amount field starts and ends in the line, before trimming.
    qsizetype amountStart = 0;
    qsizetype amountEnd = 0;
    qsizetype separator = -1; // the separator's index, -1 when the line has none
};
using OrderLineFields = BasicOrderLineFields<QStringView>;
OrderLineFields splitOrderLine(QStringView line);

// The same fields of a line held as the Windows-1252 bytes of an archive file, as a pass over
// many orders reads them without decoding the whole file: every byte is one character of the
// code page, so the fields are the decoded line's, byte for character. The one rule for both.
using Windows1252OrderLineFields = BasicOrderLineFields<QByteArrayView>;
Windows1252OrderLineFields splitOrderLine(QByteArrayView windows1252Line);

// Where a total takes each line's amount from.
enum class AmountColumn {
    LastCharacters, // lines as written on the order screen: the last 15 characters
    FromPosition59, // trimmed lines read back from an archive file: 15 characters from position 59
};
// That column of the line, untrimmed: the start and the end of the slice.
struct LineSlice
{
    qsizetype start = 0;
    qsizetype end = 0;
};
LineSlice amountColumnSlice(QStringView line, AmountColumn column);

// Quantity and name without the separator and the amount, as the kitchen is told of a dish:
// the first 54 characters, trimmed.
QStringView quantityAndNameField(QStringView line);

// The quantity field of a kitchen note, and where the note's text stands.
inline constexpr QStringView kKitchenNoteMark = QStringView(u">");
// The text of a note line, trimmed: the mark alone in the quantity field at the start of the
// line, the separator in its place, a text in the name field and an amount of zero. Nothing
// for any other line.
std::optional<QStringView> kitchenNoteField(QStringView line);

} // namespace brisella
