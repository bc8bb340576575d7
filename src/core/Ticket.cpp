#include "core/Ticket.h"

#include "core/TextHelpers.h"

namespace brisella {

namespace {

// Characters that take no place on paper: the invisible format marks (zero-width space and
// joiner, the byte-order mark, direction marks) and the variation selectors that follow an
// emoji. Left in, each would print as a "?" of its own.
bool isInvisible(char32_t c)
{
    if (c == 0x00AD) // the soft hyphen prints as a hyphen on the roll, as in the code pages
        return false;
    if (c >= 0xFE00 && c <= 0xFE0F)
        return true;
    return QChar::category(c) == QChar::Other_Format;
}

// Characters that would move the print position or be read by the printer as a command, or
// that end a line: each becomes one blank, so the line keeps its width and no text can start
// a command of its own.
bool isLineBreaker(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
}

} // namespace

bool isTicketColumns(int columns)
{
    return columns == kTicketColumnsNarrow || columns == kTicketColumnsRegular || columns == kTicketColumnsSmallFont;
}

int ticketLineRoom(const TicketLine &style, int columns)
{
    const int room = style.doubleWidth ? columns / 2 : columns;
    return std::max(room, 0);
}

QString ticketPrintable(QStringView text)
{
    // Composed first, so that an "è" typed as "e" and its accent is one character and one byte.
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(composed.size());
    for (const char32_t c : QStringView(composed).toUcs4()) {
        if (isInvisible(c))
            continue;
        if (isLineBreaker(c))
            out += u' ';
        else if (c == 0x2026) // the ellipsis as three dots, the same width on every code page
            out += QStringLiteral("...");
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

TicketLine ticketText(QStringView text, int columns, TicketAlign align, bool bold, bool doubleWidth, bool doubleHeight)
{
    TicketLine line;
    line.align = align;
    line.bold = bold;
    line.doubleWidth = doubleWidth;
    line.doubleHeight = doubleHeight;
    line.text = Left(ticketPrintable(text), ticketLineRoom(line, columns));
    return line;
}

QString ticketRow(QStringView left, QStringView right, int room)
{
    if (room <= 0)
        return {};
    const QString rightText = ticketPrintable(right);
    const qsizetype rightWidth = characterCount(rightText);
    // An amount that fills the room alone leaves no place for the name. One wider than the
    // room is shown as a spreadsheet shows it, never cut: an amount missing a digit is wrong.
    if (rightWidth == room)
        return rightText;
    if (rightWidth > room)
        return QString(room, u'#');
    const qsizetype leftRoom = room - rightWidth - 1;
    const QString leftText = Left(ticketPrintable(left), leftRoom);
    const qsizetype gap = room - rightWidth - characterCount(leftText);
    return leftText + QString(gap, u' ') + rightText;
}

QList<TicketLine> ticketParagraph(QStringView text, int columns, TicketAlign align, bool bold)
{
    TicketLine style;
    style.align = align;
    style.bold = bold;
    const qsizetype room = ticketLineRoom(style, columns);
    QList<TicketLine> lines;
    if (room <= 0)
        return lines;
    QString current;
    const auto flush = [&] {
        TicketLine line = style;
        line.text = current;
        lines.append(line);
        current.clear();
    };
    const QString words = ticketPrintable(text);
    for (const QStringView word : QStringView(words).split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype width = characterCount(word);
        const qsizetype used = characterCount(current);
        if (!current.isEmpty() && used + 1 + width <= room) {
            current += u' ';
            current += word;
            continue;
        }
        if (!current.isEmpty())
            flush();
        // A word longer than the line is cut: it has nowhere else to go.
        current = Left(word, room);
    }
    if (!current.isEmpty())
        flush();
    return lines;
}

TicketLine ticketRule(int columns)
{
    TicketLine line;
    line.text = QString(std::max(columns, 0), u'-');
    return line;
}

} // namespace brisella
