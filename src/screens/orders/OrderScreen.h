#pragma once

#include "core/Order.h"
#include "core/OrderArchive.h"
#include "core/SavedOrderState.h"
#include "screens/frame/ScreenWindows.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>

#include <optional>

class QLayout;
class QLineEdit;
class QListView;

namespace brisella {

class CategoryTile;
class CoverPersonsField;

struct AppContext;
struct CourseCategory;
struct KitchenPrinters;
class EntryField;
class OrderLinesModel;
class ScreenRegistry;
class StatusHints;

// frmOrdinazioni: the order being composed at the till, held as an Order whose lines a list
// model shows. Every show starts a new, empty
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
    // order line at the end of the list (never sorted), above the bill's lines (Coperto,
    // Sconto, Servizio) that stay last, and makes the total stale; an
    // imported table replaces the table field.
    // An imported dish knows its course (the key of its price list), which names the
    // department its ticket goes to.
    void importOrderLine(const QString &orderLine, const QString &course = {});
    void importTable(const QString &table);

    // The order as it stands: the table typed, the moment shown, the lines listed.
    Order order() const;
    QStringList orderLines() const;
    QString table() const;
    QString totalText() const;
    OrderHeader header() const;

public Q_SLOTS:
    void cmdSalvaClick();
    void cmdStampaClick();
    void cmdInviaClick();
    void btnRistampaClick();
    void cmdContoClick();
    void cmdChiudiClick();
    void cmdNuovaClick();
    void btnEliminaClick();
    void btnNotaClick();
    void btnTotaleClick();
    void impTavoloClick();
    void openCourseImport(const CourseCategory &category);
    // The persons changed in "Coperti": the order's Coperto line follows.
    void txtCopertiChange(int persons);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Each builds one panel of the screen and hands it to the screen's layout.
    QWidget *buildCommands();
    QWidget *buildCategories();
    QWidget *buildOrderPanel();
    QLayout *buildTableRow(QWidget *panel, QWidget **importButton);
    QWidget *buildLineList(QWidget *panel);
    QLayout *buildLineCommands(QWidget *panel, QList<QWidget *> *tabOrder);
    // The status text shown while the pointer is over the control (empty clears it).
    void setHint(QWidget *control, const QString &hint);
    // "Invia" where departments have roll printers: tickets to them, WhatsApp for the rest.
    void sendToDepartments(const KitchenPrinters &printers, const QString &table, bool cancelsOrder);
    // Whether the dispatch screen sent the message.
    bool openDispatch(const QString &subject, const QString &message);
    // The empty order of a new show: the moment now, no table, no lines, nothing saved or sent.
    void startNewOrder();
    // The moment of the order, and its date and time fields.
    void showMoment(const QDateTime &moment);
    // Asks the question (before closing, before the next order) about an order with unsaved changes; true when the order may go (saved or
    // dropped), false when the cashier stays with it.
    bool mayLeaveOrder(QStringView question);
    // Whether the order may leave the till as it is (saved, printed, sent): true when no
    // allergy note stands under a dish that holds its allergen or whose allergens are not
    // stated, when the cashier answers Yes to the warning that names them, or when the same
    // order was already answered so (OrderScreenAllergies.cpp).
    bool allergiesAllowOrder();
    // Saves with every check and message of "Salva"; true when the archive file was written.
    bool saveOrderNow();
    // The message after a save, saying what became of the order's previous file.
    void tellSaved(PreviousArchiveFile previous, const QString &previousTable, const QString &table);
    // The kitchen's message of a send of the order at that table; nothing when the cashier
    // took it back.
    std::optional<QString> kitchenMessage(const QString &table);
    // Every change of the lines passes here, so the total turns stale.
    void insertOrderLine(int row, const OrderLine &line, const QString &course = {});
    void removeOrderLine(int row);
    // The row selected in the list, -1 for none.
    int selectedRow() const;
    // At the first showing every category tile gets the least size of the largest.
    void giveTilesOneSize();
    // The "Coperti" field and the cover charge it keeps the Coperto line at
    // (OrderScreenCovers.cpp): read from the bill's settings for each new order.
    QWidget *buildCoversField(QWidget *panel);
    void readCoverCharge();
    void showCoverPersons();
    // Brings the list to these lines by removing and inserting rows, so that the kitchen's
    // bookkeeping keeps every line that stays.
    void applyOrderLines(const OrderLines &lines);

    AppContext &m_context;
    ScreenRegistry &m_registry;
    QLineEdit *m_txtData = nullptr;
    QLineEdit *m_txtOra = nullptr;
    EntryField *m_txtTavolo = nullptr;
    OrderLinesModel *m_lines = nullptr;
    QListView *m_lstRecords = nullptr;
    QLineEdit *m_txtTotale = nullptr;
    CoverPersonsField *m_txtCoperti = nullptr;
    QWidget *m_btnRistampa = nullptr;
    Money m_coverCharge;            // per person; zero when none is set or it cannot be read
    QString m_coverSettingsProblem; // why the bill's settings cannot be read, when they cannot
    StatusHints *m_hints = nullptr;
    QList<CategoryTile *> m_tiles;
    bool m_tilesSized = false;
    // The archive file this screen wrote for the order on screen, the only one a later
    // save may replace; empty until the order's first save.
    QString m_savedFile;
    QStringList m_savedLines; // what that file holds, as this screen wrote it
    QString m_savedTable;     // the trimmed table it was saved under
    SavedOrderState m_saved;
    // The allergy warning the cashier let pass, with the order's lines it was about: the same
    // warning about the same lines is not asked again. Empty when none was.
    QString m_allergiesAccepted;
    QDateTime m_moment;            // of the order on screen
    QElapsedTimer m_sinceDeletion; // since the last line deleted
    QElapsedTimer m_sinceTickets;  // since the departments' printers last answered a send
};

} // namespace brisella
