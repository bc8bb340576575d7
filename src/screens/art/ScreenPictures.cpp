/*
 * Creates painted picture widgets under a parent. Each one hands PaintedPicture a drawing lambda
 * holding copies of its words, colours or emoji, sets the size it asks for in design pixels, and
 * sets how the layout may stretch it.
 */
#include "screens/art/ScreenPictures.h"

#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/PaintedPicture.h"

namespace brisella {

PaintedPicture *addTitlePicture(QWidget *parent, const QString &objectName, const QString &words, int pixelSize)
{
    auto *picture = new PaintedPicture(
        objectName, words,
        [words, pixelSize](QPainter &painter, const QRectF &area) {
            art::paintTitle(painter, area, words, pixelSize, look::deepBlue());
        },
        parent);
    // The design size is measured from the same words and pixel size the lambda paints with, so
    // the room asked for matches the painting.
    picture->setDesignSize(art::titleSize(words, pixelSize));
    picture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return picture;
}

PaintedPicture *addIllustration(QWidget *parent, const QString &objectName, const QString &words, const QString &emoji,
                                QSizeF designSize, QColor top, QColor bottom)
{
    auto *picture = new PaintedPicture(
        objectName, words,
        [emoji, top, bottom](QPainter &painter, const QRectF &area) {
            art::paintPhoto(painter, area, emoji, top, bottom);
        },
        parent);
    // A picture without words: its design size is all it needs, and stretching it would
    // only distort the tile.
    picture->setDesignSize(designSize);
    picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return picture;
}

} // namespace brisella
