#pragma once

#include "ScreenWindows.h"

class QLabel;

namespace brisella {

struct AppContext;
class ScreenRegistry;

// frmApriOrdinazioni: the archive of saved orders. Closing it (its "Annulla" picture or the
// window's close button) returns to the launcher, not to the orders menu.
class ArchiveBrowserScreen : public MaximisedScreen
{
    Q_OBJECT
public:
    ArchiveBrowserScreen(AppContext &context, ScreenRegistry &registry);

public Q_SLOTS:
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    AppContext &m_context;
    ScreenRegistry &m_registry;
    QLabel *m_lblMemory;
};

} // namespace brisella
