/*
 * Provides the base of the menu screens: a hidden label holding a destination token, a "Guida"
 * picture kept in m_imgGuida, and an "Esci" picture that closes. Every showing resets the token to
 * kTokenLauncher. A plain close or "Esci" therefore leads back to the launcher, unless leaveWith
 * stored another token first. closeEvent trims the token and passes it to screenFor, and this base
 * maps every token to the launcher.
 */
#include "MenuScreen.h"

#include "Artwork.h"
#include "LauncherScreen.h"
#include "ScreenRegistry.h"
#include "TextHelpers.h"
#include "widgets/PictureButton.h"

#include <QCloseEvent>
#include <QLabel>

namespace brisella {

MenuScreen::MenuScreen(const QString &objectName, const QString &caption, ScreenRegistry &registry)
    : MaximisedScreen(objectName, caption), m_registry(registry)
{
    m_lblMemory = new QLabel(kTokenLauncher, container());
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    m_imgGuida = new PictureButton(QStringLiteral("imgGuida"), QStringLiteral("Guida"),
                                   [](QPainter &p, const QRectF &r) {
                                       art::paintCaptionedIcon(p, r, art::Icon::Help, QStringLiteral("Guida"));
                                   },
                                   container());
    m_imgGuida->setGeometry(24, 612, 88, 88);
    auto *imgEsci = new PictureButton(QStringLiteral("imgEsci"), QStringLiteral("Esci"),
                                      [](QPainter &p, const QRectF &r) {
                                          art::paintCaptionedIcon(p, r, art::Icon::Exit, QStringLiteral("Esci"));
                                      },
                                      container());
    imgEsci->setGeometry(904, 612, 88, 88);
    connect(imgEsci, &PictureButton::clicked, this, &MenuScreen::imgEsciClick);
}

QString MenuScreen::token() const
{
    return m_lblMemory->text();
}

void MenuScreen::imgEsciClick()
{
    close();
}

void MenuScreen::leaveWith(const QString &token)
{
    // The token must be written before close(), because closeEvent reads it to choose the next
    // screen.
    m_lblMemory->setText(token);
    close();
}

QWidget *MenuScreen::screenFor(const QString &) const
{
    // The token is ignored here, so each token, empty or not, leads to the launcher.
    return m_registry.frmAvvio();
}

void MenuScreen::showEvent(QShowEvent *event)
{
    m_lblMemory->setText(kTokenLauncher);
    MaximisedScreen::showEvent(event);
}

void MenuScreen::closeEvent(QCloseEvent *event)
{
    // Blanks around the token are trimmed before it is matched.
    m_registry.showScreen(screenFor(TrimBlanks(m_lblMemory->text())));
    event->accept();
}

} // namespace brisella
