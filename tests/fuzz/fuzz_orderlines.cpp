// Order lines and totals: a built line keeps its columns, and the total the order screen
// shows equals the total the order viewer computes from the saved file. Notes for the
// kitchen among the dishes are recognised on the screen and read back, never a dish, and
// add nothing.
#include "FuzzInput.h"

#include "core/KitchenNotes.h"
#include "core/ListFile.h"
#include "core/Money.h"
#include "core/Order.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"
#include "core/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace brisella;
using brisella::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Static, so every input reuses one temporary directory; each order file saved in it is
    // removed further down once its lines have been read.
    static QTemporaryDir folder;
    fuzz::Input input(data, size);

    QStringList lines;
    QStringList notes;
    Money expectedSum;
    // The order is capped at 40 lines, notes included, however long the input is.
    while (!input.atEnd() && lines.size() < 40) {
        const std::uint8_t high = input.byte();
        // Two bytes make a quantity from 1 to 12000: for example 0x01 and 0x2C give 300 % 12000 =
        // 300, plus 1 is 301. The first byte is kept because its top bit later decides whether a
        // note follows the dish.
        const qint64 quantity = 1 + (high << 8 | input.byte()) % 12000;
        // A course as its price list gives it: one trimmed line, the price from its column.
        QString name = input.text();
        name.remove(u'\r');
        name.remove(u'\n');
        name = trimBlanks(name);
        // The price is put into money form before it goes into the price-list line and is then
        // read back from that line's column, so the amount uses the price as the list stores it.
        const QString priceLine = buildPriceListLine(name, NormaliseMoneyText(input.text()));
        const QString price = priceListLinePrice(trimBlanks(priceLine));
        // The amount as the course import screen makes it: price times quantity, exactly, and
        // within what a line amount may be.
        const std::optional<Money> unit = Money::fromText(price);
        const std::optional<Money> amount = unit ? unit->times(quantity) : std::nullopt;
        // A product that overflows, is not a valid line amount, or does not fit the amount column
        // is skipped rather than failed, so every kept line is one the screen could have built.
        if (!amount || !readLineAmount(amount->text()).isValid() || !moneyTextFits(amount->text(), kOrderAmountWidth))
            continue;
        const QString line = buildOrderLine(QString::number(quantity), priceListLineName(priceLine), amount->text());
        check(encodeWindows1252(line).size() == kOrderLineLength, "a line is 73 characters in the file",
              fuzz::shown(line));
        check(orderLineQuantityAndName(line) == trimBlanks(Left(line, kOrderQuantityWidth + kOrderNameWidth)),
              "quantity and name are the first 54 characters");
        check(orderLineAmount(line) == amount && storedOrderLineAmount(trimBlanks(line)) == amount,
              "both amount columns read the line's amount", fuzz::shown(line));
        // The line is read both as the screen holds it and trimmed, as it comes back from the
        // file; both readings must give the same quantity, name, amount and dish kind.
        const OrderLine typed(line);
        const OrderLine stored(trimBlanks(line));
        check(typed.amount().isValid() && typed.amount().amount == *amount && stored.amount().amount == *amount
                  && typed.quantityText() == trimBlanks(Left(line, kOrderQuantityWidth)) && typed.quantity().has_value()
                  && stored.quantity() == typed.quantity()
                  && typed.name() == trimBlanks(Mid(line, kOrderQuantityWidth + 1, kOrderNameWidth))
                  && stored.name() == typed.name() && typed.kind() == OrderLineKind::Dish
                  && stored.kind() == OrderLineKind::Dish,
              "the typed line reads the written and the stored line alike", fuzz::shown(line));
        // The sum grows only for an accepted line, and an overflowing total ends the loop before
        // the line is appended, so the lines and the expected sum always match.
        const std::optional<Money> sum = expectedSum.plus(*amount);
        if (!sum)
            break;
        expectedSum = *sum;
        check(!isKitchenNoteLine(line) && !isKitchenNoteLine(trimBlanks(line)), "a dish is never a note",
              fuzz::shown(line));
        lines.append(line);
        // A kitchen note follows the dish only when the top bit is set. A refused note moves on to
        // the next dish. An accepted one is recorded trimmed, in order, to compare with the notes
        // read from the file.
        if (high & 0x80) {
            const QString text = input.text();
            const std::optional<QString> noteLine = buildKitchenNoteLine(text);
            check(noteLine.has_value() == kitchenNoteProblem(text).isEmpty(), "a note is written unless refused");
            if (!noteLine)
                continue;
            check(encodeWindows1252(*noteLine).size() == kOrderLineLength
                      && decodeWindows1252(encodeWindows1252(*noteLine)) == *noteLine,
                  "a note line is 73 Windows-1252 characters in the file", fuzz::shown(*noteLine));
            check(kitchenNoteText(*noteLine) == trimBlanks(text)
                      && kitchenNoteText(trimBlanks(*noteLine)) == trimBlanks(text),
                  "the note's text comes back from the screen's line and the stored one", fuzz::shown(*noteLine));
            notes.append(trimBlanks(text));
            lines.append(*noteLine);
        }
    }
    // When every dish was skipped there is nothing to total or save.
    if (lines.isEmpty())
        return 0;

    const QString onScreen = orderTotalText(lines);
    check(onScreen == expectedSum.text(), "the total is the exact sum of the amounts",
          fuzz::shown(onScreen) + QStringLiteral(" vs ") + fuzz::shown(expectedSum.text()));
    // The header is fixed, so only the lines change from one input to the next.
    const OrderHeader header{QStringLiteral("1"), QStringLiteral("01/02/2024"), QStringLiteral("09:03:07")};
    const OrderSave save = saveOrder(folder.path(), header, lines);
    check(save.result == SaveOrderResult::Saved, "the order is saved");
    const QString path = QDir(folder.path()).filePath(save.fileName);
    const QStringList read = readArchiveFile(path);
    check(read.size() == lines.size(), "the file holds every line");
    QStringList readNotes;
    for (const QString &line : read) {
        if (const std::optional<QString> text = kitchenNoteText(line))
            readNotes.append(*text);
    }
    check(readNotes == notes, "the file gives back every note, in order", fuzz::shown(readNotes));
    // The typed reader must give the file's lines, and both its total from the position-59 column
    // and the total of the in-memory lines must equal the screen's.
    const OrderFileRead typedRead = readOrderFile(path);
    check(orderLineTexts(typedRead.lines) == read
              && computeOrderTotal(typedRead.lines, AmountColumn::FromPosition59).text() == onScreen
              && computeOrderTotal(orderLinesOf(lines)).text() == onScreen,
          "the typed order reads the file and totals it as the texts do");
    // The file goes before the viewer's total is taken from the lines already read, so the folder
    // does not fill up across runs.
    QFile::remove(path);
    const QString inViewer = orderTotalText(read, AmountColumn::FromPosition59);
    check(onScreen == inViewer, "the viewer's total equals the order screen's total",
          fuzz::shown(onScreen) + QStringLiteral(" vs ") + fuzz::shown(inViewer) + QStringLiteral(" of ")
              + fuzz::shown(lines));
    return 0;
}
