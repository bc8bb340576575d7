/*
 * Builds the frame the app menus share and, when a menu closes, shows the screen its destination
 * names. The constructor lays out one column: the body layout, which takes the spare height, and a
 * bottom row with the two corner pictures. addHeader later inserts the band and the instructions
 * above the body. Each show resets the destination to the launcher and puts the corners last in
 * the Tab order. leaveFor sets another destination and closes, and closeEvent asks the registry
 * for the screen it names, so a plain close returns to the launcher.
 */
#include "screens/frame/MenuScreen.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/art/ScreenPictures.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/PlainLabel.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

namespace brisella {

namespace {

// Design sizes: the illustrations of the header band and the two corner pictures.
constexpr qreal kHeaderTile = 96;
constexpr qreal kCornerPicture = 88;

// Gives the word the hidden memory label shows. Launcher breaks out of the switch to the closing
// "avvio", which is also the answer for any value outside the four cases.
QString destinationWord(MenuScreen::Destination destination)
{
    switch (destination) {
    case MenuScreen::Destination::NewOrder:
        return QStringLiteral("crea");
    case MenuScreen::Destination::Archive:
        return QStringLiteral("apri");
    case MenuScreen::Destination::Takings:
        return QStringLiteral("incassi");
    case MenuScreen::Destination::Launcher:
        break;
    }
    return QStringLiteral("avvio");
}

} // namespace

MenuScreen::MenuScreen(const QString &objectName, const QString &caption, ScreenRegistry &registry)
    : MaximisedScreen(objectName, caption), m_registry(registry)
{
    QWidget *panel = container();
    // Made while m_destination still holds its initial Launcher, so the label reads "avvio" until
    // setDestination changes it.
    m_lblMemory = addMemoryLabel(panel, destinationWord(m_destination));

    // The column is the panel's own layout. The body goes in with stretch 1, so it, not the bottom
    // row or the band added later, takes the height the window has to spare.
    m_column = new QVBoxLayout(panel);
    look::setDesignSpacing(m_column, look::kGap, QMargins(20, 14, 20, 13));
    m_body = new QVBoxLayout;
    look::setDesignSpacing(m_body, look::kGap);
    m_column->addLayout(m_body, 1);

    m_imgGuida = new PictureButton(
        QStringLiteral("imgGuida"), QStringLiteral("Guida"),
        [](QPainter &p, const QRectF &r) { art::paintCaptionedIcon(p, r, art::Icon::Help, QStringLiteral("Guida")); },
        panel);
    m_imgEsci = new PictureButton(
        QStringLiteral("imgEsci"), QStringLiteral("Esci"),
        [](QPainter &p, const QRectF &r) { art::paintCaptionedIcon(p, r, art::Icon::Exit, QStringLiteral("Esci")); },
        panel);
    // Both corners get a fixed size worked out from their caption and the 88-design-pixel picture,
    // so only the bottom row's stretches grow with the window.
    for (PictureButton *corner : {m_imgGuida, m_imgEsci}) {
        corner->setDesignSize(art::captionedSize(corner->accessibleName(), kCornerPicture));
        corner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // Only "Esci" gets a handler here; "Guida" is left without one and is exposed through guida().
    connect(m_imgEsci, &PictureButton::clicked, this, &MenuScreen::imgEsciClick);

    m_bottomMiddle = new QHBoxLayout;
    look::setDesignSpacing(m_bottomMiddle, look::kGap);
    auto *bottom = new QHBoxLayout;
    look::setDesignSpacing(bottom, look::kGap, QMargins(4, 0, 4, 0));
    // Equal stretches on both sides of m_bottomMiddle keep it centred whatever its width.
    // AlignBottom holds the corners on the row's lower edge when the middle is taller.
    bottom->addWidget(m_imgGuida, 0, Qt::AlignBottom);
    bottom->addStretch(1);
    bottom->addLayout(m_bottomMiddle);
    bottom->addStretch(1);
    bottom->addWidget(m_imgEsci, 0, Qt::AlignBottom);
    m_column->addLayout(bottom);
}

QWidget *MenuScreen::addHeader(const Header &header)
{
    QWidget *panel = container();
    // A white-to-white gradient: a plain white band with rounded corners.
    auto *shpTitle = new GradientPanel(QStringLiteral("shpTitle"), Qt::white, Qt::white, panel);
    shpTitle->setRadius(look::kPanelRadius);
    // The band keeps the height of its pictures; the body takes what the window has to spare.
    shpTitle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *band = new QHBoxLayout(shpTitle);
    look::setDesignSpacing(band, look::kWideGap, QMargins(12, 8, 12, 8));

    const QSizeF tile(kHeaderTile, kHeaderTile);
    band->addWidget(addIllustration(shpTitle, QStringLiteral("icoIcona01"), header.left.words, header.left.emoji, tile,
                                    header.tileTop, header.tileBottom));
    // With a backing, the title sits inside a rounded panel that expands, and that panel gets the
    // band's stretch. Without one, the title picture itself gets stretch 1. Either way the title
    // takes the width between the two illustrations.
    if (header.titleBacking) {
        auto *bkgTitle = new GradientPanel(QStringLiteral("bkgTitle"), header.titleBacking->top,
                                           header.titleBacking->bottom, shpTitle);
        bkgTitle->setRadius(look::kCardRadius);
        bkgTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto *backing = new QHBoxLayout(bkgTitle);
        look::setDesignSpacing(backing, 0, QMargins(look::kWideGap, 0, look::kWideGap, 0));
        backing->addWidget(addTitlePicture(bkgTitle, QStringLiteral("icoTitolo"), header.title, header.titlePixelSize));
        band->addWidget(bkgTitle, 1);
    } else {
        band->addWidget(addTitlePicture(shpTitle, QStringLiteral("icoTitolo"), header.title, header.titlePixelSize), 1);
    }
    band->addWidget(addIllustration(shpTitle, QStringLiteral("icoIcona02"), header.right.words, header.right.emoji,
                                    tile, header.tileTop, header.tileBottom));

    QFont instructions = look::roleFont(look::FontRole::Instructions);
    instructions.setBold(header.boldInstructions);
    QLabel *lblIstruzioni = makeLabel(QStringLiteral("lblIstruzioni"), header.instructions, instructions, panel);
    look::setRole(lblIstruzioni, look::Role::OnStrip);
    lblIstruzioni->setAlignment(Qt::AlignCenter);
    // A width of -1 leaves the width free; only the 30-design-pixel minimum height is set.
    look::setDesignMinimumSize(lblIstruzioni, QSize(-1, 30));
    lblIstruzioni->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Index 0 and index 1 put the band and its instructions above the body. A second call would
    // insert another band above the first one.
    m_column->insertWidget(0, shpTitle);
    m_column->insertWidget(1, lblIstruzioni);
    return shpTitle;
}

void MenuScreen::imgEsciClick()
{
    close();
}

// Every change of destination passes through here, so the memory label never disagrees with
// m_destination.
void MenuScreen::setDestination(Destination destination)
{
    m_destination = destination;
    m_lblMemory->setText(destinationWord(destination));
}

void MenuScreen::leaveFor(Destination destination)
{
    setDestination(destination);
    close();
}

void MenuScreen::showEvent(QShowEvent *event)
{
    // Clears any destination left from the previous close before this show.
    setDestination(Destination::Launcher);
    // The corners are made before the menu's own choices; they move to the end of the Tab
    // order once the choices are all there.
    if (QWidget *last = previousInFocusChain(); last != m_imgEsci) {
        // The window's predecessor in the circular focus chain is its last widget. Chaining that
        // widget to "Guida", and "Guida" to "Esci", puts both corners after every choice. On later
        // shows "Esci" is already last, so this step is skipped.
        setTabOrder(last, m_imgGuida);
        setTabOrder(m_imgGuida, m_imgEsci);
    }
    // A window system's own show (un-minimising) leaves the focus where the cashier put it.
    if (m_firstChoice && !event->spontaneous())
        m_firstChoice->setFocus(Qt::OtherFocusReason);
    // The base show runs after the focus has been set.
    MaximisedScreen::showEvent(event);
}

void MenuScreen::closeEvent(QCloseEvent *event)
{
    // The target is shown while this window is still visible; the close accepted below then hides
    // this one, so some screen is always on view.
    switch (m_destination) {
    case Destination::NewOrder:
        m_registry.showOrderScreen();
        break;
    case Destination::Archive:
        m_registry.showArchiveBrowser();
        break;
    case Destination::Takings:
        m_registry.showTakings();
        break;
    case Destination::Launcher:
        m_registry.showLauncher();
        break;
    }
    // Accepted in every case: a menu never refuses to close.
    event->accept();
}

} // namespace brisella
