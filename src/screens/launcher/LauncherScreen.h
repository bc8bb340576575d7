#pragma once

#include "screens/frame/ScreenWindows.h"

class QLayout;
class QWidget;

namespace brisella {

struct AppContext;
class GradientPanel;
class ScreenRegistry;

// frmAvvio: the home screen after login, a hub of links to the two apps, help, information,
// credits and the maker's web site. Closing it ends the program.
class LauncherScreen : public MaximisedScreen
{
    Q_OBJECT
public:
    LauncherScreen(AppContext &context, ScreenRegistry &registry);

public Q_SLOTS:
    void imgApp01Click();
    void imgApp02Click();
    void imgInfoClick();
    void imgGuidaClick();
    void imgCopyrightClick();
    void imgSitoClick();
    void imgEsciClick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    GradientPanel *buildTitleBand(QWidget *parent);
    QLayout *buildAppTiles(QWidget *parent);
    GradientPanel *buildBottomBand(QWidget *parent);

    AppContext &m_context;
    ScreenRegistry &m_registry;
};

} // namespace brisella
