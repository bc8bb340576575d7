#pragma once

#include "ScreenWindows.h"

namespace brisella {

struct AppContext;
class ScreenRegistry;

// frmOrdinazioni: the order being composed at the till. Closing it (its "Chiudi" picture or
// the window's close button) returns to the launcher; an unsaved order is discarded.
class OrderScreen : public MaximisedScreen
{
    Q_OBJECT
public:
    OrderScreen(AppContext &context, ScreenRegistry &registry);

public Q_SLOTS:
    void cmdChiudiClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    AppContext &m_context;
    ScreenRegistry &m_registry;
};

} // namespace brisella
