#pragma once

#include <QColor>
#include <QString>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace brisella {

// What the two pick screens share around their list: the blue-to-white background, the
// white panel, the heading band (a photo and the heading words), the instruction line
// with its badge, and the "Importa dati" and "Chiudi" buttons at the bottom right. The
// screen puts its own controls in `body`, between the instructions and the buttons, with
// the panel as their parent; the body takes the height the window has to spare.
struct PickScreenFrame
{
    QWidget *panel = nullptr;
    QVBoxLayout *body = nullptr;
    QPushButton *btnImporta = nullptr;
    QPushButton *btnChiudi = nullptr;
};

PickScreenFrame buildPickScreenFrame(QWidget *screen, const QString &heading, const QString &emoji, QColor tint,
                                     const QString &instructions);

} // namespace brisella
