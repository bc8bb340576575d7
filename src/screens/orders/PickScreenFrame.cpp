/*
 * Builds the frame that both pick screens share. It puts a card panel inside the screen's margins,
 * with a heading band on top, a painted instruction line, a body layout and two buttons at the
 * bottom right, and returns the panel, body and buttons so the screen can fill the body with its
 * own controls. The panel's column layout is installed last, once every row exists. The body is
 * created without a widget of its own, so controls placed in it must take the panel as their
 * parent.
 */
#include "screens/orders/PickScreenFrame.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace brisella {

namespace {

// Design pixels: the heading's height, the buttons' least size, and the room around the
// panel and inside it.
constexpr qreal kHeadingHeight = 64;
constexpr QSize kButtonSize(170, 44);
constexpr int kWindowMargin = 14;
constexpr int kInset = 13;

// One style object serves both sizing and painting the instructions, so the room reserved matches
// what is drawn.
art::InstructionStyle guidanceStyle()
{
    art::InstructionStyle style;
    style.font = look::pixelFont(14);
    style.largestBadge = 24;
    style.gap = 10;
    style.smallestPixelSize = 9;
    return style;
}

// Every bottom button goes through here, so both get the same least size and the same focus rule.
QPushButton *addButton(QWidget *panel, const QString &objectName, const QString &words)
{
    QPushButton *button = addCommandButton(panel, objectName, words, kButtonSize);
    // A click on a button leaves the keyboard focus in the list, where the cashier picks.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

PickScreenFrame buildPickScreenFrame(QWidget *screen, const QString &heading, const QString &emoji, QColor tint,
                                     const QString &instructions)
{
    // The screen's own layout holds only the panel, 14 design pixels from each edge of the window.
    auto *panel = makeCard(QStringLiteral("panContainer"), screen, look::kCardRadius);
    auto *window = new QVBoxLayout(screen);
    look::setDesignSpacing(window, 0, QMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin));
    window->addWidget(panel);

    auto *shpTitolo = new GradientPanel(QStringLiteral("shpTitolo"), look::lightBlue(), Qt::white, panel);
    shpTitolo->setRadius(9);
    shpTitolo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The heading words, emoji and tint are captured by value, because the painter runs long after
    // this function has returned.
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), heading,
        [heading, emoji, tint](QPainter &painter, const QRectF &area) {
            art::paintPickHeading(painter, area, heading, emoji, tint);
        },
        shpTitolo);
    // The picture is sized from its words at a 64-pixel height, so the band, fixed vertically, is
    // as tall as the heading needs.
    imgLogo->setDesignSize(art::pickHeadingSize(heading, kHeadingHeight));
    auto *band = new QHBoxLayout(shpTitolo);
    look::setDesignSpacing(band, 0, QMargins(12, 8, 12, 8));
    band->addWidget(imgLogo);

    const art::InstructionStyle style = guidanceStyle();
    // The lambda keeps its own copy of the style built above, so painting and the design size come
    // from identical settings.
    auto *icoIstruzioni = new PaintedPicture(
        QStringLiteral("icoIstruzioni"), instructions,
        [instructions, style](QPainter &painter, const QRectF &area) {
            art::paintInstructions(painter, area, instructions, style);
        },
        panel);
    icoIstruzioni->setDesignSize(art::instructionsSize(instructions, style));

    PickScreenFrame frame;
    frame.panel = panel;
    // The body gets its parent only when it is added to the inner column below, with stretch 1,
    // which hands it the spare height.
    frame.body = new QVBoxLayout;
    look::setDesignSpacing(frame.body, look::kGap);
    frame.btnImporta = addButton(panel, QStringLiteral("btnImporta"), QStringLiteral("Importa dati"));
    frame.btnChiudi = addButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    auto *buttons = new QHBoxLayout;
    // A little more room above the buttons than between the other rows.
    look::setDesignSpacing(buttons, look::kPanelPadding, QMargins(0, look::kGap, 0, 0));
    // The stretch before the two buttons pushes them to the right end of their row.
    buttons->addStretch(1);
    buttons->addWidget(frame.btnImporta);
    buttons->addWidget(frame.btnChiudi);

    // The band spans the panel inside its border; the rest keeps a margin from the edges.
    auto *inside = new QVBoxLayout;
    look::setDesignSpacing(inside, look::kGap, QMargins(kInset, look::kGap, kInset, kInset));
    inside->addWidget(icoIstruzioni);
    inside->addLayout(frame.body, 1);
    inside->addLayout(buttons);
    // The inner column takes stretch 1 and the band does not, so extra height goes to the list
    // area and never to the heading.
    auto *column = new QVBoxLayout(panel);
    look::setDesignSpacing(column, 0, QMargins(1, 1, 1, 1));
    column->addWidget(shpTitolo);
    column->addLayout(inside, 1);
    return frame;
}

} // namespace brisella
