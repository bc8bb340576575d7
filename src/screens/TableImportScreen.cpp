#include "TableImportScreen.h"

#include "AppContext.h"
#include "Artwork.h"
#include "ListFile.h"
#include "Look.h"
#include "OrderScreen.h"
#include "TextHelpers.h"
#include "widgets/GradientPanel.h"
#include "widgets/PaintedPicture.h"
#include "widgets/SortedListBox.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace brisella {

namespace {

const QString kHeading = QStringLiteral("IMPORTAZIONE DATI TAVOLO");
const QString kInstructions =
    QStringLiteral("Selezionare il tavolo con un clic e premere il pulsante Importa dati");
// A laid table, on the warm wood tone of the table badges.
const QString kTableEmoji = QStringLiteral("\U0001F37D\uFE0F");
const QColor kTableTint(0xE8, 0xC9, 0x9B);

// The laid-table photo on the left, the heading words beside it.
void paintHeading(QPainter &painter, const QRectF &area)
{
    const qreal side = area.height();
    art::paintPhoto(painter, QRectF(area.left(), area.top(), side * 1.2, side), kTableEmoji, kTableTint.lighter(112),
                    kTableTint.darker(112));
    art::paintTitle(painter, area.adjusted(side * 1.2 + 18, 0, 0, 0), kHeading, 30, look::deepBlue(),
                    Qt::AlignLeft | Qt::AlignVCenter);
}

// An information badge and one line of guidance, shrunk until it fits.
void paintInstructions(QPainter &painter, const QRectF &area)
{
    const qreal side = qMin(area.height(), 24.0);
    art::paintIcon(painter, QRectF(area.left(), area.center().y() - side / 2, side, side), art::Icon::Info);
    const QRectF textArea = area.adjusted(side + 10, 0, 0, 0);
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(14);
    for (int size = 14; size > 9 && QFontMetricsF(font).horizontalAdvance(kInstructions) > textArea.width(); --size)
        font.setPixelSize(size - 1);
    painter.setFont(font);
    painter.setPen(look::textDark());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, kInstructions);
}

} // namespace

TableImportScreen::TableImportScreen(AppContext &context, OrderScreen &order, QWidget *owner)
    : ModalScreen(QStringLiteral("frmImportaTavoli"), QStringLiteral(" Importazione dati tavolo"), QSize(862, 560),
                  owner),
      m_context(context), m_order(order)
{
    auto *background = new GradientPanel(QStringLiteral("bkgSfondo"), look::steelBlue(), Qt::white, this);
    background->setGeometry(rect());
    auto *panel = new GradientPanel(QStringLiteral("panContainer"), Qt::white, Qt::white, background);
    panel->setGeometry(14, 14, 834, 532);
    panel->setRadius(10);
    panel->setBorder(look::panelBorder());

    auto *shpTitolo = new GradientPanel(QStringLiteral("shpTitolo"), look::lightBlue(), Qt::white, panel);
    shpTitolo->setGeometry(1, 1, 832, 80);
    shpTitolo->setRadius(9);
    auto *imgLogo = new PaintedPicture(QStringLiteral("imgLogo"), kHeading, paintHeading, shpTitolo);
    imgLogo->setGeometry(12, 8, 808, 64);
    auto *icoIstruzioni = new PaintedPicture(QStringLiteral("icoIstruzioni"), kInstructions, paintInstructions, panel);
    icoIstruzioni->setGeometry(14, 88, 806, 28);

    m_lstRecords = new SortedListBox(QStringLiteral("lstRecords"), look::courierNew(16), panel);
    m_lstRecords->setAccessibleName(QStringLiteral("Elenco tavoli"));
    m_lstRecords->setGeometry(14, 120, 806, 334);
    // Enter on the list, or a double click on a table, does what "Importa dati" does.
    m_lstRecords->installEventFilter(this);
    connect(m_lstRecords, &QListWidget::itemDoubleClicked, this, &TableImportScreen::btnImportaClick);

    auto *btnImporta = new QPushButton(QStringLiteral("Importa dati"), panel);
    btnImporta->setObjectName(QStringLiteral("btnImporta"));
    btnImporta->setGeometry(470, 468, 170, 44);
    auto *btnChiudi = new QPushButton(QStringLiteral("Chiudi"), panel);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(650, 468, 170, 44);
    // A click on a button leaves the keyboard focus in the list.
    for (QPushButton *button : {btnImporta, btnChiudi})
        button->setFocusPolicy(Qt::TabFocus);
    connect(btnImporta, &QPushButton::clicked, this, &TableImportScreen::btnImportaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TableImportScreen::btnChiudiClick);
}

void TableImportScreen::showEvent(QShowEvent *event)
{
    ModalScreen::showEvent(event);
    // Read afresh on every opening; a missing or unreadable file is simply an empty list.
    m_lstRecords->setEntries(readListFile(m_context.programFolder + kTableListFile.toString()));
    // No keyboard cursor either: the list would put it on the first row when it takes the
    // focus, where it looks selected, and the first arrow key would step over that row.
    m_lstRecords->setCurrentIndex(QModelIndex());
    m_lstRecords->setFocus(Qt::OtherFocusReason);
}

void TableImportScreen::done(int result)
{
    m_lstRecords->clear();
    ModalScreen::done(result);
}

void TableImportScreen::btnImportaClick()
{
    if (m_lstRecords->count() == 0) {
        m_context.messages.warning(kEmptyListMessage);
        m_lstRecords->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!m_lstRecords->hasSelection()) {
        m_context.messages.warning(kNoSelectionMessage);
        m_lstRecords->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The order's table field holds at most 50 characters; a longer line typed into the
    // file by hand is cut as the field would cut it.
    m_order.importTable(Left(TrimBlanks(m_lstRecords->selectedEntry()), kTableNameMaxLength));
    accept();
}

void TableImportScreen::btnChiudiClick()
{
    reject();
}

bool TableImportScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_lstRecords && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnImportaClick();
            return true;
        }
    }
    return ModalScreen::eventFilter(watched, event);
}

void TableImportScreen::keyPressEvent(QKeyEvent *event)
{
    // Escape leaves without importing, as "Chiudi" does.
    if (event->key() == Qt::Key_Escape) {
        btnChiudiClick();
        event->accept();
        return;
    }
    ModalScreen::keyPressEvent(event);
}

} // namespace brisella
