/*
 * Creates the read-only order viewer as a modal screen placed maximised, sized to the maximised
 * screens' 1016 x 713 content and owned by the window that opened it.
 */
#include "OrderViewerScreen.h"

#include "AppContext.h"
#include "ScreenWindows.h"

namespace brisella {

OrderViewerScreen::OrderViewerScreen(AppContext &context, const QString &filePath, const QString &heading,
                                     QWidget *owner)
    : ModalScreen(QStringLiteral("frmComanda_in_Lettura"), QStringLiteral(" Brisella - Visualizzazione comande in archivio"),
                  MaximisedScreen::kContentSize, owner, Placement::Maximised),
      m_context(context)
{
    Q_UNUSED(filePath);
    Q_UNUSED(heading);
}

} // namespace brisella
