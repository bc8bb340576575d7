// The roll printers' tickets: whatever a cashier types into a dish, a note, a table or a till
// name, the ticket keeps to the paper's width and its bytes carry no command but the program's
// own, so the printer prints the lines laid out and cuts once.
#include "FuzzInput.h"

#include "../support/EscPosDecoder.h"
#include "core/EscPos.h"
#include "core/KitchenTicket.h"
#include "core/TextHelpers.h"
#include "core/Ticket.h"

using namespace brisella;
using brisella::fuzz::check;

namespace {

// The three widths a ticket may be laid out in; one input byte taken modulo 3 picks one of them.
constexpr int kColumnChoices[] = {kTicketColumnsNarrow, kTicketColumnsRegular, kTicketColumnsSmallFont};

// Rejects characters below 0x20 and any in Unicode's control category, which also covers DEL and
// the codes 0x80 to 0x9F.
bool printable(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// A row must be exactly room characters wide, or empty when room is negative. Its right text must
// sit whole at the end whenever it fits. For example, with a room of 10 and a right text five
// characters wide, the row must end in a blank followed by those five characters.
void checkRow(const QString &left, const QString &right, int room)
{
    const QString row = ticketRow(left, right, room);
    const QString shownRight = ticketPrintable(right);
    const qsizetype rightWidth = characterCount(shownRight);
    check(characterCount(row) == std::max(room, 0), "a row fills its room exactly", fuzz::shown(row));
    check(printable(row), "a row holds no control character", fuzz::shown(row));
    if (room > 0 && rightWidth <= room)
        check(row.endsWith(shownRight), "the right text is whole at the right edge", fuzz::shown(row));
    if (rightWidth < room)
        check(row.at(row.size() - shownRight.size() - 1) == u' ', "a blank before the right text", fuzz::shown(row));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    // The second byte's bits choose the options: bit 0 the code page, bit 1 the cut, bit 2 the
    // drawer, bit 3 onlyNew, bit 4 reprint and bit 5 the first item's flag.
    const int columns = kColumnChoices[input.byte() % 3];
    const std::uint8_t flags = input.byte();
    TicketPrinterOptions options;
    options.columns = columns;
    options.codePage = (flags & 1) ? TicketCodePage::Pc858 : TicketCodePage::Windows1252;
    options.cut = (flags & 2) != 0;
    options.drawer = (flags & 4) != 0;

    KitchenTicketContent content;
    content.department = input.text();
    content.table = input.text();
    content.time = input.text();
    content.sendNumber = input.byte();
    content.onlyNew = (flags & 8) != 0;
    content.reprint = (flags & 16) != 0;
    content.headLines = {input.text()};
    const QString dish = input.text();
    const QString note = input.text();
    // The same typed dish and note appear both as item texts and inside the first item's list, so
    // every piece of input is laid out in more than one place.
    content.items = {{dish, (flags & 32) != 0, {note, dish}}, {note, true, {}}};
    content.till = input.text();

    const Ticket ticket = kitchenTicket(content, columns);
    for (const TicketLine &line : ticket.lines) {
        check(characterCount(line.text) <= ticketLineRoom(line, columns), "a line fits its room",
              fuzz::shown(line.text));
        check(printable(line.text), "a line holds no control character", fuzz::shown(line.text));
    }

    // The decoder counts each command it recognises; any byte sequence it does not know is
    // collected in unknown, and isClean is then false.
    const DecodedTicket printed = decodeEscPos(encodeTicket(ticket, options));
    check(printed.isClean(), "the printer reads every byte", printed.unknown.join(u'\n'));
    check(printed.initialisations == 1, "initialised once");
    check(printed.partialCuts == (options.cut ? 1 : 0) && printed.fullCuts == 0, "cut as the options say");
    check(printed.drawerPulses == (options.drawer ? 1 : 0), "the drawer as the options say");
    check(printed.endsInNormalStyle, "the printer is left in the normal style");
    check(printed.ticket == ticketAsPrinted(ticket, options.codePage), "the printer prints the lines laid out",
          fuzz::shown(printed.texts()));

    checkRow(dish, note, columns);
    checkRow(dish, note, columns / 2);
    // A room of 0 to 7 columns is often narrower than the right text, so then only the width and
    // control-character checks apply.
    checkRow(dish, note, input.byte() % 8);

    // Every line that ticketParagraph breaks the dish into must hold at least one character and
    // fit the full width.
    for (const TicketLine &line : ticketParagraph(dish, columns)) {
        check(!line.text.isEmpty() && characterCount(line.text) <= columns, "a paragraph's line fits",
              fuzz::shown(line.text));
        check(printable(line.text), "a paragraph holds no control character", fuzz::shown(line.text));
    }
    return 0;
}
