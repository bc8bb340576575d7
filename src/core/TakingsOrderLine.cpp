#include "core/TakingsOrderLine.h"

#include "core/ListFile.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace brisella {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

TakingsAmountRead readTakingsAmount(QStringView text)
{
    // The one rule of a line amount, which the order screen, the viewer and the pick screens
    // keep too: what they write and total, the takings count.
    const LineAmount read = readLineAmount(text);
    switch (read.status) {
    case LineAmountStatus::Valid:
        return {AmountRead::Read, read.amount};
    case LineAmountStatus::TooManyDecimals:
        return {AmountRead::TooManyDecimals, {}};
    case LineAmountStatus::TooLarge:
        return {AmountRead::TooLarge, {}};
    case LineAmountStatus::NotMoney:
        break;
    }
    return {AmountRead::NotMoney, {}};
}

// ---- Order lines ------------------------------------------------------------------------

namespace {

// The separator's 0-based place in a line as built.
constexpr qsizetype kSeparatorIndex = kOrderQuantityWidth + kOrderNameWidth;

std::optional<qint64> readQuantity(QStringView text)
{
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        i = 1;
    if (i == text.size())
        return std::nullopt;
    for (qsizetype k = i; k < text.size(); ++k) {
        if (!isAsciiDigit(text[k]))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

ArchivedOrderLine parseArchivedOrderLine(QStringView line)
{
    QStringView quantity;
    QStringView name;
    QStringView amount;
    const qsizetype separator = line.lastIndexOf(kPriceSeparator, std::min(kSeparatorIndex, line.size()));
    if (separator >= 0) {
        // Each blank trimmed from the start moved the separator one place to the left: the
        // first kOrderQuantityWidth of them were the blanks of an empty quantity.
        const qsizetype shift = kSeparatorIndex - separator;
        const qsizetype quantityWidth = std::max<qsizetype>(0, kOrderQuantityWidth - shift);
        quantity = line.first(quantityWidth);
        name = line.sliced(quantityWidth, separator - quantityWidth);
        amount = MidView(line, separator + kPriceSeparator.size() + 1, kOrderAmountWidth);
    } else if (line.startsWith(kPriceSeparator.sliced(2))) {
        // Neither quantity nor name: the trimming took the separator's two blanks as well.
        amount = MidView(line, kPriceSeparator.size() - 1, kOrderAmountWidth);
    } else {
        // Not in the layout of an order line: read where the order viewer reads.
        quantity = LeftView(line, kOrderQuantityWidth);
        name = MidView(line, kOrderQuantityWidth + 1, kOrderNameWidth);
        amount = MidView(line, kOrderAmountPosition, kOrderAmountWidth);
    }
    ArchivedOrderLine parsed;
    parsed.quantityText = trimBlanksView(quantity).toString();
    parsed.quantity = readQuantity(parsed.quantityText);
    parsed.name = trimBlanksView(name).toString();
    parsed.amountText = trimBlanksView(amount).toString();
    parsed.amount = readTakingsAmount(parsed.amountText);
    return parsed;
}

} // namespace brisella
