#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace brisella {

class GradientPanel;
class PictureButton;

// The pieces the order screen and the order viewer are both made of, so the two read as
// one family: white panels, framed command pictures, the total and the status line.

// A white, slightly translucent panel with rounded corners and the program's border.
GradientPanel *addWorkPanel(QWidget *parent, const QString &objectName, QRect geometry);

// The black status strip `shpInfo` across the bottom of a 1016 x 713 panel, with its white
// label `panInfo` showing `firstText`.
struct StatusBar
{
    GradientPanel *strip;
    QLabel *label;
};
StatusBar addStatusBar(QWidget *parent, const QString &firstText);

// A command picture "cmd<key>": the emoji above the word (the back arrow when there is no
// emoji) on a light frame "shp<key>"; `at` is the picture's top left corner.
struct FramedCommand
{
    GradientPanel *frame;
    PictureButton *button;
};
FramedCommand addFramedCommand(QWidget *parent, const QString &key, const QString &word, const QString &emoji,
                               QPoint at);

// "Calcola totale >>" (`btnTotale`) and the read-only, right-aligned, brown total field
// `txtTotale`, which reads "---" until a total is computed.
PictureButton *addTotalButton(QWidget *parent, QRect geometry);
QLineEdit *addTotalField(QWidget *parent, QRect geometry);

// What the total field shows while no total has been computed.
inline const QString kStaleTotal = QStringLiteral("---");

} // namespace brisella
