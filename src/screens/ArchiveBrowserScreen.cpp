/*
 * Builds a bare archive browser screen: a hidden label that holds the return token, and an
 * "Annulla" picture in the lower-right corner. Both ways of leaving, the picture and the window's
 * own close button, end in closeEvent. closeEvent always asks the registry for the launcher before
 * it accepts the close.
 */
#include "ArchiveBrowserScreen.h"

#include "Artwork.h"
#include "LauncherScreen.h"
#include "ScreenRegistry.h"
#include "widgets/PictureButton.h"

#include <QCloseEvent>
#include <QLabel>

namespace brisella {

ArchiveBrowserScreen::ArchiveBrowserScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmApriOrdinazioni"), QStringLiteral(" Brisella - Visualizzazione comande in archivio")),
      m_context(context), m_registry(registry)
{
    m_lblMemory = new QLabel(QStringLiteral("avvio"), container());
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    auto *btnAnnulla = new PictureButton(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                                         [](QPainter &p, const QRectF &r) {
                                             art::paintCaptionedIcon(p, r, art::Icon::Back, QStringLiteral("Annulla"));
                                         },
                                         container());
    // These are design coordinates on the 1016 x 713 container. 904 + 88 = 992 and 612 + 88 = 700,
    // so the picture sits just inside the panel's lower-right corner.
    btnAnnulla->setGeometry(904, 612, 88, 88);
    connect(btnAnnulla, &PictureButton::clicked, this, &ArchiveBrowserScreen::btnAnnullaClick);
}

void ArchiveBrowserScreen::showEvent(QShowEvent *event)
{
    // The browser's token is only ever "avvio": closing always leads to the launcher.
    m_lblMemory->setText(QStringLiteral("avvio"));
    MaximisedScreen::showEvent(event);
}

void ArchiveBrowserScreen::btnAnnullaClick()
{
    close();
}

void ArchiveBrowserScreen::closeEvent(QCloseEvent *event)
{
    // The launcher is shown whatever m_lblMemory holds, and before accept() lets this window go.
    m_registry.showScreen(m_registry.frmAvvio());
    event->accept();
}

} // namespace brisella
