#pragma once

#include "core/EscPos.h"
#include "core/Ticket.h"

#include <QColor>
#include <QImage>
#include <QSizeF>

class QPainter;

// A ticket drawn as the roll's paper will look: a strip as wide as the columns, each line in
// a monospace cell grid at its alignment, double width and height as the printer makes them,
// the feed, and a dashed line where the printer cuts. The preview on screen and the pictures
// the tests save for a person to look at are both drawn here, from the same Ticket that
// becomes the printer's bytes.
namespace brisella {

// The size of one character cell, in the painter's units.
struct TicketCell
{
    qreal width = 10;
    qreal height = 20;
};

// The strip's size for the ticket with these options and cells.
QSizeF ticketPictureSize(const Ticket &ticket, const TicketPrinterOptions &options, const TicketCell &cell);

// Paints the strip with its top left corner at the painter's origin.
void paintTicket(QPainter &painter, const Ticket &ticket, const TicketPrinterOptions &options, const TicketCell &cell);

// The strip as an image, its cells cellHeight pixels high (the width follows the font).
QImage ticketPicture(const Ticket &ticket, const TicketPrinterOptions &options, int cellHeight = 24);

// The colour of the cut's dashed line: no printed glyph has it.
QRgb ticketCutColour();

// The cells that fit a character of the picture's monospace font at this height.
TicketCell ticketCellForHeight(qreal cellHeight);

} // namespace brisella
