#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

// Amounts of money held exactly. A price list, an order line and a total are decimal texts;
// reading them into binary fractions and back drifts (3 x -2,00 became -5,9999) and loses
// the digits of a large amount, so every sum and product of money is done on exact decimal
// numbers and rounded once, when it is written.
namespace brisella {

class Money
{
public:
    // The finest step an amount keeps: a 15-character line amount can carry fourteen decimals,
    // so a sum or a product of stored amounts is exact before its one rounding.
    static constexpr int kKeptDecimals = 14;
    // The longest whole part read from a text: far beyond any field, yet sums of millions of
    // lines still cannot overflow.
    static constexpr int kMaxWholeDigits = 22;

    // The finest step of a stored line amount, which has at most four decimals.
    static constexpr int kTenThousandthsPerEuro = 10'000;

    constexpr Money() = default;

    // An amount given in ten-thousandths of a euro, as the order lines' reader counts them.
    static constexpr Money fromTenThousandths(qint64 tenThousandths)
    {
        return Money(static_cast<Units>(tenThousandths) * kUnitsPerTenThousandth);
    }

    // Reads a stored price or amount: [spaces][sign][digits][,digits][spaces], with at least a
    // digit or the comma (a lone comma is 0). No exponent, point, thousands separator or
    // currency sign. Decimals beyond the fourteenth, which no field can hold, are dropped:
    // rounding them first could carry into the fifth decimal and change the money text.
    static std::optional<Money> fromText(QStringView text);

    // Empty when the result would be too large to hold.
    std::optional<Money> plus(const Money &other) const;
    std::optional<Money> times(qint64 factor) const;

    // The amount in ten-thousandths of a euro; empty when it has a finer part or is beyond 64 bits.
    std::optional<qint64> tenThousandths() const;

    // Sums and differences without a check, for sums whose bound the caller holds (the takings
    // bound the magnitudes of what they add far below the limit).
    Money operator+(const Money &other) const { return Money(m_units + other.m_units); }
    Money operator-() const { return Money(-m_units); }
    Money &operator+=(const Money &other)
    {
        m_units += other.m_units;
        return *this;
    }

    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }
    Money magnitude() const { return m_units < 0 ? Money(-m_units) : *this; }

    // Rounded to the cent half away from zero from the exact amount (10,005 gives 10,01,
    // -10,005 gives -10,01), so that a sum is rounded once and never built from rounded parts.
    Money roundedToCents() const;
    // The money text of the amount rounded to the cent, as screens and printouts show a
    // figure; a negative amount that rounds to nothing is no discount: "0,00", never "-0,00".
    QString centsText() const { return roundedToCents().text(); }
    // The amount shared among count parts (the average ticket of count orders), rounded to the
    // cent half away from zero from the exact quotient; 0 when there is no part.
    Money averageOver(qint64 count) const;
    // This amount's share of the whole as a percentage with one decimal ("12,5"), rounded half
    // away from zero; empty when the whole is not positive, where a share means nothing.
    QString shareText(const Money &whole) const;
    // The amount in euros as a binary fraction: for drawing a bar, never for a sum or a text.
    double approximateEuros() const;

    // Money text: plain digits (never an exponent), decimal comma, no thousands separator,
    // two to four decimals, rounded half away from zero at the fourth, so 1,00005 gives
    // 1,0001 and -1,00005 gives -1,0001. A minus sign only for an amount that does not
    // round to zero.
    QString text() const;

    bool operator==(const Money &) const = default;
    std::strong_ordering operator<=>(const Money &) const = default;

private:
    __extension__ typedef __int128 Units;
    static constexpr Units kUnitsPerTenThousandth = 10'000'000'000; // 10^(kKeptDecimals - 4)

    explicit constexpr Money(Units units) : m_units(units) {}

    Units m_units = 0; // in 10^-14 euro
};

// A number text in the form ParseNumber reads, exponent included, written exactly as money
// text (rounded as Money::text, in plain digits however large). Empty where ParseNumber fails.
std::optional<QString> roundedMoneyText(QStringView numberText);

// True when the money text, trimmed and cut to width characters as a fixed-width field cuts
// it, still reads back as the same amount: the field keeps it whole, in plain digits.
// "123456789012,00" fits 12 characters; "1000000000000,00" and a text that is not money do not.
bool moneyTextFits(QStringView text, qsizetype width);

} // namespace brisella
