#include "core/OrderFormat.h"

#include "core/Conventions.h"
#include "core/LineSplitter.h"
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

// Where a piece cut from the line stands in it. Positions and widths count characters, as
// every reader of the line always has: a character outside the basic plane is one, though it
// takes two places of the text.
LineSlice sliceOf(QStringView line, QStringView piece)
{
    const qsizetype start = piece.isEmpty() && piece.data() == nullptr ? line.size() : piece.data() - line.data();
    return {start, start + piece.size()};
}

// The two forms a line is read in: as text, and as the Windows-1252 bytes an archive file
// stores it in, read straight from the file for a pass over many orders. In the code page
// every byte is one character, so positions and widths, which count characters, are byte
// places; the rule below is written once for both.
struct TextLine
{
    using View = QStringView;
    static char16_t at(View text, qsizetype i) { return text[i].unicode(); }
    static View trim(View text) { return trimBlanksView(text); }
    static View separator() { return kPriceSeparator; }
    // count characters from the 1-based position, as MidView cuts them.
    static LineSlice from(View line, qsizetype position, qsizetype count)
    {
        return sliceOf(line, MidView(line, position, count));
    }
};

struct Windows1252Line
{
    using View = QByteArrayView;
    static char16_t at(View bytes, qsizetype i) { return static_cast<unsigned char>(bytes[i]); }
    static View trim(View bytes) { return detail::trimWindows1252Blanks(bytes); }
    static View separator() { return QByteArrayView("  \x80 ", 4); }
    static LineSlice from(View line, qsizetype position, qsizetype count)
    {
        const qsizetype start = std::max<qsizetype>(position, 1) - 1;
        if (start >= line.size())
            return {line.size(), line.size()};
        return {start, std::min(start + count, line.size())};
    }
};

constexpr bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

template <typename Line>
LineAmount readLineAmountIn(typename Line::View text)
{
    const typename Line::View trimmed = Line::trim(text);
    const qsizetype n = trimmed.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (Line::at(trimmed, i) == u'+' || Line::at(trimmed, i) == u'-'))
        negative = Line::at(trimmed, i++) == u'-';
    const qsizetype wholeStart = i;
    while (i < n && isDigit(Line::at(trimmed, i)))
        ++i;
    const qsizetype wholeEnd = i;
    qsizetype fractionStart = i;
    qsizetype fractionEnd = i;
    const bool hasComma = i < n && Line::at(trimmed, i) == u',';
    if (hasComma) {
        fractionStart = ++i;
        while (i < n && isDigit(Line::at(trimmed, i)))
            ++i;
        fractionEnd = i;
    }
    if (i != n || (wholeStart == wholeEnd && !hasComma))
        return {};
    for (qsizetype k = fractionStart + 4; k < fractionEnd; ++k) {
        if (Line::at(trimmed, k) != u'0')
            return {LineAmountStatus::TooManyDecimals, {}, 0};
    }
    // The whole part is measured before it is computed, so that no number of digits can
    // overflow.
    qsizetype firstSignificant = wholeStart;
    while (firstSignificant < wholeEnd && Line::at(trimmed, firstSignificant) == u'0')
        ++firstSignificant;
    constexpr qsizetype kLimitDigits = 10; // kMaxLineAmountEuro has ten
    if (wholeEnd - firstSignificant > kLimitDigits)
        return {LineAmountStatus::TooLarge, {}, 0};
    qint64 units = 0;
    for (qsizetype k = firstSignificant; k < wholeEnd; ++k)
        units = units * 10 + (Line::at(trimmed, k) - u'0');
    for (qsizetype k = fractionStart; k < fractionStart + 4; ++k)
        units = units * 10 + (k < fractionEnd ? Line::at(trimmed, k) - u'0' : 0);
    if (units > kMaxLineAmountEuro * 10'000)
        return {LineAmountStatus::TooLarge, {}, 0};
    // Within the rule the amount is a whole number of ten-thousandths, which is exactly what
    // Money::fromText reads from the same text: no second reading is needed.
    const qint64 signedUnits = negative ? -units : units;
    return {LineAmountStatus::Valid, Money::fromTenThousandths(signedUnits), signedUnits};
}

template <typename Line>
std::optional<qint64> readLineQuantityIn(typename Line::View text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    const bool negative = n > 0 && Line::at(text, 0) == u'-';
    if (n > 0 && (negative || Line::at(text, 0) == u'+'))
        i = 1;
    if (i == n)
        return std::nullopt;
    // The magnitude up to 2^63, which only a negative number may reach.
    constexpr quint64 kLimit = quint64(1) << 63;
    quint64 magnitude = 0;
    for (; i < n; ++i) {
        const char16_t c = Line::at(text, i);
        if (!isDigit(c))
            return std::nullopt;
        const quint64 digit = c - u'0';
        if (magnitude > (kLimit - digit) / 10)
            return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative)
        return magnitude < kLimit ? std::optional<qint64>(static_cast<qint64>(magnitude)) : std::nullopt;
    return static_cast<qint64>(0 - magnitude);
}

// The last place at or before last where the needle starts, as QStringView::lastIndexOf
// finds it; -1 when there is none.
template <typename Line>
qsizetype lastIndexBefore(typename Line::View line, typename Line::View needle, qsizetype last)
{
    for (qsizetype at = std::min(last, line.size() - needle.size()); at >= 0; --at) {
        if (Line::at(line, at) == Line::at(needle, 0) && line.sliced(at, needle.size()) == needle)
            return at;
    }
    return -1;
}

template <typename Line>
BasicOrderLineFields<typename Line::View> splitOrderLineIn(typename Line::View line)
{
    using View = typename Line::View;
    BasicOrderLineFields<View> fields;
    LineSlice quantity;
    LineSlice name;
    LineSlice amount;
    const View separatorText = Line::separator();
    const qsizetype separator = lastIndexBefore<Line>(line, separatorText, kOrderSeparatorIndex);
    if (separator >= 0) {
        // Each blank trimmed from the start moved the separator one place to the left: the
        // first kOrderQuantityWidth of them were the blanks of an empty quantity.
        const qsizetype shift = kOrderSeparatorIndex - separator;
        const qsizetype quantityWidth = std::max<qsizetype>(0, kOrderQuantityWidth - shift);
        quantity = {0, quantityWidth};
        name = {quantityWidth, separator};
        amount = Line::from(line, separator + separatorText.size() + 1, kOrderAmountWidth);
        fields.separator = separator;
    } else if (line.startsWith(separatorText.sliced(2))) {
        // Neither quantity nor name: the trimming took the separator's two blanks as well.
        amount = Line::from(line, separatorText.size() - 1, kOrderAmountWidth);
    } else {
        // Not in the layout of an order line: read where the order viewer reads.
        quantity = Line::from(line, 1, kOrderQuantityWidth);
        name = Line::from(line, kOrderQuantityWidth + 1, kOrderNameWidth);
        amount = Line::from(line, kOrderAmountPosition, kOrderAmountWidth);
    }
    const auto trimmed = [&line](LineSlice slice) {
        return Line::trim(line.sliced(slice.start, slice.end - slice.start));
    };
    fields.quantity = trimmed(quantity);
    fields.name = trimmed(name);
    fields.amount = trimmed(amount);
    fields.amountStart = amount.start;
    fields.amountEnd = amount.end;
    return fields;
}

} // namespace

LineAmount readLineAmount(QStringView text)
{
    return readLineAmountIn<TextLine>(text);
}

LineAmount readLineAmount(QByteArrayView windows1252Text)
{
    return readLineAmountIn<Windows1252Line>(windows1252Text);
}

std::optional<qint64> readLineQuantity(QStringView text)
{
    return readLineQuantityIn<TextLine>(text);
}

std::optional<qint64> readLineQuantity(QByteArrayView windows1252Text)
{
    return readLineQuantityIn<Windows1252Line>(windows1252Text);
}

OrderLineFields splitOrderLine(QStringView line)
{
    return splitOrderLineIn<TextLine>(line);
}

Windows1252OrderLineFields splitOrderLine(QByteArrayView windows1252Line)
{
    return splitOrderLineIn<Windows1252Line>(windows1252Line);
}

LineSlice amountColumnSlice(QStringView line, AmountColumn column)
{
    if (column == AmountColumn::LastCharacters)
        return sliceOf(line, RightView(line, kOrderAmountWidth));
    return TextLine::from(line, kOrderAmountPosition, kOrderAmountWidth);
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
