#include "screens/orders/PickScreenFrame.h"

#include "look/Look.h"
#include "screens/art/Artwork.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>

namespace brisella {

namespace {

// The photo on the left, the heading words beside it.
void paintHeading(QPainter &painter, const QRectF &area, const QString &words, const QString &emoji, QColor tint)
{
    const qreal side = area.height();
    art::paintPhoto(painter, QRectF(area.left(), area.top(), side * 1.2, side), emoji, tint.lighter(112),
                    tint.darker(112));
    art::paintTitle(painter, area.adjusted(side * 1.2 + 18, 0, 0, 0), words, 30, look::deepBlue(),
                    Qt::AlignLeft | Qt::AlignVCenter);
}

// An information badge and one line of guidance, shrunk until it fits.
void paintInstructions(QPainter &painter, const QRectF &area, const QString &words)
{
    const qreal side = qMin(area.height(), 24.0);
    art::paintIcon(painter, QRectF(area.left(), area.center().y() - side / 2, side, side), art::Icon::Info);
    const QRectF textArea = area.adjusted(side + 10, 0, 0, 0);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(14);
    for (int size = 14; size > 9 && QFontMetricsF(font).horizontalAdvance(words) > textArea.width(); --size)
        font.setPixelSize(size - 1);
    painter.setFont(font);
    painter.setPen(look::textDark());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, words);
}

QPushButton *addButton(QWidget *panel, const QString &objectName, const QString &words, int x)
{
    auto *button = new QPushButton(words, panel);
    button->setObjectName(objectName);
    button->setGeometry(x, 468, 170, 44);
    // A click on a button leaves the keyboard focus in the list, where the cashier picks.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

PickScreenFrame buildPickScreenFrame(QWidget *screen, const QString &heading, const QString &emoji, QColor tint,
                                     const QString &instructions)
{
    auto *background = new GradientPanel(QStringLiteral("bkgSfondo"), look::steelBlue(), Qt::white, screen);
    background->setGeometry(screen->rect());
    auto *panel = new GradientPanel(QStringLiteral("panContainer"), Qt::white, Qt::white, background);
    panel->setGeometry(14, 14, 834, 532);
    panel->setRadius(10);
    panel->setBorder(look::panelBorder());

    auto *shpTitolo = new GradientPanel(QStringLiteral("shpTitolo"), look::lightBlue(), Qt::white, panel);
    shpTitolo->setGeometry(1, 1, 832, 80);
    shpTitolo->setRadius(9);
    auto *imgLogo = new PaintedPicture(
        QStringLiteral("imgLogo"), heading,
        [heading, emoji, tint](QPainter &painter, const QRectF &area) {
            paintHeading(painter, area, heading, emoji, tint);
        },
        shpTitolo);
    imgLogo->setGeometry(12, 8, 808, 64);
    auto *icoIstruzioni = new PaintedPicture(
        QStringLiteral("icoIstruzioni"), instructions,
        [instructions](QPainter &painter, const QRectF &area) { paintInstructions(painter, area, instructions); },
        panel);
    icoIstruzioni->setGeometry(14, 88, 806, 28);

    PickScreenFrame frame;
    frame.panel = panel;
    frame.btnImporta = addButton(panel, QStringLiteral("btnImporta"), QStringLiteral("Importa dati"), 470);
    frame.btnChiudi = addButton(panel, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), 650);
    return frame;
}

} // namespace brisella
