#include "screens/help/CreditsScreen.h"

#include "core/ExternalLinks.h"
#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "services/AppContext.h"

namespace brisella {

QString CreditsScreen::makerNotice(int year)
{
    return QStringLiteral("\u00A9 %1 Brisella Software").arg(year);
}

CreditsScreen::CreditsScreen(AppContext &context, QWidget *owner)
    : LinkScreen(QStringLiteral("frmSplash"),
                 QStringLiteral(" Brisella - ") + makerNotice(context.clock.now().date().year())
                     + QStringLiteral(". Tutti i diritti riservati."),
                 kClientSize, context, owner, Placement::CentredOnOwner)
{
    setBackground(Qt::white, look::creditsInk());
    auto *panel = new GradientPanel(QStringLiteral("panContainer"), Qt::white, Qt::white, this);
    panel->setGeometry(16, 14, 629, 439);
    panel->setRadius(12);
    panel->setBorder(look::creditsBorder());

    const QString notice = makerNotice(context.clock.now().date().year());
    const QString site = shortWebAddress(context.settings.webSiteAddress);
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), notice,
        [notice, site](QPainter &painter, const QRectF &area) {
            art::paintCreditsPicture(painter, area, notice, site);
        },
        panel);
    imgLogo->setGeometry(12, 12, 605, 350);

    addLinkRow(
        panel, QStringLiteral("imgWeb"), QStringLiteral("Sito web"),
        [](QPainter &painter, const QRectF &area) { art::paintEmoji(painter, area, QStringLiteral("\U0001F310")); },
        QRect(12, 378, 46, 46), site, QRect(64, 384, 300, 34), QRect(497, 381, 120, 40));
}

QString CreditsScreen::linkTarget() const
{
    return context().settings.webSiteAddress;
}

} // namespace brisella
