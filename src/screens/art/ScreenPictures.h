#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>

class QWidget;

namespace brisella {

class PaintedPicture;

// The pictures the maximised screens share: a title in large words, and an illustration
// (emoji on a soft gradient tile). The caller puts them in its layout: a title asks for the
// room its words need and grows sideways, an illustration keeps its design size, scaled with
// the window, so that the tile stays square.
PaintedPicture *addTitlePicture(QWidget *parent, const QString &objectName, const QString &words, int pixelSize);
PaintedPicture *addIllustration(QWidget *parent, const QString &objectName, const QString &words, const QString &emoji,
                                QSizeF designSize, QColor top, QColor bottom);

} // namespace brisella
