/*
 * Draws a ticket as a strip of roll paper, on any painter or as an image. ticketPicture derives
 * the cell from the font, sizes the image with ticketPictureSize, then paintTicket fills the paper
 * and stacks the lines. paintLine places each code point in its own grid cell, and paintCut marks
 * where the paper is cut. Size and painting both count rows through lineRows, so a double-height
 * line takes two rows in each and the image height matches what is painted.
 */
#include "report/TicketPicture.h"

#include "report/PrintFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace brisella {

namespace {

// A roll printer leaves a margin either side of the printed columns and feeds a few lines
// past the print head before it cuts; in cells.
constexpr qreal kSideMarginCells = 1.5;
constexpr qreal kTopMarginCells = 1;
constexpr int kFeedRows = 4;
constexpr qreal kCutBandCells = 1.4;
// The cell is a little taller than the glyphs, as the printer's line spacing is.
constexpr qreal kGlyphShare = 0.78;

// The paper is not pure white, so it stands apart from the white the image is filled with below
// the cut.
const QColor kPaper(0xFF, 0xFE, 0xF8);
const QColor kInk(0x20, 0x20, 0x28);
const QColor kCutLine(0x90, 0x90, 0x98);

QFont ticketFont(qreal pixelHeight, bool bold)
{
    QFont font = printFont({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                            QStringLiteral("Nimbus Mono PS"), QStringLiteral("Courier New")},
                           QFont::Monospace, 10, bold ? QFont::Bold : QFont::Normal);
    // Rounded to whole pixels and kept at least 1, so a very small cell never asks for a
    // zero-sized font.
    font.setPixelSize(std::max(1, qRound(pixelHeight)));
    font.setFixedPitch(true);
    return font;
}

int lineRows(const TicketLine &line)
{
    return line.doubleHeight ? 2 : 1;
}

// The line's characters, each a whole code point, so that none is cut in half.
QStringList characters(const QString &text)
{
    QStringList list;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair becomes one entry; a lone surrogate stays an entry of its own.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            list.append(text.mid(i, 2));
            ++i;
        } else {
            list.append(QString(text[i]));
        }
    }
    return list;
}

int rowCount(const Ticket &ticket, const TicketPrinterOptions &options)
{
    int rows = 0;
    for (const TicketLine &line : ticket.lines)
        rows += lineRows(line);
    // The feed rows past the last line are only counted when the printer cuts.
    return rows + (options.cut ? kFeedRows : 0);
}

void paintLine(QPainter &painter, const TicketLine &line, int columns, const TicketCell &cell, qreal top)
{
    const QStringList glyphs = characters(line.text);
    const int widthFactor = line.doubleWidth ? 2 : 1;
    const int heightFactor = lineRows(line);
    // Five glyphs at double width use 10 columns; with 32 columns and centred alignment, first =
    // (32 - 10) / 2 = 11.
    const int used = std::min<int>(static_cast<int>(glyphs.size()) * widthFactor, columns);
    int first = 0;
    if (line.align == TicketAlign::Centre)
        first = (columns - used) / 2;
    else if (line.align == TicketAlign::Right)
        first = columns - used;

    const QFont font = ticketFont(cell.height * kGlyphShare, line.bold);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setFont(font);
    painter.setPen(kInk);
    // The scale below stretches glyph positions too, so one cell width here covers widthFactor
    // columns on the paper.
    painter.translate(kSideMarginCells * cell.width + first * cell.width, top);
    // The printer's double sizes stretch the glyphs; the painter stretches them the same way.
    painter.scale(widthFactor, heightFactor);
    // Centres the glyphs' ascent and descent in the cell. For example, height 24, ascent 15 and
    // descent 4 give a baseline at (24 + 15 - 4) / 2 = 17.5.
    const qreal baseline = (cell.height + metrics.ascent() - metrics.descent()) / 2;
    // Stops before a glyph would pass the last column. With 5 columns left at double width, glyphs
    // 0 and 1 fit (4 ≤ 5) but glyph 2 would need 6.
    for (qsizetype i = 0; i < glyphs.size() && (i + 1) * widthFactor <= columns - first; ++i) {
        const qreal x = static_cast<qreal>(i) * cell.width;
        const qreal advance = metrics.horizontalAdvance(glyphs[i]);
        // Each character in the middle of its cell, as a printer's fixed grid puts it.
        painter.save();
        // A glyph wider than its cell is squeezed to the cell's width rather than spilling into
        // its neighbours.
        if (advance > cell.width) {
            painter.translate(x, 0);
            painter.scale(cell.width / advance, 1);
            painter.drawText(QPointF(0, baseline), glyphs[i]);
        } else {
            painter.drawText(QPointF(x + (cell.width - advance) / 2, baseline), glyphs[i]);
        }
        painter.restore();
    }
    painter.restore();
}

void paintCut(QPainter &painter, qreal width, qreal y, const TicketCell &cell)
{
    painter.save();
    // Crisp, in one colour of its own, which no printed glyph has.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(kCutLine);
    // The pen is about a sixteenth of the cell height and at least 1. A 24-pixel cell gives
    // qRound(1.5) = 2.
    pen.setWidth(std::max(1, qRound(cell.height / 16)));
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    // The y is rounded so the non-antialiased line lands on a whole pixel row.
    painter.drawLine(QPointF(0, std::round(y)), QPointF(width, std::round(y)));
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The scissors say that it is a cut and not a rule printed on the paper.
    QFont font = printFont({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans Symbols2")}, QFont::SansSerif, 10);
    font.setPixelSize(std::max(1, qRound(cell.height * 0.9)));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QString scissors = QStringLiteral("\u2702");
    const qreal scissorsWidth = metrics.horizontalAdvance(scissors);
    // White is filled behind the scissors so that the dashes break around them.
    const QRectF behind(cell.width * 0.5, std::round(y) - cell.height / 2, scissorsWidth + cell.width * 0.4,
                        cell.height);
    painter.fillRect(behind, Qt::white);
    painter.setPen(kCutLine);
    painter.drawText(behind, Qt::AlignCenter, scissors);
    painter.restore();
}

} // namespace

QRgb ticketCutColour()
{
    return kCutLine.rgb();
}

TicketCell ticketCellForHeight(qreal cellHeight)
{
    const QFontMetricsF metrics(ticketFont(cellHeight * kGlyphShare, false));
    // The cell is as wide as an 'M', and at least 1 so widths derived from it never collapse to
    // zero.
    return {std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('M'))), cellHeight};
}

QSizeF ticketPictureSize(const Ticket &ticket, const TicketPrinterOptions &options, const TicketCell &cell)
{
    const qreal width = (options.columns + 2 * kSideMarginCells) * cell.width;
    qreal height = (kTopMarginCells + rowCount(ticket, options)) * cell.height;
    // Below the last row comes the cut band when cutting, otherwise a margin as tall as the top
    // one.
    height += options.cut ? kCutBandCells * cell.height : kTopMarginCells * cell.height;
    return {width, height};
}

void paintTicket(QPainter &painter, const Ticket &ticket, const TicketPrinterOptions &options, const TicketCell &cell)
{
    const QSizeF size = ticketPictureSize(ticket, options, cell);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // When cutting, the paper ends halfway through the cut band, where the dashed line is drawn.
    const qreal paperHeight = options.cut ? size.height() - kCutBandCells * cell.height / 2 : size.height();
    painter.fillRect(QRectF(0, 0, size.width(), paperHeight), kPaper);

    qreal top = kTopMarginCells * cell.height;
    for (const TicketLine &line : ticket.lines) {
        paintLine(painter, line, options.columns, cell, top);
        top += lineRows(line) * cell.height;
    }
    if (options.cut)
        paintCut(painter, size.width(), paperHeight, cell);
    painter.restore();
}

QImage ticketPicture(const Ticket &ticket, const TicketPrinterOptions &options, int cellHeight)
{
    const TicketCell cell = ticketCellForHeight(cellHeight);
    // The floating size is rounded to whole pixels for the image.
    const QSize size = ticketPictureSize(ticket, options, cell).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintTicket(painter, ticket, options, cell);
    painter.end();
    return image;
}

} // namespace brisella
