/*
 * Builds the maximised home screen, in three parts stacked in a column: a title band, two app
 * tiles that take the spare height, and a bottom band. Each clickable picture is connected to one
 * slot. The two app slots and the Esci slot hand navigation or the program's end to
 * ScreenRegistry. The information and credits slots open modal screens with the shared AppContext.
 * The help slot shows the overview topic, and the site slot passes the configured web address to
 * the context's opener. Closing the window by any means ends the program through the registry,
 * just as Esci does.
 */
#include "screens/launcher/LauncherScreen.h"

#include "core/ExternalLinks.h"
#include "core/HelpTopics.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/art/ScreenPictures.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/help/CreditsScreen.h"
#include "screens/help/HelpScreen.h"
#include "screens/help/InfoScreen.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "services/AppContext.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace brisella {

namespace {

// Design sizes: the small icon pictures, the strips and the tiles' photographs, which grow
// with the room the screen has.
constexpr QSizeF kSmallIcon(52, 52);
// The strip heights are in design pixels: the subtitle, each tile's banner and the site banner at
// the bottom.
constexpr qreal kSubtitleHeight = 42;
constexpr qreal kTileBannerHeight = 62;
constexpr qreal kSiteHeight = 48;
// This is the least size of a tile photograph; the photograph's expanding policy lets it grow
// beyond this.
constexpr QSizeF kLeastPhoto(300, 240);

// Builds a fixed 52 by 52 picture button; the icon is captured by value so that the painter still
// holds it after the call.
PictureButton *smallIcon(const QString &objectName, const QString &words, art::Icon icon, QWidget *parent)
{
    auto *button = new PictureButton(
        objectName, words, [icon](QPainter &p, const QRectF &r) { art::paintIcon(p, r, icon); }, parent);
    button->setDesignSize(kSmallIcon);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

LauncherScreen::LauncherScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmAvvio"), QStringLiteral(" Brisella")), m_context(context), m_registry(registry)
{
    QWidget *panel = container();
    auto *column = new QVBoxLayout(panel);
    look::setDesignSpacing(column, look::kWideGap, QMargins(20, 14, 20, 13));
    column->addWidget(buildTitleBand(panel));
    // Only the tiles get a stretch, so the two bands stay at their own fixed heights and the tiles
    // absorb any change in the window's height.
    column->addLayout(buildAppTiles(panel), 1);
    column->addWidget(buildBottomBand(panel));
}

// The title band: information and help at its top corners, the name and the strip under it.
GradientPanel *LauncherScreen::buildTitleBand(QWidget *parent)
{
    // Both gradient colours are white, which paints the band as a plain white rounded panel.
    auto *shpTop = new GradientPanel(QStringLiteral("shpTop"), Qt::white, Qt::white, parent);
    shpTop->setRadius(look::kPanelRadius);
    shpTop->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *top = new QGridLayout(shpTop);
    look::setDesignSpacing(top, 4, QMargins(18, 4, 18, 14));
    PictureButton *imgInfo =
        smallIcon(QStringLiteral("imgInfo"), QStringLiteral("Informazioni"), art::Icon::Info, shpTop);
    PictureButton *imgGuida = smallIcon(QStringLiteral("imgGuida"), QStringLiteral("Guida"), art::Icon::Help, shpTop);
    // Row 0 of the grid holds the information icon, the title and the help icon. The icons are
    // aligned to the top, so they sit in the band's upper corners.
    top->addWidget(imgInfo, 0, 0, Qt::AlignTop);
    top->addWidget(addTitlePicture(shpTop, QStringLiteral("icoTitolo01"), QStringLiteral("Brisella"), 66), 0, 1);
    top->addWidget(imgGuida, 0, 2, Qt::AlignTop);
    const QString subtitle = QStringLiteral("Il software per i gestori di ristoranti e trattorie: prendi le comande "
                                            "dei clienti alla cassa e inviale in cucina con WhatsApp.");
    auto *imgSottotitolo = new PaintedPicture(
        QStringLiteral("imgSottotitolo"), subtitle,
        [subtitle](QPainter &p, const QRectF &r) { art::paintBanner(p, r, subtitle, look::steelBlue(), 14); }, shpTop);
    // The subtitle's design size comes from its text at font size 14, drawn on a strip 42 design
    // pixels high.
    imgSottotitolo->setDesignSize(art::bannerSize(subtitle, 14, kSubtitleHeight));
    imgSottotitolo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The subtitle spans all three columns of row 1, under the icons and the title.
    top->addWidget(imgSottotitolo, 1, 0, 1, 3);

    connect(imgInfo, &PictureButton::clicked, this, &LauncherScreen::imgInfoClick);
    connect(imgGuida, &PictureButton::clicked, this, &LauncherScreen::imgGuidaClick);
    return shpTop;
}

// The two apps, each a photograph over its banner on a white tile; the tiles take the room
// the screen has to spare.
QLayout *LauncherScreen::buildAppTiles(QWidget *parent)
{
    // Each tile's painter is a plain function pointer, which needs no captures because the art
    // functions draw fixed photographs.
    struct Tile
    {
        QString shape, photo, banner, words;
        void (*paint)(QPainter &, const QRectF &);
    };
    const Tile tiles[] = {
        {QStringLiteral("shpApp01"), QStringLiteral("imgApp01"), QStringLiteral("btnApp01"),
         QStringLiteral("MENU PORTATE"), &art::paintPriceListsPhoto},
        {QStringLiteral("shpApp02"), QStringLiteral("imgApp02"), QStringLiteral("btnApp02"),
         QStringLiteral("ORDINAZIONI ALLA CASSA"), &art::paintOrdersPhoto},
    };
    auto *apps = new QHBoxLayout;
    look::setDesignSpacing(apps, 56, QMargins(40, 2, 40, 0));
    for (const Tile &tile : tiles) {
        auto *shape = new GradientPanel(tile.shape, Qt::white, Qt::white, parent);
        shape->setRadius(look::kTileRadius);
        auto *inside = new QVBoxLayout(shape);
        look::setDesignSpacing(inside, 12, QMargins(14, 14, 14, 14));
        auto *photo = new PictureButton(tile.photo, tile.words, tile.paint, shape);
        // The design size sets the photograph's least size, and the expanding policy then shares
        // out the tile's extra room.
        photo->setDesignSize(kLeastPhoto);
        photo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // The words are copied into a local variable because the lambda must capture a QString by
        // value. The tiles array lives only until this function returns.
        const QString words = tile.words;
        auto *banner = new PictureButton(
            tile.banner, tile.words,
            [words](QPainter &p, const QRectF &r) { art::paintBanner(p, r, words, look::stripBlue(), 24); }, shape);
        banner->setDesignSize(art::bannerSize(words, 24, kTileBannerHeight));
        banner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        inside->addWidget(photo, 1);
        inside->addWidget(banner);
        // Both tiles have a stretch of 1, so they split the width equally.
        apps->addWidget(shape, 1);
        // One tile, one command: the photo is its Tab stop and its one accessible button,
        // the banner one more place to click.
        banner->setPartOf(photo);
        // The slot is chosen by the photograph's name: "imgApp01" goes to imgApp01Click, and any
        // other name goes to imgApp02Click.
        const bool first = tile.photo == QStringLiteral("imgApp01");
        connect(photo, &PictureButton::clicked, this,
                first ? &LauncherScreen::imgApp01Click : &LauncherScreen::imgApp02Click);
    }
    return apps;
}

// The bottom band: credits, the maker's site and the exit.
GradientPanel *LauncherScreen::buildBottomBand(QWidget *parent)
{
    auto *shpBottom = new GradientPanel(QStringLiteral("shpBottom"), Qt::white, Qt::white, parent);
    shpBottom->setRadius(look::kPanelRadius);
    shpBottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *bottom = new QHBoxLayout(shpBottom);
    look::setDesignSpacing(bottom, look::kWideGap, QMargins(18, 10, 18, 10));
    PictureButton *imgCopyright =
        smallIcon(QStringLiteral("imgCopyright"), QStringLiteral("Riconoscimenti"), art::Icon::Copyright, shpBottom);
    const QString site = QStringLiteral("\u00A9 %1 Brisella Software  \u00B7  %2")
                             .arg(m_context.clock.now().date().year())
                             .arg(shortWebAddress(m_context.settings.webSiteAddress));
    auto *imgSito = new PictureButton(
        QStringLiteral("imgSito"), site,
        [site](QPainter &p, const QRectF &r) { art::paintBanner(p, r, site, look::deepBlue(), 16); }, shpBottom);
    // The banner's design size comes from the text at font size 16, on a strip 48 design pixels
    // high.
    imgSito->setDesignSize(art::bannerSize(site, 16, kSiteHeight));
    imgSito->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    PictureButton *imgEsci = smallIcon(QStringLiteral("imgEsci"), QStringLiteral("Esci"), art::Icon::Exit, shpBottom);
    bottom->addWidget(imgCopyright);
    // The site banner's factor of 5 against the two spacers' factor of 1 keeps it centred between
    // the icons while it takes most of the width.
    bottom->addStretch(1);
    bottom->addWidget(imgSito, 5);
    bottom->addStretch(1);
    bottom->addWidget(imgEsci);
    connect(imgCopyright, &PictureButton::clicked, this, &LauncherScreen::imgCopyrightClick);
    connect(imgSito, &PictureButton::clicked, this, &LauncherScreen::imgSitoClick);
    connect(imgEsci, &PictureButton::clicked, this, &LauncherScreen::imgEsciClick);
    return shpBottom;
}

void LauncherScreen::imgApp01Click()
{
    m_registry.goToPriceListMenu(this);
}

void LauncherScreen::imgApp02Click()
{
    m_registry.goToOrdersMenu(this);
}

void LauncherScreen::imgInfoClick()
{
    openModal<InfoScreen>(this, m_context);
}

void LauncherScreen::imgGuidaClick()
{
    showHelpTopic(m_context, this, overviewHelpTopic());
}

void LauncherScreen::imgCopyrightClick()
{
    openModal<CreditsScreen>(this, m_context);
}

void LauncherScreen::imgSitoClick()
{
    // The full configured address is opened, although the banner shows only its short form.
    m_context.opener.open(m_context.settings.webSiteAddress);
}

void LauncherScreen::imgEsciClick()
{
    m_registry.endProgram();
}

void LauncherScreen::closeEvent(QCloseEvent *event)
{
    // The close is accepted before the registry ends the program, so the window closes whether it
    // was closed by the title bar or by the system.
    event->accept();
    m_registry.endProgram();
}

} // namespace brisella
