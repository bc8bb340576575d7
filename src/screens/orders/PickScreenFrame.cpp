#include "screens/orders/PickScreenFrame.h"

#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"

#include <QPainter>
#include <QPushButton>

namespace brisella {

namespace {

// An information badge and one line of guidance, shrunk until it fits.
void paintGuidance(QPainter &painter, const QRectF &area, const QString &words)
{
    art::InstructionStyle style;
    style.font = look::pixelFont(14);
    style.largestBadge = 24;
    style.gap = 10;
    style.smallestPixelSize = 9;
    art::paintInstructions(painter, area, words, style);
}

QPushButton *addButton(QWidget *panel, const QString &objectName, const QString &words, int x)
{
    auto *button = new QPushButton(words, panel);
    button->setObjectName(objectName);
    button->setGeometry(x, 468, 170, 44);
    // A click on a button leaves the keyboard focus in the list, where the cashier picks.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

PickScreenFrame buildPickScreenFrame(QWidget *screen, const QString &heading, const QString &emoji, QColor tint,
                                     const QString &instructions)
{
    auto *panel = new GradientPanel(QStringLiteral("panContainer"), Qt::white, Qt::white, screen);
    panel->setGeometry(14, 14, 834, 532);
    panel->setRadius(10);
    panel->setBorder(look::panelBorder());

    auto *shpTitolo = new GradientPanel(QStringLiteral("shpTitolo"), look::lightBlue(), Qt::white, panel);
    shpTitolo->setGeometry(1, 1, 832, 80);
    shpTitolo->setRadius(9);
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), heading,
        [heading, emoji, tint](QPainter &painter, const QRectF &area) {
            art::paintPickHeading(painter, area, heading, emoji, tint);
        },
        shpTitolo);
    imgLogo->setGeometry(12, 8, 808, 64);
    auto *icoIstruzioni = new PaintedPicture(
        QStringLiteral("icoIstruzioni"), instructions,
        [instructions](QPainter &painter, const QRectF &area) { paintGuidance(painter, area, instructions); }, panel);
    icoIstruzioni->setGeometry(14, 88, 806, 28);

    PickScreenFrame frame;
    frame.panel = panel;
    frame.btnImporta = addButton(panel, QStringLiteral("btnImporta"), QStringLiteral("Importa dati"), 470);
    frame.btnChiudi = addButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), 650);
    return frame;
}

} // namespace brisella
