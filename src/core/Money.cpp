#include "core/Money.h"

#include "core/TextHelpers.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

namespace brisella {

namespace {

__extension__ typedef __int128 Units;

// Far above any sum of stored amounts, and far enough below the type's end that a sum of
// two amounts never overflows before it is checked.
constexpr Units kUnitsLimit = [] {
    Units limit = 1;
    for (int i = 0; i < 37; ++i)
        limit *= 10;
    return limit;
}();

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Moves i past the leading spaces and an optional sign; true when the sign is a minus.
bool skipBlanksAndSign(QStringView text, qsizetype &i)
{
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        return text[i++] == u'-';
    return false;
}

// Writes an exact magnitude, given as the digits of its whole part and of its fraction, as
// money text: rounded half away from zero at the fourth decimal (the fifth decimal decides),
// at least two decimals and no trailing zero beyond them.
QString writeRounded(bool negative, std::string whole, std::string_view fraction)
{
    std::string decimals(fraction.substr(0, 4));
    decimals.resize(4, '0');
    if (fraction.size() > 4 && fraction[4] >= '5') {
        int i = 3;
        while (i >= 0 && decimals[static_cast<std::size_t>(i)] == '9')
            decimals[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++decimals[static_cast<std::size_t>(i)];
        } else {
            auto j = static_cast<qsizetype>(whole.size()) - 1;
            while (j >= 0 && whole[static_cast<std::size_t>(j)] == '9')
                whole[static_cast<std::size_t>(j--)] = '0';
            if (j >= 0)
                ++whole[static_cast<std::size_t>(j)];
            else
                whole.insert(whole.begin(), '1');
        }
    }
    const std::size_t firstSignificant = whole.find_first_not_of('0');
    whole.erase(0, firstSignificant == std::string::npos ? whole.size() : firstSignificant);
    if (whole.empty())
        whole.push_back('0'); // not whole = "0": GCC 12 at -O3 then warns of a memcpy overlap that cannot happen
    while (decimals.size() > 2 && decimals.back() == '0')
        decimals.pop_back();
    const bool zero = whole == "0" && decimals.find_first_not_of('0') == std::string::npos;

    std::string out;
    out.reserve(whole.size() + decimals.size() + 2);
    if (negative && !zero)
        out.push_back('-');
    out += whole;
    out.push_back(',');
    out += decimals;
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

// Money text of an amount in ten-thousandths: its decimals are exact, so nothing rounds.
QString tenThousandthsText(qint64 amount)
{
    const quint64 magnitude = amount < 0 ? 0 - static_cast<quint64>(amount) : static_cast<quint64>(amount);
    const auto perEuro = static_cast<quint64>(Money::kTenThousandthsPerEuro);
    QString decimals = QStringLiteral("%1").arg(magnitude % perEuro, 4, 10, QLatin1Char('0'));
    while (decimals.size() > 2 && decimals.endsWith(u'0'))
        decimals.chop(1);
    return (amount < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / perEuro) + u',' + decimals;
}

// The decimal digits of a non-negative number.
std::string digitsOf(Units value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

// The rounded quotient of two non-negative numbers, half away from zero.
Units roundedQuotient(Units numerator, Units denominator)
{
    const Units quotient = numerator / denominator;
    return 2 * (numerator % denominator) >= denominator ? quotient + 1 : quotient;
}

constexpr Units kUnitsPerCent = [] {
    Units units = 1;
    for (int i = 0; i < Money::kKeptDecimals - 2; ++i)
        units *= 10;
    return units;
}();

} // namespace

std::optional<Money> Money::fromText(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const bool negative = skipBlanksAndSign(text, i);
    const qsizetype mantissaStart = i;
    std::string whole;
    while (i < n && isDigit(text[i])) {
        if (!whole.empty() || text[i] != u'0')
            whole.push_back(static_cast<char>(text[i].unicode()));
        ++i;
    }
    std::string fraction;
    if (i < n && text[i] == u',') {
        ++i;
        while (i < n && isDigit(text[i]))
            fraction.push_back(static_cast<char>(text[i++].unicode()));
    }
    if (i == mantissaStart)
        return std::nullopt;
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n || whole.size() > static_cast<std::size_t>(kMaxWholeDigits))
        return std::nullopt;

    Units units = 0;
    for (char d : whole)
        units = units * 10 + (d - '0');
    for (std::size_t k = 0; k < static_cast<std::size_t>(kKeptDecimals); ++k)
        units = units * 10 + (k < fraction.size() ? fraction[k] - '0' : 0);
    return Money(negative ? -units : units);
}

std::optional<Money> Money::plus(const Money &other) const
{
    const Units sum = m_units + other.m_units;
    if (sum >= kUnitsLimit || sum <= -kUnitsLimit)
        return std::nullopt;
    return Money(sum);
}

std::optional<Money> Money::times(qint64 factor) const
{
    Units product = 0;
    if (__builtin_mul_overflow(m_units, static_cast<Units>(factor), &product) || product >= kUnitsLimit
        || product <= -kUnitsLimit)
        return std::nullopt;
    return Money(product);
}

QString Money::text() const
{
    // Every stored line amount and every sum of them is a whole number of ten-thousandths
    // well within 64 bits: those are written from the integer directly, as a year of
    // takings writes one per line.
    if (const std::optional<qint64> small = tenThousandths())
        return tenThousandthsText(*small);

    Units magnitude = m_units < 0 ? -m_units : m_units;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    const auto kept = static_cast<std::size_t>(kKeptDecimals);
    if (digits.size() <= kept)
        digits.insert(0, kept + 1 - digits.size(), '0');
    const std::size_t point = digits.size() - kept;
    return writeRounded(m_units < 0, digits.substr(0, point), std::string_view(digits).substr(point));
}

std::optional<qint64> Money::tenThousandths() const
{
    constexpr Units kSmallLimit = Units(std::numeric_limits<qint64>::max()) * kUnitsPerTenThousandth;
    if (m_units % kUnitsPerTenThousandth != 0 || m_units > kSmallLimit || m_units < -kSmallLimit)
        return std::nullopt;
    return static_cast<qint64>(m_units / kUnitsPerTenThousandth);
}

Money Money::roundedToCents() const
{
    const Units magnitude = m_units < 0 ? -m_units : m_units;
    const Units units = roundedQuotient(magnitude, kUnitsPerCent) * kUnitsPerCent;
    return Money(m_units < 0 ? -units : units);
}

Money Money::averageOver(qint64 count) const
{
    if (count <= 0)
        return Money();
    // In cents: |amount| / (count x one cent), the remainder deciding the rounding exactly,
    // the sign put back afterwards.
    const Units magnitude = m_units < 0 ? -m_units : m_units;
    const Units units = roundedQuotient(magnitude, static_cast<Units>(count) * kUnitsPerCent) * kUnitsPerCent;
    return Money(m_units < 0 ? -units : units);
}

QString Money::shareText(const Money &whole) const
{
    if (whole.m_units <= 0)
        return {};
    // Tenths of a percent, part x 1000 / whole, by long division: the whole part of the
    // quotient, three more digits, and one step more for the rounding, so that no product
    // can overflow however far the part exceeds the whole.
    const Units magnitude = m_units < 0 ? -m_units : m_units;
    std::string tenths = digitsOf(magnitude / whole.m_units);
    Units rest = magnitude % whole.m_units;
    for (int i = 0; i < 3; ++i) {
        rest *= 10;
        tenths.push_back(static_cast<char>('0' + static_cast<int>(rest / whole.m_units)));
        rest %= whole.m_units;
    }
    if (2 * rest >= whole.m_units) {
        auto i = static_cast<qsizetype>(tenths.size()) - 1;
        while (i >= 0 && tenths[static_cast<std::size_t>(i)] == '9')
            tenths[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0)
            ++tenths[static_cast<std::size_t>(i)];
        else
            tenths.insert(tenths.begin(), '1');
    }
    const std::size_t firstSignificant = std::min(tenths.find_first_not_of('0'), tenths.size() - 2);
    tenths.erase(0, firstSignificant);
    const bool negative = m_units < 0 && tenths.find_first_not_of('0') != std::string::npos;
    const std::size_t point = tenths.size() - 1;
    QString text;
    text.reserve(static_cast<qsizetype>(tenths.size()) + 2);
    if (negative)
        text.append(u'-');
    text.append(QLatin1StringView(tenths.data(), static_cast<qsizetype>(point)));
    text.append(u',');
    text.append(QLatin1Char(tenths[point]));
    return text;
}

double Money::approximateEuros() const
{
    // A whole number of ten-thousandths is divided as such, so that a bar of a stored amount
    // is the same double wherever it is drawn from.
    if (const std::optional<qint64> small = tenThousandths())
        return static_cast<double>(*small) / static_cast<double>(kTenThousandthsPerEuro);
    return static_cast<double>(m_units) / 1e14;
}

std::optional<QString> roundedMoneyText(QStringView text)
{
    // The one number reader decides what is a number; what it accepts is then read again
    // digit by digit, so that nothing passes through a binary fraction.
    if (!ParseNumber(text))
        return std::nullopt;

    const qsizetype n = text.size();
    qsizetype i = 0;
    const bool negative = skipBlanksAndSign(text, i);
    std::string digits;
    long long point = 0; // how many of the digits stand before the decimal point
    while (i < n && isDigit(text[i])) {
        digits.push_back(static_cast<char>(text[i++].unicode()));
        ++point;
    }
    if (i < n && text[i] == u',') {
        ++i;
        while (i < n && isDigit(text[i]))
            digits.push_back(static_cast<char>(text[i++].unicode()));
    }
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negativeExponent = text[i] == u'-';
            ++i;
        }
        long long exponent = 0;
        while (i < n && isDigit(text[i])) {
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        point += negativeExponent ? -exponent : exponent;
    }

    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos)
        return writeRounded(false, std::string(), std::string_view());
    digits.erase(0, firstSignificant);
    point -= static_cast<long long>(firstSignificant);
    // The number reader refuses whatever lies beyond the range of a double, so the whole
    // part has a few hundred digits at most.
    if (point > 400)
        return std::nullopt;

    const auto length = static_cast<long long>(digits.size());
    std::string whole;
    if (point > 0) {
        whole = digits.substr(0, static_cast<std::size_t>(std::min(point, length)));
        if (point > length)
            whole.append(static_cast<std::size_t>(point - length), '0');
    }
    std::string fraction(5, '0');
    for (long long k = 0; k < 5; ++k) {
        const long long at = point + k;
        if (at >= 0 && at < length)
            fraction[static_cast<std::size_t>(k)] = digits[static_cast<std::size_t>(at)];
    }
    return writeRounded(negative, std::move(whole), fraction);
}

bool moneyTextFits(QStringView text, qsizetype width)
{
    const QStringView trimmed = trimBlanksView(text);
    const std::optional<Money> whole = Money::fromText(trimmed);
    const std::optional<Money> cut = Money::fromText(LeftView(trimmed, width));
    return whole && cut && *whole == *cut;
}

} // namespace brisella
