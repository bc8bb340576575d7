/*
 * Builds the information screen, which has a painted picture carrying the program version, a row
 * naming the data folder with a link to DataFolderScreen, and LinkScreen's row, whose link text is
 * the contact e-mail address. The constructor reads the version, the data folder and the address
 * once, so a change made later is not shown until a new screen is built. linkTarget turns the same
 * settings address into the text the open service takes. refusedLinkMessage is not overridden, so
 * an empty target leads to a warning with the base class's empty message.
 */
#include "screens/help/InfoScreen.h"

#include "core/ExternalLinks.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/datafolder/DataFolderScreen.h"
#include "screens/widgets/ElidedLabel.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/TextLink.h"
#include "services/AppContext.h"
#include "services/ProgramVersion.h"

#include <QBoxLayout>
#include <QDir>

namespace brisella {

namespace {

// The width the information picture is drawn for: the panel less its insets.
constexpr qreal kPictureWidth = 409;

} // namespace

InfoScreen::InfoScreen(AppContext &context, QWidget *owner)
    : LinkScreen(QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Brisella"), kClientSize, context, owner)
{
    auto *window = new QVBoxLayout(this);
    look::setDesignSpacing(window, 0, QMargins(14, 12, 14, 12));
    GradientPanel *panel = makeCard(QStringLiteral("panContainer"), this);
    window->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    look::setDesignSpacing(column, 6, QMargins(10, 10, 10, 10));

    GradientPanel *shpSfondo =
        makeCard(QStringLiteral("shpSfondo"), panel, look::kCardRadius, Qt::white, look::panelBorder(), 1.5);
    // The version is read once and captured by value, so the painted picture and the size computed
    // from it always use the same string.
    const QString version = programVersion();
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), QStringLiteral("Informazioni sul programma"),
        [version](QPainter &painter, const QRectF &area) { art::paintInformationPicture(painter, area, version); },
        shpSfondo);
    // The width is fixed at the panel's inner width, and the height is derived from the version
    // text.
    imgLogo->setDesignSize(art::informationPictureSize(version, kPictureWidth));
    auto *picture = new QVBoxLayout(shpSfondo);
    look::setDesignSpacing(picture, 0, QMargins(6, 6, 6, 6));
    picture->addWidget(imgLogo);
    // A stretch of 1 lets the picture card take the spare height, above the rows that keep their
    // own height.
    column->addWidget(shpSfondo, 1);

    // Which folder the data files are in, and the way to choose another one.
    auto *imgCartellaDati = new PictureButton(
        QStringLiteral("imgCartellaDati"), QStringLiteral("Cartella dei dati"),
        [](QPainter &painter, const QRectF &area) { art::paintEmoji(painter, area, QStringLiteral("\U0001F4C2")); },
        panel);
    imgCartellaDati->setDesignSize(QSizeF(46, 46));
    imgCartellaDati->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *lnkCartellaDati = new TextLink(QStringLiteral("lnkCartellaDati"), QStringLiteral("Cartella dei dati:"),
                                         look::roleFont(look::FontRole::Body), panel);
    // The folder icon shares the link's press, release and click, just as the icon in addLinkRow
    // does.
    lnkCartellaDati->attachIcon(imgCartellaDati);
    auto *lblCartellaDati = new ElidedLabel(QStringLiteral("lblCartellaDati"),
                                            QDir::toNativeSeparators(QDir::cleanPath(context.programFolder)), panel);
    lblCartellaDati->setFont(look::roleFont(look::FontRole::Body));
    auto *folder = new QHBoxLayout;
    look::setDesignSpacing(folder, look::kGap);
    folder->addWidget(imgCartellaDati);
    folder->addWidget(lnkCartellaDati);
    // The path label takes whatever width the icon and the caption leave; the stretch gives it
    // that room.
    folder->addWidget(lblCartellaDati, 1);
    column->addLayout(folder);
    // The lambda reaches the context through this->context(), because the constructor's own
    // parameter is not captured and would not outlive the constructor.
    connect(lnkCartellaDati, &TextLink::clicked, this, [this, lnkCartellaDati] {
        // The link is put back to rest before the folder screen opens, as lnkWebClick does for the
        // other link.
        lnkCartellaDati->setPressedLook(false);
        openModal<DataFolderScreen>(this, this->context());
    });

    column->addLayout(addLinkRow(
        panel, QStringLiteral("imgEmail"), QStringLiteral("Scrivi una e-mail"),
        [](QPainter &painter, const QRectF &area) { art::paintEmoji(painter, area, QStringLiteral("\u2709\uFE0F")); },
        QSizeF(46, 46), context.settings.contactEmailAddress));
}

QString InfoScreen::linkTarget() const
{
    return informationEmailText(context().settings.contactEmailAddress);
}

} // namespace brisella
