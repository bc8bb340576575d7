/*
 * Draws a rounded, filled box behind an edit field while that field has the focus. The constructor
 * makes the frame a sibling of the field, stacks it underneath and installs it as the field's
 * event filter. From then on, eventFilter shows and hides it on focus changes and calls follow to
 * re-fit it whenever the field moves or resizes.
 */
#include "screens/widgets/HighlightFrame.h"

#include "look/Look.h"
#include "look/Scale.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

namespace brisella {

HighlightFrame::HighlightFrame(const QString &objectName, QWidget *field, int margin)
    : QWidget(field->parentWidget()), m_field(field), m_margin(margin)
{
    setObjectName(objectName);
    // The filter re-fits only on later Move and Resize events, so the first fit happens here.
    follow();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    stackUnder(field);
    hide();
    field->installEventFilter(this);
}

void HighlightFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The one-pixel inset keeps the 2-pixel pen, which is centred on the path, inside the widget.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient border(area.topLeft(), area.bottomLeft());
    border.setColorAt(0.0, QColor(0xFF, 0xD7, 0x00));
    border.setColorAt(1.0, Qt::white);
    // The border fades from the first colour at the top to white at the bottom.
    painter.setPen(QPen(QBrush(border), 2.0));
    painter.setBrush(look::highlightYellow());
    painter.drawRoundedRect(area, 5, 5);
}

void HighlightFrame::follow()
{
    const int margin = look::scaled(this, m_margin);
    setGeometry(m_field->geometry().adjusted(-margin, -margin, margin, margin));
}

bool HighlightFrame::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        show();
        break;
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        follow();
        break;
    default:
        break;
    }
    // Returning false lets the field handle every event as usual.
    return false;
}

} // namespace brisella
