/*
 * Reads an order line once: splitOrderLine gives its fields, which are kept as offsets into the
 * line's own text, readLineQuantity and readLineAmount give its numbers, and kitchenNoteField
 * decides whether it is a note. Totals take each line's amount through amountIn and
 * sumLineAmounts, and unreadableAmountMessage words the first line that fails.
 */
#include "core/OrderLine.h"

#include "core/TextHelpers.h"

namespace brisella {

OrderLine::OrderLine(QString text) : m_text(std::move(text))
{
    // An empty text is split no further, so every piece stays empty and the amount keeps its
    // NotMoney default.
    if (m_text.isEmpty()) {
        m_kind = OrderLineKind::Blank;
        return;
    }
    const OrderLineFields fields = splitOrderLine(m_text);
    m_quantity = pieceOf(fields.quantity);
    m_name = pieceOf(fields.name);
    m_amountText = pieceOf(fields.amount);
    m_amountStart = fields.amountStart;
    m_amountEnd = fields.amountEnd;
    m_quantityValue = readLineQuantity(fields.quantity);
    m_amount = readLineAmount(fields.amount);
    // Only a line that starts with the mark can be a note: the others are spared the look.
    if (m_text.startsWith(kKitchenNoteMark)) {
        // A line that starts with the mark but breaks the note rule stays a Dish.
        if (const std::optional<QStringView> note = kitchenNoteField(m_text)) {
            m_kind = OrderLineKind::KitchenNote;
            m_note = pieceOf(*note);
        }
    }
}

OrderLine OrderLine::dish(QStringView quantity, QStringView name, QStringView amount)
{
    return OrderLine(writeOrderLine(quantity, name, amount));
}

OrderLine::Piece OrderLine::pieceOf(QStringView field) const
{
    // The fields are views into the text itself: their place is all there is to keep.
    const qsizetype start = field.isEmpty() ? 0 : field.data() - m_text.constData();
    return Piece{static_cast<qint32>(start), static_cast<qint32>(field.size())};
}

LineAmount OrderLine::amountIn(AmountColumn column) const
{
    const LineSlice slice = amountColumnSlice(m_text, column);
    // On a 73-character written line, both columns cover characters 58 to 73, the same span the
    // split found, so the stored reading is returned. Any other slice is read afresh.
    if (m_kind != OrderLineKind::Blank && slice.start == m_amountStart && slice.end == m_amountEnd)
        return m_amount;
    return readLineAmount(QStringView(m_text).sliced(slice.start, slice.end - slice.start));
}

QString OrderTotal::text() const
{
    return sum ? sum->text() : QStringLiteral("0,00");
}

OrderTotal computeOrderTotal(const OrderLines &lines, AmountColumn column)
{
    return sumLineAmounts(lines.size(), [&lines, column](qsizetype row) { return lines[row].amountIn(column); });
}

QString unreadableAmountMessage(qsizetype row, const OrderLine &line, LineAmountStatus status)
{
    // The row is shown counted from 1, and simplified() folds the padding of the fixed-width name
    // into single blanks.
    const QString named = line.quantityAndName().toString().simplified();
    QString fault = QStringLiteral("non ha un importo valido");
    if (status == LineAmountStatus::TooManyDecimals)
        fault = QStringLiteral("ha un importo con più di quattro decimali");
    else if (status == LineAmountStatus::TooLarge)
        fault = QStringLiteral("ha un importo oltre il massimo di una voce (%1,00)").arg(kMaxLineAmountEuro);
    return QStringLiteral("Attenzione: la voce n. %1 della comanda (%2) %3, quindi il totale non può essere calcolato.")
        .arg(QString::number(row + 1), named.isEmpty() ? QStringLiteral("riga vuota") : named, fault);
}

} // namespace brisella
