/*
 * Converts an order's lines to their texts and back, one text per line, keeping list order;
 * Order::lineTexts hands its lines to orderLineTexts.
 */
#include "core/Order.h"

namespace brisella {

QStringList Order::lineTexts() const
{
    return orderLineTexts(lines);
}

QStringList orderLineTexts(const OrderLines &lines)
{
    QStringList texts;
    texts.reserve(lines.size());
    for (const OrderLine &line : lines)
        texts.append(line.text());
    return texts;
}

OrderLines orderLinesOf(const QStringList &texts)
{
    OrderLines lines;
    lines.reserve(texts.size());
    for (const QString &text : texts)
        lines.append(OrderLine(text));
    return lines;
}

} // namespace brisella
