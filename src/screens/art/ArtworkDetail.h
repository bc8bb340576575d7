#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// What the program's pictures share beyond their public recipes.
namespace brisella::art::detail {

// An emoji centred in the area, at that pixel size, in the emoji font.
void drawEmoji(QPainter &painter, const QRectF &area, const QString &emoji, qreal pixelSize);

} // namespace brisella::art::detail
