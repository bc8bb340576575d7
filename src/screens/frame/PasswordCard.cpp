/*
 * Builds the shared password card. An outer layout on the window keeps an 18-design-pixel margin
 * around a white card. The card's column gets the blue band as its first row, with the padlock
 * picture sized from the heading, the lines and the shape's width. The card and its column are
 * returned so the screen can add its own rows below the band.
 */
#include "screens/frame/PasswordCard.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"

#include <QBoxLayout>

namespace brisella {

namespace {

// The room between the window's edge and the card, in design pixels.
constexpr int kWindowMargin = 18;

} // namespace

PasswordCard addPasswordCard(QWidget *window, const QString &heading, const QStringList &lines,
                             const PasswordCardShape &shape)
{
    auto *outer = new QVBoxLayout(window);
    look::setDesignSpacing(outer, 0, QMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin));
    GradientPanel *panel = makeCard(QStringLiteral("panContainer"), window, look::kCardRadius);
    outer->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    // One pixel on the top, left and right; the shape decides the bottom margin and the gap
    // between rows.
    look::setDesignSpacing(column, shape.rowGap, QMargins(1, 1, 1, shape.bottomMargin));

    auto *shpSfondo = new GradientPanel(QStringLiteral("shpSfondo"), look::steelBlue().lighter(150), Qt::white, panel);
    shpSfondo->setRadius(look::kBandRadius);
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), heading,
        [heading, lines](QPainter &painter, const QRectF &area) {
            art::paintPadlockLogo(painter, area, heading, lines);
        },
        shpSfondo);
    imgLogo->setDesignSize(art::padlockLogoSize(heading, lines, shape.logoWidth));
    auto *logo = new QVBoxLayout(shpSfondo);
    look::setDesignSpacing(logo, 0, shape.logoInsets);
    logo->addWidget(imgLogo);
    // Stretch 1 gives the band whatever height the screen's rows leave over.
    column->addWidget(shpSfondo, 1);
    return {panel, column};
}

} // namespace brisella
