#include "screens/launcher/LauncherScreen.h"

#include "core/ExternalLinks.h"
#include "core/HelpTopics.h"
#include "look/Look.h"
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

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QPainter>

namespace brisella {

LauncherScreen::LauncherScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmAvvio"), QStringLiteral(" Brisella")), m_context(context), m_registry(registry)
{
    QWidget *panel = container();

    auto *shpTop = new GradientPanel(QStringLiteral("shpTop"), Qt::white, Qt::white, panel);
    shpTop->setGeometry(20, 14, 976, 156);
    shpTop->setRadius(12);

    auto *imgInfo = new PictureButton(
        QStringLiteral("imgInfo"), QStringLiteral("Informazioni"),
        [](QPainter &p, const QRectF &r) { art::paintIcon(p, r, art::Icon::Info); }, panel);
    imgInfo->setGeometry(38, 30, 52, 52);
    auto *imgGuida = new PictureButton(
        QStringLiteral("imgGuida"), QStringLiteral("Guida"),
        [](QPainter &p, const QRectF &r) { art::paintIcon(p, r, art::Icon::Help); }, panel);
    imgGuida->setGeometry(926, 30, 52, 52);

    addTitlePicture(panel, QStringLiteral("icoTitolo01"), QStringLiteral("Brisella"), QRect(120, 18, 776, 92), 66);
    const QString subtitle = QStringLiteral("Il software per i gestori di ristoranti e trattorie: prendi le comande "
                                            "dei clienti alla cassa e inviale in cucina con WhatsApp.");
    auto *imgSottotitolo = new PaintedPicture(
        QStringLiteral("imgSottotitolo"), subtitle,
        [subtitle](QPainter &p, const QRectF &r) { art::paintBanner(p, r, subtitle, look::steelBlue(), 14); }, panel);
    imgSottotitolo->setGeometry(40, 114, 936, 42);

    struct Tile
    {
        int x;
        QString shape, photo, banner, words;
        void (*paint)(QPainter &, const QRectF &);
    };
    const Tile tiles[] = {
        {60, QStringLiteral("shpApp01"), QStringLiteral("imgApp01"), QStringLiteral("btnApp01"),
         QStringLiteral("MENU PORTATE"), &art::paintPriceListsPhoto},
        {536, QStringLiteral("shpApp02"), QStringLiteral("imgApp02"), QStringLiteral("btnApp02"),
         QStringLiteral("ORDINAZIONI ALLA CASSA"), &art::paintOrdersPhoto},
    };
    for (const Tile &tile : tiles) {
        auto *shape = new GradientPanel(tile.shape, Qt::white, Qt::white, panel);
        shape->setGeometry(tile.x, 188, 420, 424);
        shape->setRadius(14);
        auto *photo = new PictureButton(tile.photo, tile.words, tile.paint, panel);
        photo->setGeometry(tile.x + 14, 202, 392, 322);
        const QString words = tile.words;
        auto *banner = new PictureButton(
            tile.banner, tile.words,
            [words](QPainter &p, const QRectF &r) { art::paintBanner(p, r, words, look::stripBlue(), 24); }, panel);
        banner->setGeometry(tile.x + 14, 536, 392, 62);
        const bool first = tile.photo == QStringLiteral("imgApp01");
        for (PictureButton *button : {photo, banner})
            connect(button, &PictureButton::clicked, this,
                    first ? &LauncherScreen::imgApp01Click : &LauncherScreen::imgApp02Click);
    }

    auto *shpBottom = new GradientPanel(QStringLiteral("shpBottom"), Qt::white, Qt::white, panel);
    shpBottom->setGeometry(20, 628, 976, 72);
    shpBottom->setRadius(12);

    auto *imgCopyright = new PictureButton(
        QStringLiteral("imgCopyright"), QStringLiteral("Riconoscimenti"),
        [](QPainter &p, const QRectF &r) { art::paintIcon(p, r, art::Icon::Copyright); }, panel);
    imgCopyright->setGeometry(38, 638, 52, 52);
    const QString site = QStringLiteral("\u00A9 %1 Brisella Software  \u00B7  %2")
                             .arg(context.clock.now().date().year())
                             .arg(shortWebAddress(context.settings.webSiteAddress));
    auto *imgSito = new PictureButton(
        QStringLiteral("imgSito"), site,
        [site](QPainter &p, const QRectF &r) { art::paintBanner(p, r, site, look::deepBlue(), 16); }, panel);
    imgSito->setGeometry(228, 640, 560, 48);
    auto *imgEsci = new PictureButton(
        QStringLiteral("imgEsci"), QStringLiteral("Esci"),
        [](QPainter &p, const QRectF &r) { art::paintIcon(p, r, art::Icon::Exit); }, panel);
    imgEsci->setGeometry(926, 638, 52, 52);

    connect(imgInfo, &PictureButton::clicked, this, &LauncherScreen::imgInfoClick);
    connect(imgGuida, &PictureButton::clicked, this, &LauncherScreen::imgGuidaClick);
    connect(imgCopyright, &PictureButton::clicked, this, &LauncherScreen::imgCopyrightClick);
    connect(imgSito, &PictureButton::clicked, this, &LauncherScreen::imgSitoClick);
    connect(imgEsci, &PictureButton::clicked, this, &LauncherScreen::imgEsciClick);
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
    m_context.opener.open(m_context.settings.webSiteAddress);
}

void LauncherScreen::imgEsciClick()
{
    m_registry.endProgram();
}

void LauncherScreen::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_registry.endProgram();
}

} // namespace brisella
