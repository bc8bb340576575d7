#pragma once

#include <QSize>
#include <QString>

class QVBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace brisella {

class GradientPanel;
class PictureButton;

// The pieces the work screens (the order screen, the order viewer, the takings summary) are
// made of, so they read as one family: white panels, framed command pictures, the status
// line; the total of the order screen and the viewer; the push buttons of the small pick
// and note screens.

// A white, slightly translucent panel with rounded corners and the program's border; the
// caller places it in its layout and gives it a layout of its own.
GradientPanel *addWorkPanel(QWidget *parent, const QString &objectName);
// The panel's own column, its contents kept the panel padding from its edges and a gap apart.
QVBoxLayout *panelLayout(QWidget *panel);

// The black status strip `shpInfo`, with its white label `panInfo` showing `firstText`: the
// caller lays it across the bottom of the screen.
struct StatusBar
{
    GradientPanel *strip;
    QLabel *label;
};
StatusBar addStatusBar(QWidget *parent, const QString &firstText);

// A command picture "cmd<key>": the emoji above the word (the back arrow when there is no
// emoji) on a light frame "shp<key>", which holds it; the caller places the frame. The card
// is cardHeight design pixels high (kFramedCommandHeight unless a crowded row needs less) and
// as wide as its height and word need.
struct FramedCommand
{
    GradientPanel *frame;
    PictureButton *button;
};
inline constexpr qreal kFramedCommandHeight = 80;
FramedCommand addFramedCommand(QWidget *parent, const QString &key, const QString &word, const QString &emoji,
                               qreal cardHeight = kFramedCommandHeight);
// One row of a screen's table of framed commands: the key, word and emoji of its picture,
// the hint the status line shows over it and the screen's handler of its click.
template <typename Screen>
struct WorkCommand
{
    const char *key;
    QString word;
    QString emoji;
    QString hint;
    void (Screen::*handler)();
};

// "Calcola totale >>" (`btnTotale`) and the read-only, right-aligned, brown total field
// `txtTotale`, which reads "---" until a total is computed.
PictureButton *addTotalButton(QWidget *parent);
QLineEdit *addTotalField(QWidget *parent);

// A push button of the small screens: the words in the window's font (Verdana 10 at the
// window's scale), at least designSize in design pixels, and a place for a finger.
QPushButton *addCommandButton(QWidget *parent, const QString &objectName, const QString &words, QSize designSize);

// What the total field shows while no total has been computed.
inline const QString kStaleTotal = QStringLiteral("---");

} // namespace brisella
