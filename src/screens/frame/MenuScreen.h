#pragma once

#include "screens/frame/ScreenWindows.h"

#include <QColor>

#include <optional>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace brisella {

class PictureButton;
class ScreenRegistry;

// What the two app menus share: the screen the menu leads to when it closes (the launcher
// again on every show, until a button chooses another one and closes), and the "Guida"
// and "Esci" pictures at the bottom corners. The exit picture and the window's close
// button both close with the destination untouched, so both lead back to the launcher.
// The hidden label `lblMemory` mirrors the destination by its word: "avvio", "crea",
// "apri" or "incassi".
//
// The panel is one column: the header band and its instructions at the top, the menu's own
// body in the middle, taking all the height the window has to spare, and the bottom row with
// "Guida" at the left and "Esci" at the right.
class MenuScreen : public MaximisedScreen
{
    Q_OBJECT
public:
    enum class Destination { Launcher, NewOrder, Archive, Takings };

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
    struct Backing
    {
        QColor top;
        QColor bottom;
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
        std::optional<Backing> titleBacking = {}; // bkgTitle, a rounded panel behind the title
    };
    // The band both menus open with: a white panel `shpTitle` with the title picture
    // `icoTitolo` between two illustrations, and the instructions under it. Call it once,
    // first; it fills the top of the column.
    QWidget *addHeader(const Header &header);

    // The menu's own content between the instructions and the bottom row: add the panels
    // (with the container() as their parent) to this layout. It takes the height to spare.
    QVBoxLayout *body() const { return m_body; }
    // The middle of the bottom row, between "Guida" and "Esci": empty unless the menu puts
    // something there, kept centred.
    QHBoxLayout *bottomMiddle() const { return m_bottomMiddle; }

    PictureButton *guida() const { return m_imgGuida; }

    // The choice the focus starts on at every show, so that Enter there does what the menu
    // is for; "Guida" and "Esci" come last in the Tab order, after the menu's own choices.
    void setFirstChoice(QWidget *choice) { m_firstChoice = choice; }

private:
    void setDestination(Destination destination);

    ScreenRegistry &m_registry;
    Destination m_destination = Destination::Launcher;
    QLabel *m_lblMemory;
    PictureButton *m_imgGuida;
    PictureButton *m_imgEsci;
    QWidget *m_firstChoice = nullptr;
    QVBoxLayout *m_column;
    QVBoxLayout *m_body;
    QHBoxLayout *m_bottomMiddle;
};

} // namespace brisella
