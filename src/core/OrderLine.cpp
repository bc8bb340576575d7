#include "core/OrderLine.h"

#include "core/ListFile.h"
#include "core/TextHelpers.h"

namespace brisella {

QString buildOrderLine(QStringView quantity, QStringView name, QStringView amount)
{
    return FitField(quantity, kOrderQuantityWidth) + FitField(name, kOrderNameWidth) + kPriceSeparator.toString()
           + FitField(amount, kOrderAmountWidth);
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

std::optional<Money> validAmount(QStringView text)
{
    LineAmount read = readLineAmount(text);
    return read.isValid() ? std::optional<Money>(read.amount) : std::nullopt;
}

} // namespace

LineAmount readLineAmount(QStringView text)
{
    const QStringView trimmed = trimBlanksView(text);
    const qsizetype n = trimmed.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (trimmed[i] == u'+' || trimmed[i] == u'-'))
        negative = trimmed[i++] == u'-';
    const qsizetype wholeStart = i;
    while (i < n && isDigit(trimmed[i]))
        ++i;
    const QStringView whole = trimmed.sliced(wholeStart, i - wholeStart);
    QStringView fraction;
    const bool hasComma = i < n && trimmed[i] == u',';
    if (hasComma) {
        const qsizetype fractionStart = ++i;
        while (i < n && isDigit(trimmed[i]))
            ++i;
        fraction = trimmed.sliced(fractionStart, i - fractionStart);
    }
    if (i != n || (whole.isEmpty() && !hasComma))
        return {};
    for (qsizetype k = 4; k < fraction.size(); ++k) {
        if (fraction[k] != u'0')
            return {LineAmountStatus::TooManyDecimals, {}, 0};
    }
    // The whole part is measured before it is computed, so that no number of digits can
    // overflow.
    qsizetype firstSignificant = 0;
    while (firstSignificant < whole.size() && whole[firstSignificant] == u'0')
        ++firstSignificant;
    constexpr qsizetype kLimitDigits = 10; // kMaxLineAmountEuro has ten
    if (whole.size() - firstSignificant > kLimitDigits)
        return {LineAmountStatus::TooLarge, {}, 0};
    qint64 units = 0;
    for (qsizetype k = firstSignificant; k < whole.size(); ++k)
        units = units * 10 + (whole[k].unicode() - u'0');
    for (qsizetype k = 0; k < 4; ++k)
        units = units * 10 + (k < fraction.size() ? fraction[k].unicode() - u'0' : 0);
    if (units > kMaxLineAmountEuro * 10'000)
        return {LineAmountStatus::TooLarge, {}, 0};
    const std::optional<Money> amount = Money::fromText(trimmed);
    if (!amount)
        return {};
    return {LineAmountStatus::Valid, *amount, negative ? -units : units};
}

std::optional<Money> orderLineAmount(QStringView line)
{
    return validAmount(RightView(line, kOrderAmountWidth));
}

std::optional<Money> storedOrderLineAmount(QStringView line)
{
    return validAmount(MidView(line, kOrderAmountPosition, kOrderAmountWidth));
}

QString orderLineQuantityAndName(QStringView line)
{
    return trimBlanksView(LeftView(line, kOrderQuantityWidth + kOrderNameWidth)).toString();
}

QString OrderTotal::text() const
{
    return sum ? sum->text() : QStringLiteral("0,00");
}

OrderTotal computeOrderTotal(const QStringList &lines, AmountColumn column)
{
    // Exact decimal sums: ten lines of 0,10 are 1,00 and a discount of -2,00 three times is
    // -6,00, with no binary noise to hide.
    Money sum;
    for (qsizetype row = 0; row < lines.size(); ++row) {
        const QString &line = lines[row];
        const LineAmount amount = readLineAmount(column == AmountColumn::LastCharacters
                                                     ? RightView(line, kOrderAmountWidth)
                                                     : MidView(line, kOrderAmountPosition, kOrderAmountWidth));
        if (!amount.isValid())
            return {std::nullopt, row, amount.status};
        // Lines within the rule cannot make a sum that overflows; a sum that did would be no total.
        const std::optional<Money> next = sum.plus(amount.amount);
        if (!next)
            return {std::nullopt, row, LineAmountStatus::TooLarge};
        sum = *next;
    }
    return {sum, -1, LineAmountStatus::Valid};
}

QString orderTotalText(const QStringList &lines, AmountColumn column)
{
    return computeOrderTotal(lines, column).text();
}

QString unreadableAmountMessage(qsizetype row, QStringView line, LineAmountStatus status)
{
    const QString named = orderLineQuantityAndName(line).simplified();
    QString fault = QStringLiteral("non ha un importo valido");
    if (status == LineAmountStatus::TooManyDecimals)
        fault = QStringLiteral("ha un importo con più di quattro decimali");
    else if (status == LineAmountStatus::TooLarge)
        fault = QStringLiteral("ha un importo oltre il massimo di una voce (%1,00)").arg(kMaxLineAmountEuro);
    return QStringLiteral("Attenzione: la voce n. %1 della comanda (%2) %3, quindi il totale non può essere calcolato.")
        .arg(QString::number(row + 1), named.isEmpty() ? QStringLiteral("riga vuota") : named, fault);
}

} // namespace brisella
