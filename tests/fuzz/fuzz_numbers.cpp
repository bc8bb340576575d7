// Number texts with a decimal comma: parsing anything, writing any double, and putting
// prices, amounts and totals into money form, negative values included.
#include "FuzzInput.h"

#include "core/Money.h"
#include "core/TextHelpers.h"

#include <QRegularExpression>

#include <cmath>
#include <cstring>

using namespace brisella;
using brisella::fuzz::check;

namespace {

// The money form a plain decimal text must take, worked out digit by digit: rounded to
// four decimals, half away from zero, then two to four decimals. Nothing when the text
// is not plain (an exponent) or holds more digits than a double keeps exactly.
std::optional<QString> expectedMoney(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^ *([+-]?)([0-9]*)(?:,([0-9]*))? *$"));
    const QRegularExpressionMatch m = plain.match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && !text.contains(u',')))
        return std::nullopt;
    const bool negative = m.captured(1) == QStringLiteral("-");
    QString whole = m.captured(2);
    QString fraction = m.captured(3);
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    // Within what an amount holds exactly: 22 whole digits, 14 decimals.
    if (whole.size() > 22 || fraction.size() > 14)
        return std::nullopt;
    fraction = (fraction + QStringLiteral("00000")).left(5);
    // Rounding on the digits: the fifth decimal decides.
    QString digits = (whole.isEmpty() ? QStringLiteral("0") : whole) + fraction.left(4);
    if (fraction[4] >= u'5') {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits[i] == u'9') {
            digits[i] = u'0';
            --i;
        }
        if (i < 0)
            digits.prepend(u'1');
        else
            digits[i] = QChar(digits[i].unicode() + 1);
    }
    QString intPart = digits.left(digits.size() - 4);
    QString decimals = digits.right(4);
    while (intPart.size() > 1 && intPart.startsWith(u'0'))
        intPart.remove(0, 1);
    while (decimals.size() > 2 && decimals.endsWith(u'0'))
        decimals.chop(1);
    const bool zero = intPart == QStringLiteral("0") && decimals == QStringLiteral("00");
    return (negative && !zero ? QStringLiteral("-") : QString()) + intPart + u',' + decimals;
}

void checkText(const QString &text)
{
    const std::optional<double> parsed = ParseNumber(text);
    if (parsed)
        check(std::isfinite(*parsed), "a parsed number is finite", fuzz::shown(text));

    const QString money = NormaliseMoneyText(text);
    if (trimBlanks(text).isEmpty())
        return;
    if (!parsed) {
        check(money == QStringLiteral("0,00"), "a text that is no number is money 0,00", fuzz::shown(text));
        return;
    }
    static const QRegularExpression moneyForm(QStringLiteral("^-?[0-9]+,[0-9]{2,4}$"));
    check(moneyForm.match(money).hasMatch(), "money text has two to four decimals",
          fuzz::shown(text) + QStringLiteral(" -> ") + fuzz::shown(money));
    check(NormaliseMoneyText(money) == money, "money text stays as it is when normalised again",
          fuzz::shown(money) + QStringLiteral(" -> ") + fuzz::shown(NormaliseMoneyText(money)));
    const std::optional<double> back = ParseNumber(money);
    check(back && std::fabs(*back - *parsed) <= 0.00005 + std::fabs(*parsed) * 1e-12,
          "money text is the number rounded to four decimals",
          fuzz::shown(text) + QStringLiteral(" -> ") + fuzz::shown(money));
    if (const std::optional<QString> expected = expectedMoney(text)) {
        check(money == *expected, "money text rounds the decimal digits half away from zero",
              fuzz::shown(text) + QStringLiteral(" -> ") + fuzz::shown(money) + QStringLiteral(", expected ")
                  + fuzz::shown(*expected));
        const std::optional<Money> amount = Money::fromText(text);
        check(amount && amount->text() == money, "an amount read from a text is written as its money text",
              fuzz::shown(text));
    }
    // A minus sign changes nothing but the sign.
    const QString unsigned_ = trimBlanks(text).remove(QRegularExpression(QStringLiteral("^[+-]")));
    const QString positive = NormaliseMoneyText(unsigned_);
    const QString negative = NormaliseMoneyText(u'-' + unsigned_);
    check(negative == (positive == QStringLiteral("0,00") ? positive : u'-' + positive),
          "a negative amount rounds as its positive",
          fuzz::shown(positive) + QStringLiteral(" vs ") + fuzz::shown(negative));
}

void checkDouble(double value)
{
    // Fifteen digits of a number at the very top of the range round beyond it.
    if (!std::isfinite(value) || std::fabs(value) > 1e300)
        return;
    const QString text = FormatNumber(value);
    const std::optional<double> parsed = ParseNumber(text);
    check(parsed.has_value(), "a written number parses", fuzz::shown(text));
    check(FormatNumber(*parsed) == text, "a written number reads back to the same text",
          fuzz::shown(text) + QStringLiteral(" -> ") + fuzz::shown(FormatNumber(*parsed)));
    check(std::fabs(*parsed - value) <= std::fabs(value) * 1e-14, "a written number keeps 15 digits",
          fuzz::shown(text));
    if (value > 0)
        check(FormatNumber(-value) == u'-' + text, "a negative number is written as its positive with a minus",
              fuzz::shown(text));
    static const QRegularExpression written(QStringLiteral("^-?[0-9]+(,[0-9]*[1-9])?(E-?[0-9]+)?$"));
    check(written.match(text).hasMatch(), "a written number has no point and no trailing zeros", fuzz::shown(text));
}

// Sums and products of amounts are exact: the order of adding does not matter, and a
// quantity times a price is the price added that many times.
void checkArithmetic(const QString &a, const QString &b, const QString &c, std::uint8_t quantity)
{
    const std::optional<Money> x = Money::fromText(a), y = Money::fromText(b), z = Money::fromText(c);
    if (!x || !y || !z)
        return;
    const std::optional<Money> xy = x->plus(*y), yz = y->plus(*z);
    if (!xy || !yz)
        return;
    const std::optional<Money> left = xy->plus(*z), right = x->plus(*yz);
    check(left.has_value() == right.has_value() && (!left || *left == *right), "adding amounts is associative",
          fuzz::shown(a) + QStringLiteral(" + ") + fuzz::shown(b) + QStringLiteral(" + ") + fuzz::shown(c));
    check(y->plus(*x) == xy, "adding amounts is commutative");
    const qint64 times = quantity % 40;
    Money sum;
    for (qint64 i = 0; i < times; ++i) {
        const std::optional<Money> next = sum.plus(*x);
        if (!next)
            return;
        sum = *next;
    }
    const std::optional<Money> product = x->times(times);
    check(product && *product == sum, "a quantity times an amount is the amount added that many times",
          fuzz::shown(a) + QStringLiteral(" x ") + QString::number(times));
    const std::optional<Money> minus = x->times(-1);
    check(minus && minus->plus(*x) && minus->plus(*x)->isZero(), "an amount and its negative add to zero",
          fuzz::shown(a));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        checkDouble(value);
    }
    fuzz::Input input(data, size);
    QStringList texts;
    while (!input.atEnd())
        texts.append(input.text());
    for (const QString &text : texts)
        checkText(text);
    if (texts.size() >= 3)
        checkArithmetic(texts[0], texts[1], texts[2], size > 0 ? data[size - 1] : 0);
    return 0;
}
