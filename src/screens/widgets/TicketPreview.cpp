#include "screens/widgets/TicketPreview.h"

#include "look/Scale.h"
#include "report/TicketPicture.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace brisella {

namespace {

// The height of a printed row on screen, in design pixels: small enough that 48 columns fit
// beside the settings, large enough to read the accents.
constexpr qreal kDesignRowHeight = 17;
// Below this the accents cannot be told apart: the preview scrolls sideways instead.
constexpr qreal kLeastRowHeight = 9;
const QColor kGround(0xD8, 0xDA, 0xDE);

// The strip itself, as large as its picture.
class TicketPaper final : public QWidget
{
public:
    TicketPaper(const TicketPreview *preview, QWidget *parent) : QWidget(parent), m_preview(preview)
    {
        setObjectName(QStringLiteral("imgScontrino"));
    }

    // The cells of the design's height, smaller where the paper would not fit the room's
    // width: the preview then scrolls only down a long ticket, never sideways.
    void measure(int roomWidth)
    {
        qreal height = look::scaled(this, kDesignRowHeight);
        m_cell = ticketCellForHeight(height);
        for (int attempt = 0; attempt < 4 && roomWidth > 0; ++attempt) {
            const qreal width = ticketPictureSize(m_preview->ticket(), m_preview->options(), m_cell).width();
            if (width <= roomWidth || height <= kLeastRowHeight)
                break;
            height = std::max(kLeastRowHeight, std::floor(height * roomWidth / width));
            m_cell = ticketCellForHeight(height);
        }
        setFixedSize(ticketPictureSize(m_preview->ticket(), m_preview->options(), m_cell).toSize());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), kGround);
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
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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

void TicketPreview::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    updatePaper();
}

void TicketPreview::showEvent(QShowEvent *event)
{
    // The window's scale is known once it is shown.
    updatePaper();
    QScrollArea::showEvent(event);
}

void TicketPreview::updatePaper()
{
    static_cast<TicketPaper *>(m_paper)->measure(viewport()->width());
}

} // namespace brisella
