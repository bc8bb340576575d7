#pragma once

#include <QDate>
#include <QDateEdit>

class QTimer;

namespace brisella {

// A day typed or picked: dd/mm/yyyy in Italian with a calendar pop-up. A click in the field
// selects the part under the pointer (day, month or year), so that digits typed there
// replace it and go on into the next part, as in any date field; without it the digits met
// a full part and were dropped.
//
// dateChosen tells the screen which day to work on, once per choice and never on the way to
// it: at once for a day picked on the calendar (even the one shown already), for Enter and
// when the field is left; after a short pause for digits and arrow steps, so that typing a
// date or stepping through twenty days asks for one reading, not one per key.
class DateField : public QDateEdit
{
    Q_OBJECT
public:
    // The pause after the last key or step, in milliseconds.
    static constexpr int kSettleMs = 600;

    DateField(const QString &objectName, QWidget *parent);

    // Shows the day without telling anyone: the screen already knows it. A choice under
    // way is dropped.
    void showDate(QDate date);

Q_SIGNALS:
    void dateChosen(QDate date);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void settle(bool always);

    QTimer *m_settle = nullptr;
    QDate m_chosen;
    bool m_calendarConnected = false;
};

} // namespace brisella
