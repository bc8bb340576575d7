/*
 * Text-form entry points: each wraps the given QString lines into the typed form (OrderLine,
 * orderLinesOf) or calls the typed routine under another name, then returns the result as text or
 * as an optional. amountIn reads a line's amount from the slice that amountColumnSlice chooses for
 * the column. validAmountIn turns every status but valid into nullopt, and the two amount readers
 * differ only in the column they pass.
 */
#include "core/Compatibility.h"

#include "core/ArchiveListing.h"
#include "core/Dispatch.h"
#include "core/KitchenNotes.h"
#include "core/Order.h"

namespace brisella {

QString buildOrderLine(QStringView quantity, QStringView name, QStringView amount)
{
    return writeOrderLine(quantity, name, amount);
}

namespace {

LineAmount amountIn(QStringView line, AmountColumn column)
{
    const LineSlice slice = amountColumnSlice(line, column);
    // The slice gives start and end positions, and the length passed to sliced is end - start.
    return readLineAmount(line.sliced(slice.start, slice.end - slice.start));
}

std::optional<Money> validAmountIn(QStringView line, AmountColumn column)
{
    const LineAmount read = amountIn(line, column);
    // Any status other than valid becomes nullopt, so callers of the optional forms cannot tell
    // why the amount failed; unreadableAmountMessage takes the status for that.
    return read.isValid() ? std::optional<Money>(read.amount) : std::nullopt;
}

} // namespace

std::optional<Money> orderLineAmount(QStringView line)
{
    return validAmountIn(line, AmountColumn::LastCharacters);
}

std::optional<Money> storedOrderLineAmount(QStringView line)
{
    return validAmountIn(line, AmountColumn::FromPosition59);
}

QString orderLineQuantityAndName(QStringView line)
{
    return quantityAndNameField(line).toString();
}

OrderTotal computeOrderTotal(const QStringList &lines, AmountColumn column)
{
    // Only the amount column is read: the texts are not taken apart into lines.
    return sumLineAmounts(lines.size(), [&lines, column](qsizetype row) { return amountIn(lines[row], column); });
}

QString orderTotalText(const QStringList &lines, AmountColumn column)
{
    return computeOrderTotal(lines, column).text();
}

QString unreadableAmountMessage(qsizetype row, QStringView line, LineAmountStatus status)
{
    // Wraps the text as an OrderLine and calls the typed overload; that overload is chosen by the
    // argument type, so this does not call itself.
    return unreadableAmountMessage(row, OrderLine(line.toString()), status);
}

std::optional<QString> buildKitchenNoteLine(QStringView text)
{
    const std::optional<OrderLine> line = kitchenNoteLine(text);
    // An empty optional from kitchenNoteLine stays empty; otherwise the line's text is returned.
    return line ? std::optional<QString>(line->text()) : std::nullopt;
}

bool isKitchenNoteLine(QStringView line)
{
    return OrderLine(line.toString()).isKitchenNote();
}

std::optional<QString> kitchenNoteText(QStringView line)
{
    const OrderLine read(line.toString());
    // The line is read once, and its note text is taken only when it is a kitchen note.
    return read.isKitchenNote() ? std::optional<QString>(read.noteText().toString()) : std::nullopt;
}

KitchenNotePlace kitchenNotePlace(const QStringList &lines, qsizetype selectedRow)
{
    // The lines are converted with orderLinesOf, and the typed overload of the same name does the
    // work; the same holds for the three wrappers below.
    return kitchenNotePlace(orderLinesOf(lines), selectedRow);
}

QList<qsizetype> kitchenNoteRowsUnder(const QStringList &lines, qsizetype dishRow)
{
    return kitchenNoteRowsUnder(orderLinesOf(lines), dishRow);
}

QString BuildDispatchMessage(const QStringList &orderLines)
{
    return BuildDispatchMessage(orderLinesOf(orderLines));
}

QString buildKitchenOrderMessage(const QStringList &orderLines)
{
    return buildKitchenOrderMessage(orderLinesOf(orderLines));
}

QStringList ListArchiveFiles(const QString &programFolder)
{
    // The order is fixed at NewestFirst; callers cannot choose another.
    return listArchiveNames(programFolder, ArchiveListing::NewestFirst);
}

} // namespace brisella
