#pragma once

#include "core/KitchenSend.h"
#include "core/OrderLine.h"
#include "core/SavedOrderState.h"
#include "screens/frame/ScreenWindows.h"

#include <QElapsedTimer>
#include <QStringList>

class QLineEdit;
class QListWidget;

namespace brisella {

class CategoryTile;

struct AppContext;
struct CourseCategory;
class EntryField;
class ScreenRegistry;
class StatusHints;

// frmOrdinazioni: the order being composed at the till. Every show starts a new, empty
// order stamped with the moment of showing; "Nuova comanda" does the same without leaving.
// Closing it (its "Chiudi" picture or the window's close button) returns to the launcher.
// Closing or starting the next order while the order holds what its last save did not write
// first asks whether to save it, so one mistaken click never loses a composed order.
class OrderScreen : public MaximisedScreen
{
    Q_OBJECT
public:
    OrderScreen(AppContext &context, ScreenRegistry &registry);

    // What the results of the pick screens do to the order: an imported course appends one
    // order line at the end of the list (never sorted) and makes the total stale; an
    // imported table replaces the table field.
    void importOrderLine(const QString &orderLine);
    void importTable(const QString &table);

    QStringList orderLines() const;
    QString table() const;
    QString totalText() const;
    OrderHeader header() const;

public Q_SLOTS:
    void cmdSalvaClick();
    void cmdStampaClick();
    void cmdInviaClick();
    void cmdChiudiClick();
    void cmdNuovaClick();
    void btnEliminaClick();
    void btnNotaClick();
    void btnTotaleClick();
    void impTavoloClick();
    void openCourseImport(const CourseCategory &category);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Each builds one panel of the screen and hands it to the screen's layout.
    QWidget *buildCommands();
    QWidget *buildCategories();
    QWidget *buildOrderPanel();
    // The status text shown while the pointer is over the control (empty clears it).
    void setHint(QWidget *control, const QString &hint);
    // Whether the dispatch screen sent the message.
    bool openDispatch(const QString &subject, const QString &message);
    // The empty order of a new show: the moment now, no table, no lines, nothing saved or sent.
    void startNewOrder();
    // Asks the question (before closing, before the next order) about an order with unsaved changes; true when the order may go (saved or
    // dropped), false when the cashier stays with it.
    bool mayLeaveOrder(QStringView question);
    // Saves with every check and message of "Salva"; true when the archive file was written.
    bool saveOrderNow();
    // Every change of the lines passes here, so the kitchen's bookkeeping follows the list.
    void insertOrderLine(int row, const QString &orderLine);
    void removeOrderLine(int row);
    // Sent lines are greyed, so the cashier sees what the kitchen already has.
    void showSentMarks();
    // At the first showing every category tile gets the least size of the largest.
    void giveTilesOneSize();

    AppContext &m_context;
    ScreenRegistry &m_registry;
    QLineEdit *m_txtData = nullptr;
    QLineEdit *m_txtOra = nullptr;
    EntryField *m_txtTavolo = nullptr;
    QListWidget *m_lstRecords = nullptr;
    QLineEdit *m_txtTotale = nullptr;
    StatusHints *m_hints = nullptr;
    QList<CategoryTile *> m_tiles;
    bool m_tilesSized = false;
    // The archive file this screen wrote for the order on screen, the only one a later
    // save may replace; empty until the order's first save.
    QString m_savedFile;
    QStringList m_savedLines; // what that file holds, as this screen wrote it
    QString m_savedTable;     // the trimmed table it was saved under
    SavedOrderState m_saved;
    KitchenSendTracker m_kitchen;
    QElapsedTimer m_sinceDeletion; // since the last line deleted
};

} // namespace brisella
