#include "screens/widgets/TicketPreview.h"

#include "look/Scale.h"
#include "report/TicketPicture.h"

#include <QEvent>
#include <QPainter>

namespace brisella {

namespace {

// The height of a printed row on screen, in design pixels: small enough that 48 columns fit
// beside the settings, large enough to read the accents.
constexpr qreal kDesignRowHeight = 17;
const QColor kGround(0xD8, 0xDA, 0xDE);

// The strip itself, as large as its picture.
class TicketPaper final : public QWidget
{
public:
    TicketPaper(const TicketPreview *preview, QWidget *parent) : QWidget(parent), m_preview(preview)
    {
        setObjectName(QStringLiteral("imgScontrino"));
    }

    void measure()
    {
        m_cell = ticketCellForHeight(look::scaled(this, kDesignRowHeight));
        setFixedSize(ticketPictureSize(m_preview->ticket(), m_preview->options(), m_cell).toSize());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintTicket(painter, m_preview->ticket(), m_preview->options(), m_cell);
    }

private:
    const TicketPreview *m_preview;
    TicketCell m_cell;
};

} // namespace

TicketPreview::TicketPreview(const QString &objectName, QWidget *parent) : QScrollArea(parent)
{
    setObjectName(objectName);
    setAccessibleName(QStringLiteral("Anteprima dello scontrino"));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Dark);
    QPalette ground = palette();
    ground.setColor(QPalette::Dark, kGround);
    setPalette(ground);
    setAutoFillBackground(true);
    m_paper = new TicketPaper(this, this);
    setWidget(m_paper);
    updatePaper();
}

void TicketPreview::setTicket(const Ticket &ticket, const TicketPrinterOptions &options)
{
    m_ticket = ticket;
    m_options = options;
    updatePaper();
    // The paper's accessible text is the ticket's, for a reader that cannot see the picture.
    QStringList lines;
    for (const TicketLine &line : m_ticket.lines)
        lines.append(line.text);
    m_paper->setAccessibleDescription(lines.join(u'\n'));
}

void TicketPreview::changeEvent(QEvent *event)
{
    // A new scale (the window moved to another display) makes the cells anew.
    if (event->type() == QEvent::FontChange)
        updatePaper();
    QScrollArea::changeEvent(event);
}

void TicketPreview::showEvent(QShowEvent *event)
{
    // The window's scale is known once it is shown.
    updatePaper();
    QScrollArea::showEvent(event);
}

void TicketPreview::updatePaper()
{
    static_cast<TicketPaper *>(m_paper)->measure();
}

} // namespace brisella
