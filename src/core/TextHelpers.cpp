/*
 * Cuts, measures and fits text by Unicode characters rather than UTF-16 units, and parses and
 * formats numbers with a decimal comma. The private helpers unitsAfter and unitsBeforeLast walk
 * surrogate pairs, so the 1-based Left, Right and Mid cuts and FitField never split a character;
 * each copying version returns the view its View counterpart gives. Counts and positions are
 * clamped to 0..65535 before use. ParseNumber rebuilds the text in C form for std::from_chars, and
 * FormatNumber rewrites std::to_chars' scientific form. NormaliseMoneyText leaves rounding to
 * roundedMoneyText and then pads the decimals.
 */
#include "core/TextHelpers.h"

#include "core/Money.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace brisella {

namespace {

// Upper bound for counts and positions: larger values act as 65535, negative ones as 0.
constexpr qsizetype kMaxCount = 65535;

qsizetype clampCount(qsizetype n)
{
    return n < 0 ? 0 : (n > kMaxCount ? kMaxCount : n);
}

// The space, every control character, and every other white space of Unicode (the
// no-break space, the wide spaces, the line and paragraph separators): a name made of
// no-break spaces looks blank and must count as blank.
bool isBlank(QChar c)
{
    const char16_t u = c.unicode();
    // Codes 0 to 32 are blank outright, and nothing else below 0x80 is, so QChar::isSpace is asked
    // only above ASCII: U+00A0 counts as blank, '~' does not.
    return u <= 32 || (u >= 0x80 && c.isSpace());
}

bool pairsWithNext(QStringView text, qsizetype i)
{
    // Holds only for a well-formed pair, so a lone high surrogate, or one at the very end, counts
    // as a single character.
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

// Where the text stands after `count` characters from `from`: a character beyond the
// Basic Multilingual Plane is two UTF-16 units but one character, so it is never cut in
// half and never takes two places of a field.
qsizetype unitsAfter(QStringView text, qsizetype from, qsizetype count)
{
    qsizetype i = from;
    const qsizetype n = text.size();
    for (; count > 0 && i < n; --count)
        i += pairsWithNext(text, i) ? 2 : 1;
    return i;
}

// Where the last `count` characters of the text begin.
qsizetype unitsBeforeLast(QStringView text, qsizetype count)
{
    qsizetype i = text.size();
    for (; count > 0 && i > 0; --count)
        i -= (i >= 2 && text[i - 1].isLowSurrogate() && text[i - 2].isHighSurrogate()) ? 2 : 1;
    return i;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QStringView trimBlanksView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QStringView LeftView(QStringView text, qsizetype count)
{
    return text.first(unitsAfter(text, 0, clampCount(count)));
}

QStringView RightView(QStringView text, qsizetype count)
{
    return text.sliced(unitsBeforeLast(text, clampCount(count)));
}

QStringView MidView(QStringView text, qsizetype position, qsizetype count)
{
    // Position p means skipping p-1 characters, with p of 0 or less taken as 1: Mid("abcdef", 3,
    // 2) skips 2, starts at unit 2 and gives "cd".
    const qsizetype start = unitsAfter(text, 0, std::max<qsizetype>(clampCount(position), 1) - 1);
    // A start at or past the end returns an empty view before any slicing.
    if (start >= text.size())
        return {};
    return text.sliced(start, unitsAfter(text, start, clampCount(count)) - start);
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    // Steps one or two units per character, so "😀" (2 units) counts 1.
    for (qsizetype i = 0; i < text.size(); i += pairsWithNext(text, i) ? 2 : 1)
        ++count;
    return count;
}

QString trimBlanks(QStringView text)
{
    return trimBlanksView(text).toString();
}

QString Left(QStringView text, qsizetype count)
{
    return LeftView(text, count).toString();
}

QString Right(QStringView text, qsizetype count)
{
    return RightView(text, count).toString();
}

QString Mid(QStringView text, qsizetype position, qsizetype count)
{
    return MidView(text, position, count).toString();
}

QString FitField(QStringView text, qsizetype width)
{
    const qsizetype w = std::max<qsizetype>(width, 0);
    // Trimming first means leading blanks never use up the width.
    const QStringView trimmed = trimBlanksView(text);
    qsizetype units = 0;
    qsizetype characters = 0;
    // "abc" at width 5 stops with 3 units and 3 characters, so two blanks are added; at width 2 it
    // stops at "ab" and adds none.
    for (; characters < w && units < trimmed.size(); ++characters)
        units += pairsWithNext(trimmed, units) ? 2 : 1;
    QString field;
    field.reserve(units + (w - characters));
    field.append(trimmed.first(units));
    field.append(QString(w - characters, u' '));
    return field;
}

QString offendingCharacters(QStringView text, bool (*offends)(char32_t))
{
    QString found;
    for (qsizetype i = 0; i < text.size();) {
        // Each character is tested by its code point, with a pair decoded to one char32_t and a
        // lone surrogate passed as its own unit value.
        const qsizetype units = pairsWithNext(text, i) ? 2 : 1;
        const QStringView character = text.sliced(i, units);
        const char32_t code = units == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        // A character already in found is skipped, which keeps the order of first appearance.
        if (offends(code) && !found.contains(character))
            found.append(character);
        i += units;
    }
    return found;
}

QString describeCharacters(QStringView characters)
{
    QString described;
    for (qsizetype i = 0; i < characters.size();) {
        const qsizetype units = pairsWithNext(characters, i) ? 2 : 1;
        const char32_t code =
            units == 2 ? QChar::surrogateToUcs4(characters[i], characters[i + 1]) : characters[i].unicode();
        const QChar::Category category = QChar::category(code);
        // Blanks, controls, format characters, unassigned codes, separators and combining marks
        // are shown by code; a combining mark written as itself would join the blank placed before
        // it.
        const bool unseen = code <= 32 || category == QChar::Other_Control || category == QChar::Other_Format
                            || category == QChar::Other_Surrogate || category == QChar::Other_NotAssigned
                            || category == QChar::Separator_Space || category == QChar::Separator_Line
                            || category == QChar::Separator_Paragraph || category == QChar::Mark_NonSpacing
                            || category == QChar::Mark_Enclosing;
        if (!described.isEmpty())
            described.append(u' ');
        if (unseen)
            described.append(QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QChar(u'0')).toUpper());
        else
            described.append(characters.sliced(i, units));
        i += units;
    }
    return described;
}

double RoundTo(double value, int decimals)
{
    // Scale is 10 to the power decimals; zero or negative decimals leave it at 1, rounding to
    // whole units.
    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i)
        scale *= 10.0L;
    // Half away from zero on the magnitude, so that a negative amount (a discount) rounds
    // as its positive counterpart does: -1,2345 stays -1,2345 instead of drifting to -1,2344.
    const long double scaled = std::fabs(static_cast<long double>(value)) * scale + 0.5L;
    // Adding 0.5 before truncating rounds halves up on the magnitude: 2,5 at no decimals gives
    // 3,0, and -2,5 gives -3,0.
    const long double rounded = std::trunc(scaled) / scale;
    // signbit also keeps the sign of a negative value that rounds to nothing: -0,001 at two
    // decimals gives -0,0.
    return static_cast<double>(std::signbit(value) ? -rounded : rounded);
}

std::optional<double> ParseNumber(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Only the ASCII space is skipped here, not tabs or other blanks.
    while (i < n && text[i] == u' ')
        ++i;

    std::string number;
    number.reserve(static_cast<std::size_t>(n - i) + 8);
    // A '+' is dropped rather than copied, since std::from_chars does not accept a leading plus.
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            number.push_back('-');
        ++i;
    }

    // Remember where the first significant digit stands relative to the decimal
    // point, to tell an overflow from an underflow when the conversion gives up.
    qsizetype mantissaChars = 0;
    qsizetype integerDigits = 0;
    qsizetype leadingFractionZeros = 0;
    bool seenNonZero = false;
    // Leading integer zeros are counted in mantissaChars but not copied, so "000" is still a
    // number; integerDigits counts only digits from the first non-zero one.
    while (i < n && isDigit(text[i])) {
        const char d = static_cast<char>(text[i].unicode());
        if (d != '0')
            seenNonZero = true;
        if (seenNonZero) {
            number.push_back(d);
            ++integerDigits;
        }
        ++mantissaChars;
        ++i;
    }
    // With no significant integer digit a single '0' is written, so ",5" becomes "0.5".
    if (integerDigits == 0)
        number.push_back('0');
    if (i < n && text[i] == u',') {
        ++mantissaChars;
        ++i;
        // The decimal comma becomes the '.' that std::from_chars reads.
        number.push_back('.');
        while (i < n && isDigit(text[i])) {
            const char d = static_cast<char>(text[i].unicode());
            if (!seenNonZero) {
                if (d == '0')
                    ++leadingFractionZeros;
                else
                    seenNonZero = true;
            }
            number.push_back(d);
            ++i;
        }
    }
    // Text with neither digits nor a comma, such as "", "+" or "E5", is rejected here. An 'E' with
    // no digits after it leaves the exponent at 0, so "1E" gives 1.
    if (mantissaChars == 0)
        return std::nullopt;

    long long exponent = 0;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negative = text[i] == u'-';
            ++i;
        }
        while (i < n && isDigit(text[i])) {
            // Saturate: an exponent this large is out of range either way.
            if (exponent < 100000000)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        if (negative)
            exponent = -exponent;
    }
    while (i < n && text[i] == u' ')
        ++i;
    // Anything other than spaces after the number rejects the whole text, as in "1,5 kg".
    if (i != n)
        return std::nullopt;

    if (exponent != 0) {
        number.push_back('e');
        number += std::to_string(exponent);
    }
    double value = 0.0;
    const char *first = number.data();
    const char *last = number.data() + number.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // A mantissa with no non-zero digit is zero whatever its exponent.
        if (!seenNonZero)
            return 0.0;
        // Decimal exponent of the leading significant digit decides the direction.
        const long long magnitude = (integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1)) + exponent;
        if (magnitude > 0)
            return std::nullopt;
        return number.front() == '-' ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString FormatNumber(double value)
{
    // NAN and INF are written as fixed words, which ParseNumber rejects when reading them back.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    // -0.0 compares equal to 0.0, so it is also written "0".
    if (value == 0.0)
        return QStringLiteral("0");

    // 15 significant digits in scientific form: "-d.dddddddddddddde+XX".
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific, 14);
    const std::string scientific(buffer.data(), result.ptr);
    const bool negative = scientific.front() == '-';
    const std::size_t ePos = scientific.find('e');
    std::string digits;
    for (std::size_t k = negative ? 1 : 0; k < ePos; ++k) {
        if (scientific[k] != '.')
            digits.push_back(scientific[k]);
    }
    // Trailing zeros are dropped, keeping at least one digit, so 0.1 leaves "1" with exponent -1.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int exponent = std::stoi(scientific.substr(ePos + 1));

    std::string out;
    if (negative)
        out.push_back('-');
    // Exponents from -5 to 14 are written as plain decimals, the rest in E form: 1.5e20 gives
    // "1,5E20" and 1e-6 gives "1E-6".
    if (exponent >= 15 || exponent < -5) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(',');
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out += std::to_string(exponent);
    } else if (exponent < 0) {
        // 0,00123 has exponent -3, so two zeros follow "0," and the result is "0,00123".
        out += "0,";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const auto intDigits = static_cast<std::size_t>(exponent) + 1;
        // 1200 has digits "12" and exponent 3, so four integer digits are needed and two zeros are
        // added; 12,5 has digits "125" and exponent 1, giving "12,5".
        if (digits.size() <= intDigits) {
            out += digits;
            out.append(intDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, intDigits);
            out.push_back(',');
            out.append(digits, intDigits, std::string::npos);
        }
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString NormaliseMoneyText(QStringView text)
{
    QString result = text.toString();
    // A blank text skips rounding: an empty one becomes ",00" below and then "0,00".
    if (!trimBlanks(result).isEmpty()) {
        // Read and rounded digit by digit rather than through a double, so that a large
        // price keeps all its digits and is never written with an exponent.
        const std::optional<QString> rounded = roundedMoneyText(result);
        // A text that roundedMoneyText cannot read becomes "0,00".
        if (!rounded)
            return QStringLiteral("0,00");
        result = *rounded;
    }
    if (!result.contains(u','))
        result += QStringLiteral(",00");
    if (trimBlanks(result) == QStringLiteral(","))
        result = QStringLiteral("0,00");
    if (result.startsWith(u','))
        result = QStringLiteral("0") + trimBlanks(result);
    // A trailing comma gains two zeros: "3," becomes "3,00".
    if (result.endsWith(u','))
        result = trimBlanks(result) + QStringLiteral("00");
    // A single decimal gains a second: "3,5" becomes "3,50".
    if (result.size() >= 2 && result[result.size() - 2] == u',' && isDigit(result.back()))
        result = trimBlanks(result) + QStringLiteral("0");
    return result;
}

} // namespace brisella
