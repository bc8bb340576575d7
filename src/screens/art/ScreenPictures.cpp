#include "screens/art/ScreenPictures.h"

#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/PaintedPicture.h"

namespace brisella {

PaintedPicture *addTitlePicture(QWidget *parent, const QString &objectName, const QString &words, QRect geometry,
                                int pixelSize)
{
    auto *picture = new PaintedPicture(
        objectName, words,
        [words, pixelSize](QPainter &painter, const QRectF &area) {
            art::paintTitle(painter, area, words, pixelSize, look::deepBlue());
        },
        parent);
    picture->setGeometry(geometry);
    return picture;
}

PaintedPicture *addIllustration(QWidget *parent, const QString &objectName, const QString &words, const QString &emoji,
                                QRect geometry, QColor top, QColor bottom)
{
    auto *picture = new PaintedPicture(
        objectName, words,
        [emoji, top, bottom](QPainter &painter, const QRectF &area) {
            art::paintPhoto(painter, area, emoji, top, bottom);
        },
        parent);
    picture->setGeometry(geometry);
    return picture;
}

} // namespace brisella
