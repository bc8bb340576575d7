#include "screens/frame/WorkScreenParts.h"

#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PictureButton.h"

#include <QLabel>
#include <QLineEdit>

namespace brisella {

GradientPanel *addWorkPanel(QWidget *parent, const QString &objectName, QRect geometry)
{
    auto *panel = new GradientPanel(objectName, look::veilWhite(), look::veilWhite(), parent);
    panel->setGeometry(geometry);
    panel->setRadius(12);
    panel->setBorder(look::panelBorder());
    return panel;
}

StatusBar addStatusBar(QWidget *parent, const QString &firstText)
{
    auto *strip = new GradientPanel(QStringLiteral("shpInfo"), Qt::black, Qt::black, parent);
    strip->setGeometry(0, 681, 1016, 32);
    auto *label = new QLabel(firstText, strip);
    label->setObjectName(QStringLiteral("panInfo"));
    label->setTextFormat(Qt::PlainText);
    label->setFont(look::tahoma(12));
    look::setRole(label, look::Role::OnStrip);
    label->setGeometry(12, 0, 992, 32);
    return {strip, label};
}

FramedCommand addFramedCommand(QWidget *parent, const QString &key, const QString &word, const QString &emoji,
                               QPoint at)
{
    auto *frame = new GradientPanel(QStringLiteral("shp") + key, look::paleBlue(), look::lightBlue(), parent);
    frame->setGeometry(at.x() - 4, at.y() - 4, 92, 88);
    frame->setRadius(10);
    PictureButton::Painter painter;
    if (emoji.isEmpty())
        painter = [word](QPainter &p, const QRectF &r) { art::paintCaptionedIcon(p, r, art::Icon::Back, word); };
    else
        painter = [emoji, word](QPainter &p, const QRectF &r) { art::paintCaptionedEmoji(p, r, emoji, word); };
    auto *button = new PictureButton(QStringLiteral("cmd") + key, word, painter, parent);
    button->setGeometry(at.x(), at.y(), 84, 80);
    return {frame, button};
}

PictureButton *addTotalButton(QWidget *parent, QRect geometry)
{
    auto *button = new PictureButton(
        QStringLiteral("btnTotale"), QStringLiteral("Calcola totale >>"),
        [](QPainter &p, const QRectF &r) {
            art::paintWordButton(p, r, QString(), QStringLiteral("Calcola totale >>"), look::steelBlue(), Qt::white,
                                 16);
        },
        parent);
    button->setGeometry(geometry);
    return button;
}

QLineEdit *addTotalField(QWidget *parent, QRect geometry)
{
    auto *total = new QLineEdit(kStaleTotal, parent);
    total->setObjectName(QStringLiteral("txtTotale"));
    total->setFont(look::verdana(12, true));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setReadOnly(true);
    total->setFocusPolicy(Qt::ClickFocus);
    total->setGeometry(geometry);
    // A role of the program's style sheet, which would override a palette colour.
    look::setRole(total, look::Role::Total);
    return total;
}

} // namespace brisella
