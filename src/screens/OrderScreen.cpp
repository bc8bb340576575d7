#include "OrderScreen.h"

#include "Artwork.h"
#include "LauncherScreen.h"
#include "ScreenRegistry.h"
#include "widgets/PictureButton.h"

#include <QCloseEvent>

namespace brisella {

OrderScreen::OrderScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmOrdinazioni"), QStringLiteral(" Brisella - Ordinazioni alla Cassa")),
      m_context(context), m_registry(registry)
{
    auto *cmdChiudi = new PictureButton(QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"),
                                        [](QPainter &p, const QRectF &r) {
                                            art::paintCaptionedIcon(p, r, art::Icon::Back, QStringLiteral("Chiudi"));
                                        },
                                        container());
    cmdChiudi->setGeometry(904, 612, 88, 88);
    connect(cmdChiudi, &PictureButton::clicked, this, &OrderScreen::cmdChiudiClick);
}

void OrderScreen::cmdChiudiClick()
{
    close();
}

void OrderScreen::closeEvent(QCloseEvent *event)
{
    m_registry.showScreen(m_registry.frmAvvio());
    event->accept();
}

} // namespace brisella
