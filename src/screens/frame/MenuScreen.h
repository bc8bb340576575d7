#pragma once

#include "screens/frame/ScreenWindows.h"

#include <QColor>

class QLabel;

namespace brisella {

class PictureButton;
class ScreenRegistry;

// What the two app menus share: the navigation token in the hidden label `lblMemory`, reset
// to "avvio" on every show and read on close to pick the next screen, and the "Guida" and
// "Esci" pictures at the bottom corners. The exit picture and the window's close button
// both close with the token untouched, so both lead back to the launcher.
class MenuScreen : public MaximisedScreen
{
    Q_OBJECT
public:
    inline static const QString kTokenLauncher = QStringLiteral("avvio");
    inline static const QString kTokenCreate = QStringLiteral("crea");
    inline static const QString kTokenArchive = QStringLiteral("apri");

    MenuScreen(const QString &objectName, const QString &caption, ScreenRegistry &registry);

    QString token() const;

public Q_SLOTS:
    void imgEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Sets the token and closes: how a button leads elsewhere.
    void leaveWith(const QString &token);
    // The screen a trimmed token leads to; the launcher for anything unknown.
    virtual QWidget *screenFor(const QString &token) const;

    struct Illustration
    {
        QString words;
        QString emoji;
    };
    struct Header
    {
        QString title;
        int titlePixelSize;
        Illustration left;  // icoIcona01
        Illustration right; // icoIcona02
        QColor tileTop;
        QColor tileBottom;
        QString instructions; // lblIstruzioni, white under the band
        bool boldInstructions;
    };
    // The band both menus open with: a white panel `shpTitle` with the title picture
    // `icoTitolo` between two illustrations, and the instructions under it.
    QWidget *addHeader(const Header &header);

    ScreenRegistry &registry() const { return m_registry; }
    PictureButton *guida() const { return m_imgGuida; }

private:
    ScreenRegistry &m_registry;
    QLabel *m_lblMemory;
    PictureButton *m_imgGuida;
};

} // namespace brisella
