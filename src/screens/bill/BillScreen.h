#pragma once

#include "core/Bill.h"
#include "core/BillParts.h"
#include "core/BillPrintout.h"
#include "core/BillSettings.h"
#include "core/Order.h"
#include "core/PrinterSettings.h"
#include "screens/frame/ModalScreen.h"
#include "screens/frame/ScreenWindows.h"

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

namespace brisella {

struct AppContext;
class PictureButton;
class StatusHints;

// frmConto: the bill of one order, over the screen that shows the order. It shows the
// dishes, the discount, the service, the cover charge and the total; it splits the bill
// alla romana or by dishes and prints the preconto. A discount or a service charge it applies
// becomes the order's Sconto and Servizio lines, which it hands back to its opener, so that
// the saved order says what the bill said. A split changes nothing in the order: it stays one
// order. Over an archived order the bill is read-only: it shows what the lines hold, splits
// and prints, and hands nothing back.
class BillScreen : public ModalScreen
{
    Q_OBJECT
public:
    enum class Mode { Editable, ReadOnly };

    // column: where the lines' amounts are read, the trimmed lines of an archived order
    // from position 59.
    BillScreen(AppContext &context, const Order &order, Mode mode, AmountColumn column, QWidget *owner);

    // The order's bill on an order the cashier may change: nothing when the bill is refused
    // (with its message) or the order came back unchanged; else the order with its bill lines.
    static std::optional<Order> settle(AppContext &context, const Order &order, QWidget *owner);
    // The bill of an archived order, read from trimmed lines; refused with its message.
    static void reprint(AppContext &context, const Order &order, QWidget *owner);

    const Order &order() const { return m_order; }
    // The split as the screen shows it, as it would be printed.
    BillSplitChoice splitChoice() const;

public Q_SLOTS:
    void cmdApplicaClick();
    void cmdStampaClick();
    void cmdGuidaClick();
    void cmdChiudiClick();
    void btnMenoQuoteClick();
    void btnPiuQuoteClick();
    void btnMenoPartiClick();
    void btnPiuPartiClick();
    // One unit of the selected line into that part (0-based).
    void moveSelectedToPart(int part);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The preconto on A4 through the print dialog, or as ESC/POS bytes on the bill printer.
    void printOnA4(const BillPaper &paper);
    void printOnRoll(const PrinterSetup &printer, const QByteArray &bytes);
    QWidget *buildHeading();
    QWidget *buildFigures();
    QWidget *buildSplit();
    QWidget *buildEqualPage();
    QWidget *buildDishesPage();
    QWidget *buildCommands();
    // Reads the order's bill again and shows it, with the split.
    void refresh();
    void showFigures();
    void showLines();
    void showEqualSplit();
    void showParts();
    void rebuildPartButtons();
    void setPartCount(int count);

    AppContext &m_context;
    Order m_order;
    const Mode m_mode;
    const AmountColumn m_column;
    BillSettings m_settings;
    Bill m_bill;
    bool m_changed = false;
    DesktopFrame m_frame;
    StatusHints *m_hints = nullptr;

    QLabel *m_lblPiatti = nullptr;
    QLineEdit *m_txtSconto = nullptr;
    QRadioButton *m_optEuro = nullptr;
    QRadioButton *m_optPercento = nullptr;
    QLabel *m_lblSconto = nullptr;
    QLineEdit *m_txtServizio = nullptr;
    QLabel *m_lblServizio = nullptr;
    QLabel *m_lblCoperto = nullptr;
    QLabel *m_lblCopertoValore = nullptr;
    QLabel *m_lblTotale = nullptr;
    QLabel *m_lblArrotondamento = nullptr;

    QRadioButton *m_optUnico = nullptr;
    QRadioButton *m_optRomana = nullptr;
    QRadioButton *m_optPiatti = nullptr;
    QStackedWidget *m_pages = nullptr;
    QListWidget *m_lstRecords = nullptr;
    int m_shareCount = 2;
    QLabel *m_lblQuote = nullptr;
    QLabel *m_lblQuoteTesto = nullptr;
    QLabel *m_lblQuoteNota = nullptr;
    EqualSplit m_equal;

    int m_partCount = 2;
    PartUnits m_units;
    QLabel *m_lblParti = nullptr;
    QTableWidget *m_tblPiatti = nullptr;
    QWidget *m_partButtons = nullptr;
    QList<PictureButton *> m_partButtonList;
};

} // namespace brisella
