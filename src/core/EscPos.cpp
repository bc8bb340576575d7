#include "core/EscPos.h"

#include "core/Windows1252.h"

#include <array>
#include <initializer_list>

// The commands are the ones every ESC/POS printer of the last twenty years knows (Epson TM,
// Custom, Star in ESC/POS mode and their clones); nothing model-specific, so one ticket prints
// the same on each.
namespace brisella {

namespace {

constexpr char kEsc = 0x1B;
constexpr char kGs = 0x1D;
constexpr char kLineFeed = 0x0A;

// ESC t n: the printers' numbers of the code pages.
constexpr char kCodePageWindows1252 = 16;
constexpr char kCodePagePc858 = 19;

// GS ! n: width in the high nibble, height in the low one, each as magnification minus one.
constexpr char kSizeDoubleWidth = 0x10;
constexpr char kSizeDoubleHeight = 0x01;

// The tear bar and the cutter sit a few lines above the print head: this feed carries the
// last line past them, so a ticket torn by hand and one cut by the printer end alike.
constexpr char kFeedLines = 4;
// GS V 66 n: feed to the cutter and cut, leaving a point of paper so the ticket hangs until
// it is taken.
constexpr char kPartialCut = 66;
// ESC p m t1 t2: the drawer on connector pin 2, pulse on 25 x 2 ms, off 250 x 2 ms: long
// enough for the drawers on the market, short enough to print on at once.
constexpr char kDrawerPin = 0;
constexpr char kDrawerOn = 25;
constexpr char kDrawerOff = static_cast<char>(250);

// The upper half of PC858: PC850 with the euro sign where PC850 has the dotless i (0xD5).
constexpr std::array<char16_t, 128> kPc858High = {
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7', // 0x80
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5', // 0x88
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9', // 0x90
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00F8', u'\u00A3', u'\u00D8', u'\u00D7', u'\u0192', // 0x98
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA', // 0xA0
    u'\u00BF', u'\u00AE', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB', // 0xA8
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u00C1', u'\u00C2', u'\u00C0', // 0xB0
    u'\u00A9', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u00A2', u'\u00A5', u'\u2510', // 0xB8
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u00E3', u'\u00C3', // 0xC0
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u00A4', // 0xC8
    u'\u00F0', u'\u00D0', u'\u00CA', u'\u00CB', u'\u00C8', u'\u20AC', u'\u00CD', u'\u00CE', // 0xD0
    u'\u00CF', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u00A6', u'\u00CC', u'\u2580', // 0xD8
    u'\u00D3', u'\u00DF', u'\u00D4', u'\u00D2', u'\u00F5', u'\u00D5', u'\u00B5', u'\u00FE', // 0xE0
    u'\u00DE', u'\u00DA', u'\u00DB', u'\u00D9', u'\u00FD', u'\u00DD', u'\u00AF', u'\u00B4', // 0xE8
    u'\u00AD', u'\u00B1', u'\u2017', u'\u00BE', u'\u00B6', u'\u00A7', u'\u00F7', u'\u00B8', // 0xF0
    u'\u00B0', u'\u00A8', u'\u00B7', u'\u00B9', u'\u00B3', u'\u00B2', u'\u25A0', u'\u00A0', // 0xF8
};

// The byte of a character in the code page, or -1 when the page has none. Only the
// characters ticketPrintable() lets through come here: no control character.
int pageByte(char32_t c, TicketCodePage codePage)
{
    if (c >= 0x20 && c < 0x7F)
        return static_cast<int>(c);
    if (c > 0xFFFF)
        return -1;
    if (codePage == TicketCodePage::Windows1252) {
        if (!isWindows1252Character(c) || (c >= 0x80 && c < 0xA0))
            return -1;
        const char16_t unit = static_cast<char16_t>(c);
        return static_cast<unsigned char>(encodeWindows1252(QStringView(&unit, 1)).at(0));
    }
    for (std::size_t i = 0; i < kPc858High.size(); ++i) {
        if (kPc858High[i] == c)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

// The plain look-alike of a typographic character, for a code page without it.
char plainLookAlike(char32_t c)
{
    switch (c) {
    case 0x2018: // quotes
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
        return '\'';
    case 0x201C:
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2033:
        return '"';
    case 0x2010: // hyphens, dashes and the minus sign
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
        return '-';
    default:
        return '?';
    }
}

void put(QByteArray &bytes, std::initializer_list<char> command)
{
    for (const char b : command)
        bytes.append(b);
}

char codePageCommand(TicketCodePage codePage)
{
    return codePage == TicketCodePage::Pc858 ? kCodePagePc858 : kCodePageWindows1252;
}

char alignmentOf(TicketAlign align)
{
    switch (align) {
    case TicketAlign::Centre:
        return 1;
    case TicketAlign::Right:
        return 2;
    case TicketAlign::Left:
        break;
    }
    return 0;
}

char sizeOf(const TicketLine &line)
{
    return static_cast<char>((line.doubleWidth ? kSizeDoubleWidth : 0) | (line.doubleHeight ? kSizeDoubleHeight : 0));
}

// The style the printer is in, so that a command goes out only where the style changes.
struct PrintStyle
{
    char align = 0;
    bool bold = false;
    char size = 0;
};

void changeStyle(QByteArray &bytes, PrintStyle &current, const PrintStyle &wanted)
{
    if (wanted.align != current.align)
        put(bytes, {kEsc, 'a', wanted.align});
    if (wanted.bold != current.bold)
        put(bytes, {kEsc, 'E', static_cast<char>(wanted.bold ? 1 : 0)});
    if (wanted.size != current.size)
        put(bytes, {kGs, '!', wanted.size});
    current = wanted;
}

void appendLines(QByteArray &bytes, const Ticket &ticket, const TicketPrinterOptions &options)
{
    PrintStyle current;
    for (const TicketLine &line : ticket.lines) {
        changeStyle(bytes, current, {alignmentOf(line.align), line.bold, sizeOf(line)});
        // A line wider than its room would be wrapped by the printer itself: cut it here.
        const QByteArray text = encodeTicketText(line.text, options.codePage);
        bytes.append(options.columns > 0 ? text.left(ticketLineRoom(line, options.columns)) : text);
        bytes.append(kLineFeed);
    }
    // The next ticket, or whatever the next program prints, starts from the normal style.
    changeStyle(bytes, current, PrintStyle());
}

} // namespace

QString ticketCodePageName(TicketCodePage codePage)
{
    return codePage == TicketCodePage::Pc858 ? QStringLiteral("PC858") : QStringLiteral("Windows-1252");
}

QByteArray encodeTicketText(QStringView text, TicketCodePage codePage)
{
    const QString printable = ticketPrintable(text);
    QByteArray bytes;
    bytes.reserve(printable.size());
    for (const char32_t c : QStringView(printable).toUcs4()) {
        const int b = pageByte(c, codePage);
        bytes.append(b < 0 ? plainLookAlike(c) : static_cast<char>(b));
    }
    return bytes;
}

QString decodeTicketText(QByteArrayView bytes, TicketCodePage codePage)
{
    if (codePage == TicketCodePage::Windows1252)
        return decodeWindows1252(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(b < 0x80 ? static_cast<char16_t>(b) : kPc858High[b - 0x80]);
    }
    return text;
}

Ticket ticketAsPrinted(const Ticket &ticket, TicketCodePage codePage)
{
    Ticket printed = ticket;
    for (TicketLine &line : printed.lines)
        line.text = decodeTicketText(encodeTicketText(line.text, codePage), codePage);
    return printed;
}

QByteArray encodeTickets(const QList<Ticket> &tickets, const TicketPrinterOptions &options)
{
    QByteArray bytes;
    put(bytes, {kEsc, '@'});
    put(bytes, {kEsc, 't', codePageCommand(options.codePage)});
    for (const Ticket &ticket : tickets) {
        appendLines(bytes, ticket, options);
        put(bytes, {kEsc, 'd', kFeedLines});
        if (options.cut)
            put(bytes, {kGs, 'V', kPartialCut, 0});
    }
    if (options.drawer) {
        put(bytes, {kEsc, 'p', kDrawerPin, kDrawerOn, kDrawerOff});
    }
    return bytes;
}

QByteArray encodeTicket(const Ticket &ticket, const TicketPrinterOptions &options)
{
    return encodeTickets({ticket}, options);
}

} // namespace brisella
