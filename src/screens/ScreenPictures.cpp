/*
 * Builds the pictures and controls that the screens share. Each one is created as a child of the
 * given parent, placed at the given geometry and returned so the caller can finish its setup. The
 * painted pictures copy their words, emoji, size and colours into the paint lambda, so the
 * arguments need not outlive the call. addIconLink pairs a picture button with a text link through
 * attachIcon. addCloseButton only makes the button, and the caller connects its click.
 */
#include "ScreenPictures.h"

#include "Artwork.h"
#include "Look.h"
#include "widgets/PaintedPicture.h"
#include "widgets/TextLink.h"

#include <QPushButton>

namespace brisella {

PaintedPicture *addTitlePicture(QWidget *parent, const QString &objectName, const QString &words, QRect geometry,
                                int pixelSize)
{
    auto *picture = new PaintedPicture(objectName, words,
                                       [words, pixelSize](QPainter &painter, const QRectF &area) {
                                           // The title is always painted in deep blue; only the
                                           // words and the pixel size vary from one screen to
                                           // another.
                                           art::paintTitle(painter, area, words, pixelSize, look::deepBlue());
                                       },
                                       parent);
    picture->setGeometry(geometry);
    return picture;
}

PaintedPicture *addIllustration(QWidget *parent, const QString &objectName, const QString &words, const QString &emoji,
                                QRect geometry, QColor top, QColor bottom)
{
    auto *picture = new PaintedPicture(objectName, words,
                                       [emoji, top, bottom](QPainter &painter, const QRectF &area) {
                                           art::paintPhoto(painter, area, emoji, top, bottom);
                                       },
                                       parent);
    picture->setGeometry(geometry);
    return picture;
}

TextLink *addIconLink(QWidget *parent, const QString &iconName, const QString &iconWords,
                      PictureButton::Painter iconPainter, QRect iconGeometry, const QString &linkName,
                      const QString &text, QRect linkGeometry)
{
    // The painter was passed by value, so it is moved into the button rather than copied a second
    // time.
    auto *icon = new PictureButton(iconName, iconWords, std::move(iconPainter), parent);
    icon->setGeometry(iconGeometry);
    auto *link = new TextLink(linkName, text, look::verdana(11, false), parent);
    link->setGeometry(linkGeometry);
    link->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Both widgets are children of parent and are deleted with it; the icon is placed on its own
    // geometry, apart from the link's.
    link->attachIcon(icon);
    return link;
}

QPushButton *addCloseButton(QWidget *parent, const QString &objectName, QRect geometry)
{
    auto *button = new QPushButton(QStringLiteral("Chiudi"), parent);
    button->setObjectName(objectName);
    button->setGeometry(geometry);
    button->setFont(look::verdana(10, true));
    // Bold 10-point Verdana with a pointing-hand cursor. No click action is attached here, so the
    // caller connects clicked.
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace brisella
