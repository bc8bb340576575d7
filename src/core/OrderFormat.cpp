#include "core/OrderFormat.h"

#include "core/Conventions.h"
#include "core/ListFile.h"
#include "core/TextHelpers.h"

#include <algorithm>

namespace brisella {

OrderHeader orderHeaderAt(const QString &table, const QDateTime &moment)
{
    return OrderHeader{table, formatOrderDate(moment.date()), formatOrderTime(moment.time())};
}

QDateTime orderHeaderMoment(const OrderHeader &header)
{
    // The wall-clock date and time as written, held without a time zone, so that no change of
    // the clocks can move them.
    return QDateTime(QDate::fromString(header.date, QStringLiteral("dd/MM/yyyy")),
                     QTime::fromString(header.time, QStringLiteral("HH:mm:ss")), Qt::UTC);
}

QString writeOrderLine(QStringView quantity, QStringView name, QStringView amount)
{
    return FitField(quantity, kOrderQuantityWidth) + FitField(name, kOrderNameWidth) + kPriceSeparator.toString()
           + FitField(amount, kOrderAmountWidth);
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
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

std::optional<qint64> readLineQuantity(QStringView text)
{
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        i = 1;
    if (i == text.size())
        return std::nullopt;
    for (qsizetype k = i; k < text.size(); ++k) {
        if (!isDigit(text[k]))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

namespace {

// Where a piece cut from the line stands in it. Positions and widths count characters, as
// every reader of the line always has: a character outside the basic plane is one, though it
// takes two places of the text.
LineSlice sliceOf(QStringView line, QStringView piece)
{
    const qsizetype start = piece.isEmpty() && piece.data() == nullptr ? line.size() : piece.data() - line.data();
    return {start, start + piece.size()};
}

// count characters from the 1-based position, as MidView cuts them.
LineSlice sliceFrom(QStringView line, qsizetype position, qsizetype count)
{
    return sliceOf(line, MidView(line, position, count));
}

QStringView trimmedSlice(QStringView line, LineSlice slice)
{
    return trimBlanksView(line.sliced(slice.start, slice.end - slice.start));
}

} // namespace

OrderLineFields splitOrderLine(QStringView line)
{
    OrderLineFields fields;
    LineSlice quantity;
    LineSlice name;
    LineSlice amount;
    const qsizetype separator = line.lastIndexOf(kPriceSeparator, std::min(kOrderSeparatorIndex, line.size()));
    if (separator >= 0) {
        // Each blank trimmed from the start moved the separator one place to the left: the
        // first kOrderQuantityWidth of them were the blanks of an empty quantity.
        const qsizetype shift = kOrderSeparatorIndex - separator;
        const qsizetype quantityWidth = std::max<qsizetype>(0, kOrderQuantityWidth - shift);
        quantity = {0, quantityWidth};
        name = {quantityWidth, separator};
        amount = sliceFrom(line, separator + kPriceSeparator.size() + 1, kOrderAmountWidth);
        fields.separator = separator;
    } else if (line.startsWith(kPriceSeparator.sliced(2))) {
        // Neither quantity nor name: the trimming took the separator's two blanks as well.
        amount = sliceFrom(line, kPriceSeparator.size() - 1, kOrderAmountWidth);
    } else {
        // Not in the layout of an order line: read where the order viewer reads.
        quantity = sliceFrom(line, 1, kOrderQuantityWidth);
        name = sliceFrom(line, kOrderQuantityWidth + 1, kOrderNameWidth);
        amount = sliceFrom(line, kOrderAmountPosition, kOrderAmountWidth);
    }
    fields.quantity = trimmedSlice(line, quantity);
    fields.name = trimmedSlice(line, name);
    fields.amount = trimmedSlice(line, amount);
    fields.amountStart = amount.start;
    fields.amountEnd = amount.end;
    return fields;
}

LineSlice amountColumnSlice(QStringView line, AmountColumn column)
{
    if (column == AmountColumn::LastCharacters)
        return sliceOf(line, RightView(line, kOrderAmountWidth));
    return sliceFrom(line, kOrderAmountPosition, kOrderAmountWidth);
}

QStringView quantityAndNameField(QStringView line)
{
    return trimBlanksView(LeftView(line, kOrderQuantityWidth + kOrderNameWidth));
}

std::optional<QStringView> kitchenNoteField(QStringView line)
{
    if (!line.startsWith(kKitchenNoteMark) || trimBlanksView(LeftView(line, kOrderQuantityWidth)) != kKitchenNoteMark)
        return std::nullopt;
    if (MidView(line, kOrderSeparatorIndex + 1, kPriceSeparator.size()) != kPriceSeparator)
        return std::nullopt;
    const LineAmount amount = readLineAmount(MidView(line, kOrderAmountPosition, kOrderAmountWidth));
    if (!amount.isValid() || amount.tenThousandths != 0)
        return std::nullopt;
    const QStringView text = trimBlanksView(MidView(line, kOrderQuantityWidth + 1, kOrderNameWidth));
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace brisella
