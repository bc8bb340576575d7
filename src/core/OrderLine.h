#pragma once

#include "core/OrderFormat.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// One line of an order, read once: what it is (a dish, a note for the kitchen, a blank line
// of a file), its fields and its amount. The line's text is kept as it was shown or stored,
// so a line no field can make sense of (a quantity that is no number, an amount that cannot
// be read) is written back byte for byte and every reader sees what it always saw.
namespace brisella {

enum class OrderLineKind {
    Dish,
    KitchenNote, // see KitchenNotes.h: the mark ">" as quantity, the note as name, an amount of 0
    Blank,       // an empty line among a file's lines: nothing in it to count
};

class OrderLine
{
public:
    OrderLine() : OrderLine(QString()) {}
    // The line as shown on the order screen or as read (trimmed) from an archive file.
    explicit OrderLine(QString text);
    // A dish as the order screen writes it, each field fitted to its width.
    static OrderLine dish(QStringView quantity, QStringView name, QStringView amount);

    const QString &text() const { return m_text; }
    OrderLineKind kind() const { return m_kind; }
    bool isKitchenNote() const { return m_kind == OrderLineKind::KitchenNote; }

    // The fields, trimmed, found from the separator (see splitOrderLine).
    QStringView quantityText() const { return slice(m_quantity); }
    std::optional<qint64> quantity() const { return m_quantityValue; }
    QStringView name() const { return slice(m_name); }
    QStringView amountText() const { return slice(m_amountText); }
    const LineAmount &amount() const { return m_amount; }

    // The amount a total reads from that column; the same as amount() for every line in
    // the layout written.
    LineAmount amountIn(AmountColumn column) const;

    // Quantity and name as the kitchen is told of a dish ("2   Bruschetta al pomodoro").
    QStringView quantityAndName() const { return quantityAndNameField(m_text); }
    // The note's text; empty when the line is not a note.
    QStringView noteText() const { return slice(m_note); }

    // No quantity (or the note mark) and an amount of zero: neither a dish nor a fault for
    // the takings and the dish search, which read lines made by any till.
    bool isZeroWithoutQuantity() const
    {
        return (m_quantity.size == 0 || quantityText() == kKitchenNoteMark) && m_amount.isValid()
               && m_amount.tenThousandths == 0;
    }

    // Two lines are the same line when they read the same.
    bool operator==(const OrderLine &other) const { return m_text == other.m_text; }

private:
    struct Piece
    {
        qint32 start = 0;
        qint32 size = 0;
    };
    QStringView slice(Piece piece) const { return QStringView(m_text).sliced(piece.start, piece.size); }
    Piece pieceOf(QStringView field) const;

    QString m_text;
    Piece m_quantity;
    Piece m_name;
    Piece m_amountText;
    Piece m_note;                // the note's text, for a note
    qsizetype m_amountStart = 0; // the amount field before trimming
    qsizetype m_amountEnd = 0;
    std::optional<qint64> m_quantityValue;
    LineAmount m_amount;
    OrderLineKind m_kind = OrderLineKind::Dish;
};

using OrderLines = QList<OrderLine>;

// The exact sum of the amounts of an order, or the first line whose amount cannot be read.
struct OrderTotal
{
    std::optional<Money> sum;                                    // empty when a line cannot be read
    qsizetype unreadableRow = -1;                                // that line, 0-based
    LineAmountStatus unreadableStatus = LineAmountStatus::Valid; // and why

    // Money text of the sum; "0,00" when there is none.
    QString text() const;
};

OrderTotal computeOrderTotal(const OrderLines &lines, AmountColumn column = AmountColumn::LastCharacters);

// The one sum of every total: count amounts, amountOf(row) giving each.
template <typename AmountOf>
OrderTotal sumLineAmounts(qsizetype count, AmountOf amountOf)
{
    // Exact decimal sums: ten lines of 0,10 are 1,00 and a discount of -2,00 three times is
    // -6,00, with no binary noise to hide.
    Money sum;
    for (qsizetype row = 0; row < count; ++row) {
        const LineAmount amount = amountOf(row);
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

// The warning for a total that cannot be computed, naming the line (its 0-based row and its
// text) whose amount cannot be read, and why when it is money out of the rule.
QString unreadableAmountMessage(qsizetype row, const OrderLine &line,
                                LineAmountStatus status = LineAmountStatus::NotMoney);

} // namespace brisella

#include "core/Compatibility.h"
