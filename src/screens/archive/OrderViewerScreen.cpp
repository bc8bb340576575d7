#include "screens/archive/OrderViewerScreen.h"

#include "core/ArchiveName.h"
#include "core/Order.h"
#include "core/OrderArchive.h"
#include "core/OrderLine.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "report/OrderPrint.h"
#include "screens/art/Artwork.h"
#include "screens/art/ScreenPictures.h"
#include "screens/bill/BillScreen.h"
#include "screens/frame/StatusHints.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PictureButton.h"
#include "services/AppContext.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace brisella {

namespace {

const QString kReadyText = QStringLiteral("Pronto per stampare l'ordinazione...");
// The two pictures of the commands' column, in design pixels.
constexpr QSizeF kIllustrationSize(240, 210);

} // namespace

// Draws the order lines as the list's own delegate does, but gives every row one size: as
// tall as a line (and as a finger needs) and as wide as the widest line of the order, so that
// the whole of every line can be scrolled into view. The view takes uniform sizes from one
// sample row, which need not be the widest. The size follows the list's font, which grows and
// shrinks with the window.
class OrderLineDelegate : public QStyledItemDelegate
{
public:
    explicit OrderLineDelegate(QListWidget *list) : QStyledItemDelegate(list), m_list(list)
    {
        m_list->installEventFilter(this);
    }

    void fitTo(const QStringList &lines)
    {
        // In the fixed-pitch font the longest line is the widest.
        const auto longest = std::max_element(lines.cbegin(), lines.cend(),
                                              [](const QString &a, const QString &b) { return a.size() < b.size(); });
        m_longest = longest == lines.cend() ? QString() : *longest;
        m_sample = lines.isEmpty() ? QString() : lines.constFirst();
        refit();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return m_rowSize.isValid() ? m_rowSize : QStyledItemDelegate::sizeHint(option, index);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list && event->type() == QEvent::FontChange && m_rowSize.isValid()) {
            refit();
            m_list->doItemsLayout();
        }
        return false;
    }

private:
    void refit()
    {
        m_rowSize = QSize();
        if (m_list->count() == 0)
            return;
        QStyleOptionViewItem option;
        option.initFrom(m_list);
        option.font = m_list->font();
        option.widget = m_list;
        const QSize natural = QStyledItemDelegate::sizeHint(option, m_list->model()->index(0, 0));
        const QFontMetrics metrics(m_list->font());
        const int padding = natural.width() - metrics.horizontalAdvance(m_sample);
        m_rowSize = QSize(std::max(natural.width(), metrics.horizontalAdvance(m_longest) + padding),
                          std::max(natural.height(), look::touchRow(m_list)));
    }

    QListWidget *m_list;
    QString m_longest;
    QString m_sample;
    QSize m_rowSize;
};

OrderViewerScreen::OrderViewerScreen(AppContext &context, const QString &filePath, const QString &heading,
                                     QWidget *owner)
    : ModalScreen(QStringLiteral("frmComanda_in_Lettura"),
                  QStringLiteral(" Brisella - Visualizzazione comande in archivio"), DesktopFrame::kContentSize, owner,
                  Placement::Maximised),
      m_context(context), m_filePath(filePath), m_frame(this)
{
    // Status bar first, so every control built after it can register its hint.
    const StatusBar status = addStatusBar(m_frame.container(), kReadyText);
    m_hints = new StatusHints(this, status.label, status.strip);
    m_hints->add(this, QString());
    m_hints->add(m_frame.container(), QString());

    // The name bar across the top, the order's panel taking the room beside the commands'
    // column, and the status strip across the bottom, edge to edge.
    auto *panels = new QHBoxLayout;
    look::setDesignSpacing(panels, look::kScreenMargin);
    panels->addWidget(buildOrderPanel(), 1);
    panels->addWidget(buildCommands());
    auto *content = new QVBoxLayout;
    look::setDesignSpacing(content, look::kPanelPadding,
                           QMargins(look::kScreenMargin, look::kPanelPadding, look::kScreenMargin, 9));
    content->addWidget(buildHeading(heading));
    content->addLayout(panels, 1);
    auto *screen = new QVBoxLayout(m_frame.container());
    look::setDesignSpacing(screen, 0);
    screen->addLayout(content, 1);
    screen->addWidget(status.strip);
}

QWidget *OrderViewerScreen::buildHeading(const QString &heading)
{
    auto *lblFile = new QLabel(m_filePath, m_frame.container());
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->setTextFormat(Qt::PlainText);
    lblFile->hide();

    auto *sfoNome = new GradientPanel(QStringLiteral("sfoNome"), Qt::black, Qt::black, m_frame.container());
    sfoNome->setRadius(8);
    look::setDesignMinimumSize(sfoNome, QSize(-1, 48));
    m_hints->add(sfoNome, QString());
    m_lblNome = new QLabel(heading, sfoNome);
    m_lblNome->setObjectName(QStringLiteral("lblNome"));
    // The heading is an archive file's name: whatever it holds shows as written, never as markup.
    m_lblNome->setTextFormat(Qt::PlainText);
    m_lblNome->setFont(look::roleFont(look::FontRole::Work));
    look::setRole(m_lblNome, look::Role::OnStrip);
    m_lblNome->setAlignment(Qt::AlignCenter);
    // A long table name takes a second line rather than losing the date and time.
    m_lblNome->setWordWrap(true);
    m_hints->add(m_lblNome, QString());
    auto *layout = new QHBoxLayout(sfoNome);
    look::setDesignSpacing(layout, 0, QMargins(12, 0, 12, 0));
    layout->addWidget(m_lblNome);
    return sfoNome;
}

QWidget *OrderViewerScreen::buildOrderPanel()
{
    GradientPanel *sfoComanda = addWorkPanel(m_frame.container(), QStringLiteral("sfoComanda"));
    m_hints->add(sfoComanda, QString());

    m_lstRecords = new QListWidget(sfoComanda);
    m_lstRecords->setObjectName(QStringLiteral("lstRecords"));
    m_lstRecords->setAccessibleName(QStringLiteral("Voci della comanda"));
    m_lstRecords->setFont(look::courierNew(12));
    look::setRole(m_lstRecords, look::Role::Records);
    m_lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    // Every row is one fixed-pitch line: the view need not measure thousands of rows.
    m_lstRecords->setUniformItemSizes(true);
    m_lineDelegate = new OrderLineDelegate(m_lstRecords);
    m_lstRecords->setItemDelegate(m_lineDelegate);
    m_lstRecords->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_hints->add(m_lstRecords, QString());
    m_hints->add(m_lstRecords->viewport(), QString());

    PictureButton *btnTotale = addTotalButton(sfoComanda);
    m_hints->add(btnTotale, QStringLiteral("Calcola il totale complessivo della comanda."));
    connect(btnTotale, &PictureButton::clicked, this, &OrderViewerScreen::btnTotaleClick);
    m_txtTotale = addTotalField(sfoComanda);
    // As tall as the command beside it.
    look::setDesignMinimumSize(m_txtTotale, QSize(160, look::kCommandHeight));
    m_txtTotale->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // The total under the list's right end.
    auto *total = new QHBoxLayout;
    look::setDesignSpacing(total, look::kScreenMargin);
    total->addStretch(1);
    total->addWidget(btnTotale, 0, Qt::AlignVCenter);
    total->addWidget(m_txtTotale, 0, Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(sfoComanda);
    look::setDesignSpacing(
        layout, look::kScreenMargin,
        QMargins(look::kScreenMargin, look::kScreenMargin, look::kScreenMargin, look::kScreenMargin));
    layout->addWidget(m_lstRecords, 1);
    layout->addLayout(total);

    setTabOrder(m_lstRecords, btnTotale);
    return sfoComanda;
}

QWidget *OrderViewerScreen::buildCommands()
{
    GradientPanel *shpComandi = addWorkPanel(m_frame.container(), QStringLiteral("shpComandi"));
    m_hints->add(shpComandi, QString());
    look::setDesignMinimumSize(shpComandi, QSize(272, -1));

    // Pictures only: the pointer passes through them to the panel, which clears the line.
    PaintedPicture *icoPosate = addIllustration(shpComandi, QStringLiteral("icoPosate"), QStringLiteral("Posate"),
                                                QStringLiteral("\U0001F37D\uFE0F"), kIllustrationSize,
                                                QColor(0xFF, 0xF4, 0xE0), QColor(0xF2, 0xC9, 0x8B));
    PaintedPicture *cmdNuovo =
        addIllustration(shpComandi, QStringLiteral("cmdNuovo"), QStringLiteral("Comanda"), QStringLiteral("\U0001F9FE"),
                        kIllustrationSize, look::paleBlue(), look::lightBlue());

    struct Command
    {
        const char *name;
        QString word;
        QString emoji;
        QString hint;
        void (OrderViewerScreen::*handler)();
    };
    const Command commands[] = {
        {"Stampa", QStringLiteral("Stampa"), QStringLiteral("\U0001F5A8\uFE0F"), QStringLiteral("Stampa la comanda."),
         &OrderViewerScreen::cmdStampaClick},
        {"Conto", QStringLiteral("Conto"), QStringLiteral("\U0001F4B6"),
         QStringLiteral("Ristampa il conto di questa comanda."), &OrderViewerScreen::cmdContoClick},
        {"Chiudi", QStringLiteral("Chiudi"), QString(), QStringLiteral("Chiudi questa schermata di lavoro."),
         &OrderViewerScreen::cmdChiudiClick},
    };
    auto *row = new QHBoxLayout;
    look::setDesignSpacing(row, look::kScreenMargin);
    row->addStretch(1);
    QWidget *previous = m_frame.container()->findChild<QWidget *>(QStringLiteral("btnTotale"));
    for (const Command &command : commands) {
        const FramedCommand framed =
            addFramedCommand(shpComandi, QString::fromLatin1(command.name), command.word, command.emoji);
        m_hints->add(framed.frame, QString());
        m_hints->add(framed.button, command.hint);
        connect(framed.button, &PictureButton::clicked, this, command.handler);
        setTabOrder(previous, framed.button);
        previous = framed.button;
        row->addWidget(framed.frame);
    }
    row->addStretch(1);

    // The two pictures at the top, the commands at the bottom.
    auto *layout = new QVBoxLayout(shpComandi);
    look::setDesignSpacing(
        layout, look::kScreenMargin,
        QMargins(look::kScreenMargin, look::kScreenMargin, look::kScreenMargin, look::kScreenMargin));
    layout->addWidget(icoPosate, 0, Qt::AlignHCenter);
    layout->addWidget(cmdNuovo, 0, Qt::AlignHCenter);
    layout->addStretch(1);
    layout->addLayout(row);
    return shpComandi;
}

void OrderViewerScreen::showEvent(QShowEvent *event)
{
    ModalScreen::showEvent(event);
    // A window system's own show (un-minimising) reads nothing again.
    if (event->spontaneous())
        return;
    loadOrder();
    m_lstRecords->setFocus(Qt::OtherFocusReason);
}

void OrderViewerScreen::loadOrder()
{
    // Read-only and silent: a missing or unreadable file simply lists nothing. One too big
    // to read is said, so an empty order is not taken for the archived one.
    const TextFileRead read = readArchiveFileChecked(m_filePath);
    if (read.status == FileReadStatus::TooBig)
        m_context.messages.plain(fileTooBigMessage(QFileInfo(m_filePath).fileName()));
    // An order line is 73 characters. A file with far longer lines (a damaged or foreign
    // file, megabytes without a line break) shows only their beginning: laying out and
    // painting a whole megabyte line would freeze the screen for seconds, and no column
    // an order line has lies beyond it. The order is what is shown: its total and its
    // printout are those of the lines listed.
    constexpr qsizetype kShownLineLength = 1000;
    QStringList lines = read.lines;
    for (QString &line : lines) {
        if (line.size() > kShownLineLength)
            line = line.first(kShownLineLength) + QChar(u'\u2026');
    }
    m_shown = lines;
    m_lstRecords->clear();
    m_lstRecords->addItems(lines);
    m_lineDelegate->fitTo(lines);
    // No keyboard cursor on the first row: nothing is picked on a screen that only shows.
    m_lstRecords->setCurrentIndex(QModelIndex());
}

QStringList OrderViewerScreen::orderLines() const
{
    return m_shown;
}

void OrderViewerScreen::btnTotaleClick()
{
    // The lines were trimmed on reading, so each amount is read from its column, not from
    // the end of the line.
    // Read as an order only when asked: opening a long order lists it without taking it apart.
    const OrderLines lines = orderLinesOf(m_shown);
    const OrderTotal total = computeOrderTotal(lines, AmountColumn::FromPosition59);
    m_txtTotale->setText(total.text());
    // A file edited by hand, or written with an amount that its field cut, cannot be
    // totalled: a total of 0,00 must not pass for the bill, so the line is named.
    if (total.unreadableRow >= 0) {
        m_lstRecords->scrollToItem(m_lstRecords->item(static_cast<int>(total.unreadableRow)));
        m_context.messages.warning(
            unreadableAmountMessage(total.unreadableRow, lines.at(total.unreadableRow), total.unreadableStatus));
    }
}

void OrderViewerScreen::cmdStampaClick()
{
    printOrder(
        m_context.printer, m_context.messages,
        [this] {
            btnTotaleClick();
            return m_txtTotale->text();
        },
        trimBlanks(m_lblNome->text()), orderLinesOf(m_shown));
}

void OrderViewerScreen::cmdContoClick()
{
    // The table and the moment of the bill are those the archive file's name holds.
    Order order;
    if (const std::optional<ArchiveName> name = parseArchiveName(QFileInfo(m_filePath).fileName())) {
        order.table = name->table;
        order.moment = QDateTime(name->date, name->time);
    }
    order.lines = orderLinesOf(m_shown);
    BillScreen::reprint(m_context, order, this);
}

void OrderViewerScreen::cmdChiudiClick()
{
    close();
}

void OrderViewerScreen::keyPressEvent(QKeyEvent *event)
{
    // Nothing on this screen can be lost, so Escape leaves it as "Chiudi" does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdChiudiClick();
        return;
    }
    ModalScreen::keyPressEvent(event);
}

void OrderViewerScreen::resizeEvent(QResizeEvent *event)
{
    m_frame.fit();
    ModalScreen::resizeEvent(event);
}

} // namespace brisella
