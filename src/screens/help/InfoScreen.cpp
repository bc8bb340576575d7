#include "screens/help/InfoScreen.h"

#include "core/ExternalLinks.h"
#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "services/AppContext.h"
#include "services/ProgramVersion.h"

namespace brisella {

InfoScreen::InfoScreen(AppContext &context, QWidget *owner)
    : LinkScreen(QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Brisella"), kClientSize, context, owner)
{
    auto *panel = new GradientPanel(QStringLiteral("panContainer"), Qt::white, Qt::white, this);
    panel->setGeometry(16, 14, 441, 551);
    panel->setRadius(12);
    panel->setBorder(look::panelBorder());

    auto *shpSfondo = new GradientPanel(QStringLiteral("shpSfondo"), Qt::white, Qt::white, panel);
    shpSfondo->setGeometry(12, 12, 417, 454);
    shpSfondo->setRadius(10);
    shpSfondo->setBorder(look::panelBorder(), 1.5);
    const QString version = programVersion();
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), QStringLiteral("Informazioni sul programma"),
        [version](QPainter &painter, const QRectF &area) { art::paintInformationPicture(painter, area, version); },
        shpSfondo);
    imgLogo->setGeometry(6, 6, 405, 442);

    addLinkRow(
        panel, QStringLiteral("imgEmail"), QStringLiteral("Scrivi una e-mail"),
        [](QPainter &painter, const QRectF &area) { art::paintEmoji(painter, area, QStringLiteral("\u2709\uFE0F")); },
        QRect(12, 484, 46, 46), context.settings.contactEmailAddress, QRect(64, 490, 230, 34),
        QRect(309, 487, 120, 40));
}

QString InfoScreen::linkTarget() const
{
    return informationEmailText(context().settings.contactEmailAddress);
}

} // namespace brisella
