#include "screens/help/InfoScreen.h"

#include "core/ExternalLinks.h"
#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/datafolder/DataFolderScreen.h"
#include "screens/widgets/ElidedLabel.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/TextLink.h"
#include "services/AppContext.h"
#include "services/ProgramVersion.h"

#include <QDir>

namespace brisella {

InfoScreen::InfoScreen(AppContext &context, QWidget *owner)
    : LinkScreen(QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Brisella"), kClientSize, context, owner)
{
    auto *panel = new GradientPanel(QStringLiteral("panContainer"), Qt::white, Qt::white, this);
    panel->setGeometry(16, 14, 441, 562);
    panel->setRadius(12);
    panel->setBorder(look::panelBorder());

    auto *shpSfondo = new GradientPanel(QStringLiteral("shpSfondo"), Qt::white, Qt::white, panel);
    shpSfondo->setGeometry(12, 12, 417, 433);
    shpSfondo->setRadius(10);
    shpSfondo->setBorder(look::panelBorder(), 1.5);
    const QString version = programVersion();
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), QStringLiteral("Informazioni sul programma"),
        [version](QPainter &painter, const QRectF &area) { art::paintInformationPicture(painter, area, version); },
        shpSfondo);
    imgLogo->setGeometry(6, 6, 405, 421);

    // Which folder the data files are in, and the way to choose another one.
    auto *imgCartellaDati = new PictureButton(
        QStringLiteral("imgCartellaDati"), QStringLiteral("Cartella dei dati"),
        [](QPainter &painter, const QRectF &area) { art::paintEmoji(painter, area, QStringLiteral("\U0001F4C2")); },
        panel);
    imgCartellaDati->setGeometry(12, 452, 32, 32);
    auto *lnkCartellaDati =
        new TextLink(QStringLiteral("lnkCartellaDati"), QStringLiteral("Cartella dei dati:"), look::verdana(9), panel);
    lnkCartellaDati->setGeometry(50, 452, 110, 32);
    lnkCartellaDati->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lnkCartellaDati->attachIcon(imgCartellaDati);
    auto *lblCartellaDati = new ElidedLabel(QStringLiteral("lblCartellaDati"),
                                            QDir::toNativeSeparators(QDir::cleanPath(context.programFolder)), panel);
    lblCartellaDati->setFont(look::verdana(9));
    lblCartellaDati->setGeometry(162, 452, 267, 32);
    connect(lnkCartellaDati, &TextLink::clicked, this, [this, lnkCartellaDati] {
        lnkCartellaDati->setPressedLook(false);
        openModal<DataFolderScreen>(this, this->context());
    });

    addLinkRow(
        panel, QStringLiteral("imgEmail"), QStringLiteral("Scrivi una e-mail"),
        [](QPainter &painter, const QRectF &area) { art::paintEmoji(painter, area, QStringLiteral("\u2709\uFE0F")); },
        QRect(12, 495, 46, 46), context.settings.contactEmailAddress, QRect(64, 501, 230, 34),
        QRect(309, 498, 120, 40));
}

QString InfoScreen::linkTarget() const
{
    return informationEmailText(context().settings.contactEmailAddress);
}

} // namespace brisella
