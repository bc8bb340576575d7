#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "widgets/PictureButton.h"

class QPushButton;
class QWidget;

namespace brisella {

class PaintedPicture;
class TextLink;

// The pictures the maximised screens share: a title in large words, and an illustration
// (emoji on a soft gradient tile).
PaintedPicture *addTitlePicture(QWidget *parent, const QString &objectName, const QString &words, QRect geometry,
                                int pixelSize);
PaintedPicture *addIllustration(QWidget *parent, const QString &objectName, const QString &words, const QString &emoji,
                                QRect geometry, QColor top, QColor bottom);

// A text link with its icon: the icon shares the link's press, release and click, so both
// turn the link orange while held and both run the link's action.
TextLink *addIconLink(QWidget *parent, const QString &iconName, const QString &iconWords,
                      PictureButton::Painter iconPainter, QRect iconGeometry, const QString &linkName,
                      const QString &text, QRect linkGeometry);

// The "Chiudi" push button of the small screens.
QPushButton *addCloseButton(QWidget *parent, const QString &objectName, QRect geometry);

} // namespace brisella
