#include "HighlightFrame.h"

#include "Look.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include <functional>

namespace brisella {

HighlightFrame::HighlightFrame(const QString &objectName, QWidget *field, int margin)
    : QWidget(field->parentWidget())
{
    setObjectName(objectName);
    setGeometry(field->geometry().adjusted(-margin, -margin, margin, margin));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    stackUnder(field);
    hide();
}

void HighlightFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient border(area.topLeft(), area.bottomLeft());
    border.setColorAt(0.0, QColor(0xFF, 0xD7, 0x00));
    border.setColorAt(1.0, Qt::white);
    painter.setPen(QPen(QBrush(border), 2.0));
    painter.setBrush(look::highlightYellow());
    painter.drawRoundedRect(area, 5, 5);
}

namespace {

class FocusWatcher : public QObject
{
public:
    FocusWatcher(QWidget *widget, std::function<void()> entered, std::function<void()> left)
        : QObject(widget), m_entered(std::move(entered)), m_left(std::move(left))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && m_entered)
            m_entered();
        else if (event->type() == QEvent::FocusOut && m_left)
            m_left();
        return false;
    }

private:
    std::function<void()> m_entered;
    std::function<void()> m_left;
};

} // namespace

void onFocusChange(QWidget *widget, std::function<void()> entered, std::function<void()> left)
{
    new FocusWatcher(widget, std::move(entered), std::move(left));
}

} // namespace brisella
