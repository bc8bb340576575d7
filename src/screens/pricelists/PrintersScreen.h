#pragma once

#include "core/PrinterSettings.h"
#include "screens/frame/ModalScreen.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;

namespace brisella {

struct AppContext;
class EntryField;
class TicketPreview;

// frmStampanti, "Stampanti": the roll printers of the three departments (kept in the shared
// folder, for every till) and the bill printer of this till with its name (kept in the user's
// own settings), the courses' map to the departments, a test ticket sent to the printer of the
// chosen page while the screen stays live, and the same ticket drawn as the paper will show it.
// The files are read when the screen is shown and written by "Salva"; leaving with changes not
// saved asks first.
class PrintersScreen : public ModalScreen
{
    Q_OBJECT
public:
    inline static const QString kUnsavedQuestion =
        QStringLiteral("Le impostazioni delle stampanti sono state modificate. Salvarle prima di chiudere?");
    inline static const QStringList kUnsavedButtons{QStringLiteral("Sì"), QStringLiteral("No"),
                                                    QStringLiteral("Annulla")};
    inline static const QString kPortMessage =
        QStringLiteral("Attenzione: la %1: la porta deve essere un numero da 1 a 65535 (di solito 9100).");
    inline static const QString kNoPrinterMessage =
        QStringLiteral("Attenzione: per la %1 non è indicata alcuna stampante: scegliere prima il collegamento.");
    inline static const QString kNoTransportMessage =
        QStringLiteral("Attenzione: la stampa su rotolo non è disponibile in questa cassa.");
    // %1 the printer ("stampante di Cucina"), %2 where it is, %3 why not.
    inline static const QString kDeliveredMessage =
        QStringLiteral("Lo scontrino di prova è stato inviato alla %1 (%2).");
    inline static const QString kFailedMessage =
        QStringLiteral("Attenzione: la stampa di prova sulla %1 (%2) non è riuscita: %3.");
    inline static const QString kSavedText = QStringLiteral("Le impostazioni delle stampanti sono state salvate.");

    // The pages of the printers, in the order of their tabs; the courses' page comes after.
    static constexpr int kBillPage = kDepartmentCount;
    static constexpr int kCoursesPage = kDepartmentCount + 1;

    PrintersScreen(AppContext &context, QWidget *owner);

public Q_SLOTS:
    void cmdSalvaClick();
    void cmdChiudiClick();
    void cmdProvaClick();
    void cmdAnteprimaClick();
    void cmdGuidaClick();

protected:
    void showEvent(QShowEvent *event) override;
    void escapePressed() override { cmdChiudiClick(); }

private:
    // The fields of one printer; name is the department's, or the till's on the bill's page.
    struct PrinterFields
    {
        QWidget *page = nullptr;
        EntryField *name = nullptr;
        QComboBox *transport = nullptr;
        EntryField *host = nullptr;
        EntryField *port = nullptr;
        EntryField *device = nullptr;
        EntryField *queue = nullptr;
        QList<QWidget *> networkRow;
        QList<QWidget *> deviceRow;
        QList<QWidget *> queueRow;
        QComboBox *columns = nullptr;
        QComboBox *codePage = nullptr;
        QCheckBox *cut = nullptr;
        QCheckBox *drawer = nullptr;
    };

    QWidget *makeHeader();
    QWidget *makePrinterPage(int index);
    void addConnectionRows(PrinterFields &fields, const QString &suffix, QGridLayout *form, int &row);
    QWidget *makeCoursesPage();
    QWidget *makeCommands();
    void setTabOrders();
    void showTransportRows(const PrinterFields &fields);

    void load();
    void showPrinter(PrinterFields &fields, const PrinterSetup &printer);
    // What the fields say, unchecked, for the preview and the test ticket.
    PrinterSetup shownPrinter(const PrinterFields &fields) const;
    QString printerName(int index) const;
    QString whose(int index) const;
    // The page's printer; nothing, once its first field at fault has been named to the user
    // and given the focus.
    std::optional<PrinterSetup> typedPrinter(int index);
    std::optional<KitchenPrinters> typedKitchenPrinters();
    std::optional<TillPrinters> typedTillPrinters();
    bool refuse(int page, QWidget *field, const QString &message);
    QStringList shownTexts() const;
    bool hasChanges() const;
    bool mayClose() override;
    bool save();
    int currentPrinter() const;
    void updateCommands();
    void showPreview(int index);

    AppContext &m_context;
    std::array<PrinterFields, kDepartmentCount + 1> m_printers;
    std::array<QComboBox *, kCourseCount> m_courses{};
    QTabWidget *m_tabs = nullptr;
    TicketPreview *m_preview = nullptr;
    QLabel *m_lblAnteprima = nullptr;
    QLabel *m_lblStato = nullptr;
    QPushButton *m_cmdProva = nullptr;
    QPushButton *m_cmdAnteprima = nullptr;
    QStringList m_loadedTexts;
    bool m_damaged = false;
    bool m_loaded = false;
    // A test ticket on its way: the page it was sent from.
    std::optional<int> m_sending;
};

} // namespace brisella
