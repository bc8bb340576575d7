#include "screens/widgets/DateField.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace brisella {

DateField::DateField(const QString &objectName, QWidget *parent) : QDateEdit(parent)
{
    setObjectName(objectName);
    setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    // Every valid date on the way is reported to us; the pause decides when it is a choice.
    setKeyboardTracking(true);
    m_chosen = date();

    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(kSettleMs);
    connect(m_settle, &QTimer::timeout, this, [this] { settle(false); });
    connect(this, &QDateEdit::dateChanged, this, [this] { m_settle->start(); });
    connect(this, &QDateEdit::editingFinished, this, [this] { settle(false); });
    lineEdit()->installEventFilter(this);
}

void DateField::showDate(QDate date)
{
    m_settle->stop();
    {
        const QSignalBlocker blocker(this);
        setDate(date);
    }
    m_chosen = this->date();
}

void DateField::settle(bool always)
{
    m_settle->stop();
    const QDate now = date();
    if (!always && now == m_chosen)
        return;
    m_chosen = now;
    Q_EMIT dateChosen(now);
}

void DateField::showEvent(QShowEvent *event)
{
    QDateEdit::showEvent(event);
    // The calendar is made when first asked for, so it is asked at the first showing rather
    // than when a screen made hidden at start-up makes its fields.
    if (!m_calendarConnected) {
        m_calendarConnected = true;
        // Connected after the pop-up's own handler, so the field holds the picked day already.
        connect(calendarWidget(), &QCalendarWidget::clicked, this, [this] { settle(true); });
        connect(calendarWidget(), &QCalendarWidget::activated, this, [this] { settle(true); });
    }
}

bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease) {
        // After the editor has put its cursor where the click fell.
        QTimer::singleShot(0, this, [this] {
            if (!lineEdit()->hasSelectedText())
                setSelectedSection(currentSection());
        });
    }
    return QDateEdit::eventFilter(watched, event);
}

} // namespace brisella
