#include "screens/pricelists/PriceListMenuScreen.h"

#include "core/CourseCategory.h"
#include "core/HelpTopics.h"
#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/frame/ModalScreen.h"
#include "screens/help/HelpScreen.h"
#include "screens/pricelists/PriceListScreen.h"
#include "screens/pricelists/TableListScreen.h"
#include "screens/widgets/CategoryTile.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PictureButton.h"
#include "screens/widgets/TextLink.h"
#include "services/AppContext.h"

#include <QLabel>

namespace brisella {

PriceListMenuScreen::PriceListMenuScreen(AppContext &context, ScreenRegistry &registry)
    : MenuScreen(QStringLiteral("frmMenuListini"), QStringLiteral(" Brisella - Menu Portate"), registry),
      m_context(context)
{
    QWidget *panel = container();

    addHeader({QStringLiteral("MENU PORTATE"),
               52,
               {QStringLiteral("Cameriere"), QStringLiteral("\U0001F935")},
               {QStringLiteral("Cameriera"), QStringLiteral("\U0001F481\u200D\u2640\uFE0F")},
               look::paleBlue(),
               look::lightBlue(),
               QStringLiteral("Premere il pulsante corrispondente al listino prezzi che si vuole creare o aggiornare."),
               true});

    auto *tiles = new GradientPanel(QStringLiteral("bkgSelezione"), look::veilWhite(), look::veilWhite(), panel);
    tiles->setGeometry(16, 168, 984, 388);
    tiles->setRadius(12);
    tiles->setBorder(look::panelBorder());

    const QSize tileSize(150, 172);
    int index = 0;
    for (const CourseCategory &category : courseCategories()) {
        auto *tile = new CategoryTile(category, tileSize, panel);
        const int column = index % 6;
        const int row = index / 6;
        tile->move(23 + column * (tileSize.width() + 14), 180 + row * (tileSize.height() + 16));
        connect(tile, &CategoryTile::activated, this, [this, tile] { openPriceList(tile); });
        ++index;
    }

    auto *imgTavoli = new PictureButton(
        QStringLiteral("imgTavoli"), QStringLiteral("Gestione elenco tavoli"),
        [](QPainter &p, const QRectF &r) { art::paintIcon(p, r, art::Icon::Table); }, panel);
    imgTavoli->setGeometry(384, 566, 40, 40);
    m_lnkTavoli =
        new TextLink(QStringLiteral("lnkTavoli"), QStringLiteral("Gestione elenco tavoli"), look::tahoma(14), panel);
    m_lnkTavoli->setGeometry(432, 568, 260, 36);
    m_lnkTavoli->attachIcon(imgTavoli);
    connect(m_lnkTavoli, &TextLink::clicked, this, &PriceListMenuScreen::lnkTavoliClick);

    connect(guida(), &PictureButton::clicked, this, &PriceListMenuScreen::imgGuidaClick);
}

void PriceListMenuScreen::openPriceList(const CategoryTile *tile)
{
    openModal<PriceListScreen>(this, m_context, tile->category());
}

void PriceListMenuScreen::lnkTavoliClick()
{
    m_lnkTavoli->setPressedLook(false);
    openModal<TableListScreen>(this, m_context);
}

void PriceListMenuScreen::imgGuidaClick()
{
    showHelpTopic(m_context, this, priceListHelpTopic());
}

} // namespace brisella
