#pragma once

#include <QMargins>
#include <QString>
#include <QStringList>

class QVBoxLayout;
class QWidget;

namespace brisella {

class GradientPanel;

// The card the two password screens are made of: a white card `panContainer` inside the
// window's margin and, at its top, the padlock picture `imgLogo` with its heading and lines
// on the blue band `shpSfondo`. The screen adds its fields and commands to `column`.
struct PasswordCard
{
    GradientPanel *panel;
    QVBoxLayout *column;
};
// How the two screens differ: the width the picture is drawn for (the card less the band's
// insets), the gap between the card's rows, the room under its last row and the band's
// insets around the picture.
struct PasswordCardShape
{
    qreal logoWidth;
    int rowGap;
    int bottomMargin;
    QMargins logoInsets;
};
PasswordCard addPasswordCard(QWidget *window, const QString &heading, const QStringList &lines,
                             const PasswordCardShape &shape);

} // namespace brisella
