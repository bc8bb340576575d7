#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A ticket for a roll printer as its lines: what each says and how it is printed. The kitchen
// tickets, the bill on the roll and the test ticket are laid out as a Ticket; the same Ticket
// becomes the printer's bytes (EscPos.h) and the picture of the on-screen preview, so the
// paper and the preview cannot disagree.
namespace brisella {

enum class TicketAlign { Left, Centre, Right };

struct TicketLine
{
    QString text; // never wider than the line's room: see ticketLineRoom()
    TicketAlign align = TicketAlign::Left;
    bool bold = false;
    bool doubleWidth = false;  // each character takes two columns
    bool doubleHeight = false; // the line takes two rows

    bool operator==(const TicketLine &other) const = default;
};

struct Ticket
{
    QList<TicketLine> lines;
    bool operator==(const Ticket &other) const = default;
};

// The widths a roll printer offers: 58 mm paper, 80 mm paper, 80 mm with the small font.
inline constexpr int kTicketColumnsNarrow = 32;
inline constexpr int kTicketColumnsRegular = 42;
inline constexpr int kTicketColumnsSmallFont = 48;
bool isTicketColumns(int columns);

// How many characters a line of this style holds on paper of these columns.
int ticketLineRoom(const TicketLine &style, int columns);

// One laid-out line: the text cut (never wrapped) to the room of the style.
TicketLine ticketText(QStringView text, int columns, TicketAlign align = TicketAlign::Left, bool bold = false,
                      bool doubleWidth = false, bool doubleHeight = false);

// A row of a name and an amount (or any left and right text) within the room: the right text
// whole at the right edge, the left text cut where it would run into it, one blank at least
// between them. A right text wider than the room (an amount no paper holds) is all "#".
QString ticketRow(QStringView left, QStringView right, int room);

// A line of dashes across the paper.
TicketLine ticketRule(int columns);

// The text as the roll can print it, before it is cut to a line: composed (an accent typed
// apart joins its letter), the invisible marks dropped, every control character (tab, CR, LF)
// and line separator a blank, the ellipsis three dots. Every character left is one column
// (counted as characterCount() counts them).
QString ticketPrintable(QStringView text);

// A text said in words (a note, the shares alla romana, the restaurant's address) in as many
// lines as it needs, broken at the blanks; a word longer than a line is cut. Names beside an
// amount are never laid out so: they go through ticketRow. None for a blank text.
QList<TicketLine> ticketParagraph(QStringView text, int columns, TicketAlign align = TicketAlign::Left,
                                  bool bold = false);

} // namespace brisella
