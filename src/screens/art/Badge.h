#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// The round badges of the program: a disc lit from its upper left with a white symbol on it.
namespace brisella::art {

enum class Icon { Info, Help, Copyright, Exit, Table, Padlock, Back, Close };

// The edge of a badge: the icons' white ring, or the thin darker line of the quantity signs.
enum class Rim { White, Thin };

// The disc alone, as large as fits the area and centred in it; returns its bounds.
QRectF paintBadge(QPainter &painter, const QRectF &area, QColor colour, Rim rim = Rim::White);
// A badge with a white symbol, in the icon's own colour or in the one given.
void paintIcon(QPainter &painter, const QRectF &area, Icon icon);
void paintIcon(QPainter &painter, const QRectF &area, Icon icon, QColor badge);
// The quantity's commands: a green plus or a red minus.
void paintQuantitySign(QPainter &painter, const QRectF &area, bool plus);
// A padlock: a grey shackle over a body of the given colour.
void paintPadlock(QPainter &painter, const QRectF &box, QColor body);

} // namespace brisella::art
