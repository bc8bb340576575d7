#include "screens/orders/OrderScreen.h"

#include "core/BillLines.h"
#include "core/Conventions.h"
#include "core/CourseCategory.h"
#include "core/KitchenNotes.h"
#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/frame/StatusHints.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/orders/CourseImportScreen.h"
#include "screens/orders/KitchenNoteScreen.h"
#include "screens/orders/KitchenPrintRun.h"
#include "screens/orders/OrderLinesModel.h"
#include "screens/orders/TableImportScreen.h"
#include "screens/widgets/CategoryTile.h"
#include "screens/widgets/EntryField.h"
#include "screens/widgets/GradientPanel.h"
#include "services/AppContext.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace brisella {

namespace {

const QString kReadyText = QStringLiteral("Pronto per archiviare una nuova ordinazione...");
const QString kDeleteFromEmptyMessage =
    QStringLiteral("Operazione di cancellazione dati non applicabile: la lista non contiene nessuna voce.");
const QString kDeleteLineNeedsSelectionMessage = QStringLiteral(
    "Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere il pulsante di cancellazione.");
const QString kNoteNeedsDishMessage =
    QStringLiteral("Attenzione: per aggiungere una nota per la cucina è necessario indicare almeno una portata.");
// A note never changes dish: a dish goes with its notes or stays with them.
const QString kDeleteWithNotesQuestion = QStringLiteral("Eliminare la voce e le sue note?");
const QStringList kDeleteWithNotesButtons{QStringLiteral("Sì"), QStringLiteral("Annulla")};
enum DeleteWithNotesAnswer { DeleteWithNotes, KeepDishAndNotes };
const QStringList kSaveFirstButtons{QStringLiteral("Sì"), QStringLiteral("No"), QStringLiteral("Annulla")};
enum SaveFirstAnswer { SaveFirst, DropOrder, StayWithOrder };
// The screen is drawn for the design desktop: it never squeezes its tiles and list below
// about that room, and scrolls instead on a window smaller than the smallest scale allows.
constexpr QSize kLeastRoom(960, 690);
// The categories' tiles: their least size, in design pixels.
constexpr QSize kTileSize(96, 110);

} // namespace

OrderScreen::OrderScreen(AppContext &context, ScreenRegistry &registry)
    : MaximisedScreen(QStringLiteral("frmOrdinazioni"), QStringLiteral(" Brisella - Ordinazioni alla Cassa")),
      m_context(context), m_registry(registry), m_lines(new OrderLinesModel(this))
{
    // Status bar first, so every control built after it can register its hint.
    const StatusBar status = addStatusBar(container(), kReadyText);
    m_hints = new StatusHints(this, status.label, status.strip);

    // The background clears the status text. The panels on it take no hint of their own:
    // what lies under the pointer decides, so that reaching a field on a panel keeps the
    // last hint, as every field does.
    setHint(this, QString());
    setHint(container(), QString());

    // The categories at the left, the commands over the order at the right; the room a larger
    // display brings goes to the tiles and to the order's lines.
    auto *work = new QHBoxLayout;
    look::setDesignSpacing(
        work, look::kPanelPadding,
        QMargins(look::kScreenMargin, look::kPanelPadding, look::kScreenMargin, look::kPanelPadding));
    work->addWidget(buildCategories(), 1);
    auto *orderSide = new QVBoxLayout;
    look::setDesignSpacing(orderSide, look::kPanelPadding);
    orderSide->addWidget(buildCommands());
    orderSide->addWidget(buildOrderPanel(), 1);
    work->addLayout(orderSide, 2);

    look::setDesignMinimumSize(container(), kLeastRoom);
    auto *screen = new QVBoxLayout(container());
    look::setDesignSpacing(screen, 0);
    screen->addLayout(work, 1);
    screen->addWidget(status.strip);
}

void OrderScreen::setHint(QWidget *control, const QString &hint)
{
    m_hints->add(control, hint);
}

bool OrderScreen::eventFilter(QObject *watched, QEvent *event)
{
    // The Delete key on the list does what the waste-bin button does.
    if (watched == m_lstRecords && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        btnEliminaClick();
        return true;
    }
    return MaximisedScreen::eventFilter(watched, event);
}

void OrderScreen::giveTilesOneSize()
{
    // One size for every tile, as large as the longest words need. Measured at the first
    // showing, not when the screen is made at start-up, as measuring loads the words' font.
    if (m_tilesSized)
        return;
    m_tilesSized = true;
    QSize least = kTileSize;
    for (CategoryTile *tile : std::as_const(m_tiles))
        least = least.expandedTo(tile->minimumSizeHint());
    for (CategoryTile *tile : std::as_const(m_tiles))
        look::setDesignMinimumSize(tile, least);
}

void OrderScreen::showEvent(QShowEvent *event)
{
    giveTilesOneSize();
    MaximisedScreen::showEvent(event);
    // A window system's own show (un-minimising) is not a new order.
    if (event->spontaneous())
        return;
    startNewOrder();
    // A damaged setting would leave the covers uncharged without a word.
    if (!m_coverSettingsProblem.isEmpty())
        m_context.messages.warning(m_coverSettingsProblem);
}

void OrderScreen::startNewOrder()
{
    showMoment(m_context.clock.now());
    m_txtTavolo->clear();
    m_txtTotale->setText(kStaleTotal);
    m_lines->clear();
    m_savedFile.clear();
    m_savedLines.clear();
    m_savedTable.clear();
    m_saved.reset();
    m_allergiesAccepted.clear();
    readCoverCharge();
    // Only a till whose departments have roll printers has tickets to print again.
    m_btnRistampa->setVisible(KitchenPrintRun::anyPrinter(readKitchenPrinters(m_context.programFolder).printers));
    m_txtTavolo->setFocus(Qt::OtherFocusReason);
}

void OrderScreen::showMoment(const QDateTime &moment)
{
    m_moment = moment;
    const OrderHeader shown = orderHeaderAt(QString(), moment);
    m_txtData->setText(shown.date);
    m_txtOra->setText(shown.time);
}

void OrderScreen::insertOrderLine(int row, const OrderLine &line, const QString &course)
{
    m_lines->insertLine(row, line, course);
    m_lstRecords->scrollTo(m_lines->index(row));
    m_txtTotale->setText(kStaleTotal);
}

void OrderScreen::removeOrderLine(int row)
{
    m_lines->removeLine(row);
    m_txtTotale->setText(kStaleTotal);
}

int OrderScreen::selectedRow() const
{
    const QModelIndex current = m_lstRecords->currentIndex();
    return current.isValid() && m_lstRecords->selectionModel()->isSelected(current) ? current.row() : -1;
}

void OrderScreen::importOrderLine(const QString &orderLine, const QString &course)
{
    // Above the bill's lines, which stay last.
    insertOrderLine(static_cast<int>(reservedLinesStart(m_lines->lines())), OrderLine(orderLine), course);
}

void OrderScreen::importTable(const QString &table)
{
    // Whatever the list holds is taken as it stands; saving says if the name cannot be used.
    m_txtTavolo->replaceText(table);
}

QStringList OrderScreen::orderLines() const
{
    return orderLineTexts(m_lines->lines());
}

Order OrderScreen::order() const
{
    return Order{m_txtTavolo->text(), m_moment, m_lines->lines()};
}

QString OrderScreen::table() const
{
    return m_txtTavolo->text();
}

QString OrderScreen::totalText() const
{
    return m_txtTotale->text();
}

OrderHeader OrderScreen::header() const
{
    return OrderHeader{m_txtTavolo->text(), m_txtData->text(), m_txtOra->text()};
}

void OrderScreen::openCourseImport(const CourseCategory &category)
{
    if (const std::optional<QString> line = CourseImportScreen::pickLine(m_context, category, this))
        importOrderLine(*line, category.key);
}

void OrderScreen::impTavoloClick()
{
    if (const std::optional<QString> table = TableImportScreen::pickTable(m_context, this))
        importTable(*table);
}

void OrderScreen::btnEliminaClick()
{
    if (m_lines->rowCount() == 0) {
        m_context.messages.warning(kDeleteFromEmptyMessage);
        return;
    }
    const int row = selectedRow();
    if (row < 0) {
        // The second press of a double click finds the line already gone and nothing
        // selected: it is the same deletion, not a new one without a choice.
        if (m_sinceDeletion.isValid() && m_sinceDeletion.elapsed() < QApplication::doubleClickInterval())
            return;
        m_context.messages.warning(kDeleteLineNeedsSelectionMessage);
        return;
    }
    // The notes of a dish say nothing without it, and kept they would stand under the dish
    // above: they go with it, or both stay. A note selected alone goes alone.
    const QList<qsizetype> notes = kitchenNoteRowsUnder(m_lines->lines(), row);
    if (!notes.isEmpty()
        && m_context.messages.choose(kDeleteWithNotesQuestion, kDeleteWithNotesButtons, KeepDishAndNotes)
               != DeleteWithNotes)
        return;
    for (qsizetype i = notes.size() - 1; i >= 0; --i)
        removeOrderLine(static_cast<int>(notes.at(i)));
    removeOrderLine(row);
    // Nothing stays selected, so a second press cannot delete a line the cashier never chose.
    m_lstRecords->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::ClearAndSelect);
    m_sinceDeletion.start();
}

void OrderScreen::btnNotaClick()
{
    const KitchenNotePlace place = kitchenNotePlace(m_lines->lines(), selectedRow());
    if (place.dishRow < 0) {
        m_context.messages.warning(kNoteNeedsDishMessage);
        return;
    }
    const std::optional<QString> note = KitchenNoteScreen::pickNote(m_context, this);
    if (!note)
        return;
    if (const std::optional<OrderLine> line = kitchenNoteLine(*note))
        insertOrderLine(static_cast<int>(place.insertRow), *line);
}

void OrderScreen::btnTotaleClick()
{
    const OrderTotal total = computeOrderTotal(m_lines->lines());
    m_txtTotale->setText(total.text());
    // A total of 0,00 must not pass for the bill: the line that keeps it from being
    // computed is named, once, whichever command asked for the total.
    if (total.unreadableRow >= 0) {
        const int row = static_cast<int>(total.unreadableRow);
        m_lstRecords->scrollTo(m_lines->index(row));
        m_context.messages.warning(unreadableAmountMessage(row, m_lines->line(row), total.unreadableStatus));
    }
}

bool OrderScreen::mayLeaveOrder(QStringView question)
{
    if (!m_saved.hasUnsavedChanges(order()))
        return true;
    switch (m_context.messages.choose(question.toString(), kSaveFirstButtons, SaveFirst)) {
    case SaveFirst:
        return saveOrderNow();
    case DropOrder:
        return true;
    default:
        return false;
    }
}

void OrderScreen::cmdNuovaClick()
{
    if (mayLeaveOrder(kUnsavedOrderBeforeNewQuestion))
        startNewOrder();
}

void OrderScreen::cmdChiudiClick()
{
    close();
}

void OrderScreen::closeEvent(QCloseEvent *event)
{
    if (!mayLeaveOrder(kUnsavedOrderQuestion)) {
        event->ignore();
        return;
    }
    m_registry.showLauncher();
    event->accept();
}

} // namespace brisella
