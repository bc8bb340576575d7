#include "screens/orders/OrdersMenuScreen.h"

#include "core/HelpTopics.h"
#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/art/ScreenPictures.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/help/HelpScreen.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PictureButton.h"
#include "services/AppContext.h"

#include <QLabel>
#include <QPushButton>

namespace brisella {

OrdersMenuScreen::OrdersMenuScreen(AppContext &context, ScreenRegistry &registry)
    : MenuScreen(QStringLiteral("frmMenuOrdinazioni"), QStringLiteral(" Brisella - Ordinazioni alla Cassa"), registry),
      m_context(context)
{
    QWidget *panel = container();

    const QColor tileTop(0xFF, 0xF1, 0xD6);
    const QColor tileBottom(0xF6, 0xC3, 0x8A);
    QWidget *shpTitle = addHeader({QStringLiteral("ORDINAZIONI ALLA CASSA"),
                                   44,
                                   {QStringLiteral("Cassa"), QStringLiteral("\U0001F9FE")},
                                   {QStringLiteral("Cucina"), QStringLiteral("\U0001F468\u200D\U0001F373")},
                                   tileTop,
                                   tileBottom,
                                   QStringLiteral("Premere il pulsante per creare una nuova comanda o per visualizzare "
                                                  "quelle in archivio."),
                                   false});
    auto *bkgTitle = new GradientPanel(QStringLiteral("bkgTitle"), look::paleBlue(), Qt::white, shpTitle);
    bkgTitle->setGeometry(128, 10, 720, 92);
    bkgTitle->setRadius(10);
    bkgTitle->lower();

    auto *bkgSelezione =
        new GradientPanel(QStringLiteral("bkgSelezione"), QColor(255, 255, 255, 110), QColor(255, 255, 255, 60), panel);
    bkgSelezione->setGeometry(150, 184, 716, 404);
    bkgSelezione->setRadius(16);
    auto *shpContainer02 = new GradientPanel(QStringLiteral("shpContainer02"), Qt::white, Qt::white, bkgSelezione);
    shpContainer02->setGeometry(12, 12, 692, 380);
    shpContainer02->setRadius(12);
    shpContainer02->setBorder(look::panelBorder());

    addIllustration(panel, QStringLiteral("icoIcona03"), QStringLiteral("Comande"), QStringLiteral("\U0001F4CB"),
                    QRect(460, 206, 96, 96), tileTop, tileBottom);

    const auto choice = [panel](const QString &frameName, const QString &backName, const QString &buttonName,
                                const QString &text, int top) {
        auto *sfo = new GradientPanel(frameName, QColor(0xFF, 0xD8, 0x8A), QColor(0xF2, 0x9E, 0x3C), panel);
        sfo->setGeometry(226, top, 564, 96);
        sfo->setRadius(14);
        auto *bkg = new GradientPanel(backName, Qt::white, QColor(0xF4, 0xF8, 0xFC), sfo);
        bkg->setGeometry(5, 5, 554, 86);
        bkg->setRadius(11);
        auto *button = new QPushButton(text, panel);
        button->setObjectName(buttonName);
        look::setRole(button, look::Role::MenuChoice);
        button->setFont(look::verdana(18));
        button->setCursor(Qt::PointingHandCursor);
        button->setGeometry(244, top + 16, 528, 64);
        return button;
    };
    QPushButton *btnCrea = choice(QStringLiteral("sfoSelezione01"), QStringLiteral("bkgSelezione01"),
                                  QStringLiteral("btnCrea"), QStringLiteral("Crea nuova comanda"), 318);
    QPushButton *btnApri = choice(QStringLiteral("sfoSelezione02"), QStringLiteral("bkgSelezione02"),
                                  QStringLiteral("btnApri"), QStringLiteral("Visualizza comande in archivio"), 446);

    connect(btnCrea, &QPushButton::clicked, this, &OrdersMenuScreen::btnCreaClick);
    connect(btnApri, &QPushButton::clicked, this, &OrdersMenuScreen::btnApriClick);
    connect(guida(), &PictureButton::clicked, this, &OrdersMenuScreen::imgGuidaClick);
}

void OrdersMenuScreen::btnCreaClick()
{
    leaveFor(Destination::NewOrder);
}

void OrdersMenuScreen::btnApriClick()
{
    leaveFor(Destination::Archive);
}

void OrdersMenuScreen::imgGuidaClick()
{
    showHelpTopic(m_context, this, ordersHelpTopic());
}

} // namespace brisella
