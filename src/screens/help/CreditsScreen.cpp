/*
 * Builds the credits window: a white card on a gradient from white to the credits ink, holding a
 * painted picture of the maker's notice and short site address above a link row with a globe
 * picture. The notice's year comes from the context's clock. linkTarget gives the full address
 * from settings, while the picture and the row show its shortened form.
 */
#include "screens/help/CreditsScreen.h"

#include "core/ExternalLinks.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "services/AppContext.h"

#include <QBoxLayout>

namespace brisella {

namespace {

// The least height of the credits picture, in design pixels: its words and logos fit it.
constexpr qreal kLeastPictureHeight = 310;

} // namespace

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
    auto *window = new QVBoxLayout(this);
    look::setDesignSpacing(window, 0, QMargins(16, 14, 16, 14));
    GradientPanel *panel =
        makeCard(QStringLiteral("panContainer"), this, look::kPanelRadius, Qt::white, look::creditsBorder());
    window->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    look::setDesignSpacing(column, 14, QMargins(12, 12, 12, 12));

    // The clock is read again here, apart from the caption's read, so both give one year unless it
    // turns between the reads.
    const QString notice = makerNotice(context.clock.now().date().year());
    const QString site = shortWebAddress(context.settings.webSiteAddress);
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), notice,
        [notice, site](QPainter &painter, const QRectF &area) {
            art::paintCreditsPicture(painter, area, notice, site);
        },
        panel);
    // Sized from the notice and site words, never lower than kLeastPictureHeight; stretch 1 gives
    // it the column's spare height.
    imgLogo->setDesignSize(art::creditsPictureSize(notice, site, kLeastPictureHeight));
    column->addWidget(imgLogo, 1);

    column->addLayout(addLinkRow(
        panel, QStringLiteral("imgWeb"), QStringLiteral("Sito web"),
        [](QPainter &painter, const QRectF &area) { art::paintEmoji(painter, area, QStringLiteral("\U0001F310")); },
        QSizeF(46, 46), site));
}

QString CreditsScreen::linkTarget() const
{
    return context().settings.webSiteAddress;
}

} // namespace brisella
