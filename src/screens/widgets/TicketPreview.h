#pragma once

#include "core/EscPos.h"
#include "core/Ticket.h"

#include <QScrollArea>

namespace brisella {

// A ticket on screen as the roll's paper will look (report/TicketPicture.h), on a grey ground,
// scrolled when it is longer than the room: the owner sees the columns, the double sizes and
// the cut before anything is printed.
class TicketPreview : public QScrollArea
{
    Q_OBJECT
public:
    TicketPreview(const QString &objectName, QWidget *parent = nullptr);

    void setTicket(const Ticket &ticket, const TicketPrinterOptions &options);
    const Ticket &ticket() const { return m_ticket; }
    const TicketPrinterOptions &options() const { return m_options; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updatePaper();

    Ticket m_ticket;
    TicketPrinterOptions m_options;
    QWidget *m_paper;
};

} // namespace brisella
