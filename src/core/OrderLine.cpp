#include "OrderLine.h"

#include "ListFile.h"
#include "TextHelpers.h"

namespace brisella {

QString BuildOrderLine(QStringView quantity, QStringView name, QStringView amount)
{
    return FitField(quantity, kOrderQuantityWidth) + FitField(name, kOrderNameWidth) + kPriceSeparator.toString()
        + FitField(amount, kOrderAmountWidth);
}

std::optional<double> OrderLineAmount(QStringView line)
{
    return ParseNumber(TrimBlanksView(RightView(line, kOrderAmountWidth)));
}

std::optional<double> StoredOrderLineAmount(QStringView line)
{
    return ParseNumber(TrimBlanksView(MidView(line, kOrderAmountPosition, kOrderAmountWidth)));
}

QString OrderLineQuantityAndName(QStringView line)
{
    return TrimBlanksView(LeftView(line, kOrderQuantityWidth + kOrderNameWidth)).toString();
}

QString OrderTotalText(const QStringList& lines, AmountColumn column)
{
    double sum = 0.0;
    for (const QString& line : lines) {
        const std::optional<double> amount =
            column == AmountColumn::LastCharacters ? OrderLineAmount(line) : StoredOrderLineAmount(line);
        if (!amount)
            return QStringLiteral("0,00");
        sum += *amount;
    }
    return NormaliseMoneyText(FormatNumber(sum));
}

} // namespace brisella
