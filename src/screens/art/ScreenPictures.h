#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QWidget;

namespace brisella {

class PaintedPicture;

// The pictures the maximised screens share: a title in large words, and an illustration
// (emoji on a soft gradient tile).
PaintedPicture *addTitlePicture(QWidget *parent, const QString &objectName, const QString &words, QRect geometry,
                                int pixelSize);
PaintedPicture *addIllustration(QWidget *parent, const QString &objectName, const QString &words, const QString &emoji,
                                QRect geometry, QColor top, QColor bottom);

} // namespace brisella
