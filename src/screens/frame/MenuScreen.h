#pragma once

#include "screens/frame/ScreenWindows.h"

#include <QColor>

class QLabel;

namespace brisella {

class PictureButton;
class ScreenRegistry;

// What the two app menus share: the screen the menu leads to when it closes (the launcher
// again on every show, until a button chooses another one and closes), and the "Guida"
// and "Esci" pictures at the bottom corners. The exit picture and the window's close
// button both close with the destination untouched, so both lead back to the launcher.
// The hidden label `lblMemory` mirrors the destination by its word: "avvio", "crea" or
// "apri".
class MenuScreen : public MaximisedScreen
{
    Q_OBJECT
public:
    enum class Destination { Launcher, NewOrder, Archive };

    MenuScreen(const QString &objectName, const QString &caption, ScreenRegistry &registry);

public Q_SLOTS:
    void imgEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Sets the destination and closes: how a button leads elsewhere.
    void leaveFor(Destination destination);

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

    PictureButton *guida() const { return m_imgGuida; }

private:
    void setDestination(Destination destination);

    ScreenRegistry &m_registry;
    Destination m_destination = Destination::Launcher;
    QLabel *m_lblMemory;
    PictureButton *m_imgGuida;
};

} // namespace brisella
