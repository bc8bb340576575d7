#include "core/OrderLine.h"

#include "core/ListFile.h"
#include "core/TextHelpers.h"

namespace brisella {

QString buildOrderLine(QStringView quantity, QStringView name, QStringView amount)
{
    return FitField(quantity, kOrderQuantityWidth) + FitField(name, kOrderNameWidth) + kPriceSeparator.toString()
           + FitField(amount, kOrderAmountWidth);
}

std::optional<Money> orderLineAmount(QStringView line)
{
    return Money::fromText(trimBlanksView(RightView(line, kOrderAmountWidth)));
}

std::optional<Money> storedOrderLineAmount(QStringView line)
{
    return Money::fromText(trimBlanksView(MidView(line, kOrderAmountPosition, kOrderAmountWidth)));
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
        const std::optional<Money> amount =
            column == AmountColumn::LastCharacters ? orderLineAmount(line) : storedOrderLineAmount(line);
        const std::optional<Money> next = amount ? sum.plus(*amount) : std::nullopt;
        if (!next)
            return {std::nullopt, row};
        sum = *next;
    }
    return {sum, -1};
}

QString orderTotalText(const QStringList &lines, AmountColumn column)
{
    return computeOrderTotal(lines, column).text();
}

QString unreadableAmountMessage(qsizetype row, QStringView line)
{
    const QString named = orderLineQuantityAndName(line).simplified();
    return QStringLiteral("Attenzione: la voce n. %1 della comanda (%2) non ha un importo valido, quindi il totale "
                          "non può essere calcolato.")
        .arg(QString::number(row + 1), named.isEmpty() ? QStringLiteral("riga vuota") : named);
}

} // namespace brisella
