#pragma once

#include "core/Takings.h"
#include "screens/frame/ScreenWindows.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListWidget;
class QProgressBar;
class QStackedWidget;
class QTimer;
class QTreeView;

namespace brisella {

struct AppContext;
class DateField;
class ElidedLabel;
class PaintedPicture;
class PictureButton;
class ScreenRegistry;
class StatusHints;
class TakingsChart;
class TakingsTableModel;
class TextLink;
struct TakingsReading;
template <typename Result>
class BackgroundJob;

// frmRiepilogoIncassi: the takings of a period read from the archive, at a glance (the
// figures, a chart, the best sold dishes, the courses, the tables), printed or exported for
// a spreadsheet. Every showing opens on today. The archive is read in the background, so
// the screen answers while a long period is read; choosing another period, or Annulla,
// stops a reading. Closing the screen returns to the launcher.
class TakingsScreen : public MaximisedScreen
{
    Q_OBJECT
public:
    static constexpr QStringView kReadyText = QStringView(u"Pronto per consultare gli incassi...");
    static constexpr QStringView kCancelledText = QStringView(u"Lettura annullata: scegliere di nuovo il periodo.");
    static constexpr QStringView kAllReadText = QStringView(u"Tutte le comande del periodo sono state lette.");
    static constexpr QStringView kExportedMessage = QStringView(u"Il file è stato salvato con successo:");
    static constexpr QStringView kExportFailedMessage =
        QStringView(u"Attenzione: il sistema non permette di salvare il file.\n\r\n\r"
                    u"Verificare la cartella scelta, i permessi e lo spazio libero sul disco.");

    // Asks the user where to save a file, proposing a path; empty when the user gives none.
    using SavePathPicker = std::function<QString(QWidget *parent, const QString &proposedPath)>;

    TakingsScreen(AppContext &context, ScreenRegistry &registry);
    ~TakingsScreen() override;

    // The desktop's save dialog unless a test answers in its place.
    void setSavePathPicker(SavePathPicker picker) { m_picker = std::move(picker); }

    // The period on screen, or being read.
    TakingsPeriod period() const { return m_period; }
    bool isReading() const;
    // The summary on screen; empty while reading and after a cancelled reading.
    const TakingsSummary &summary() const { return m_summary; }
    // The latest day with orders offered when today has none; invalid otherwise.
    QDate offeredDay() const { return m_offeredDay; }

    void showQuickPeriod(QuickPeriod choice);
    void showPeriod(const TakingsPeriod &period);

Q_SIGNALS:
    // A reading of the period began: one for each period asked for.
    void readingStarted(brisella::TakingsPeriod period);
    // A reading ended and its summary is on screen.
    void summaryShown();

public Q_SLOTS:
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdEsportaPiattiClick();
    void cmdChiudiClick();
    void btnAnnullaClick();
    void lnkUltimaGiornataClick();
    void btnAvvisiClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Page { Dishes, Categories, Tables, Problems };

    void buildLayout(QWidget *statusStrip);
    QWidget *buildPeriodPanel();
    QWidget *buildCommandPanel();
    QWidget *buildFiguresPanel();
    QWidget *buildNoticeRow();
    QWidget *buildTablesPanel();
    QWidget *buildCategoriesPage();
    QWidget *buildTableOrdersPage();
    QWidget *buildProblemsPage();
    PictureButton *addChoice(QWidget *parent, const QString &objectName, const QString &words,
                             const std::function<bool()> &isChosen);
    QTreeView *addTable(QWidget *parent, const QString &objectName, TakingsTableModel *model);
    void setHint(QWidget *control, const QString &hint);

    void startReading(const TakingsPeriod &period, bool today);
    void stopReading();
    void readingFinished(const TakingsReading &reading);
    void showProgress(qsizetype done, qsizetype total);
    void showReading();
    void showSummary(const TakingsSummary &summary);
    void clearSummary(const QString &chartText);
    void fillTables();
    void fillTableOrders();
    void showPage(Page page);
    void setDates(const TakingsPeriod &period);
    void datesEdited();
    void setCommandsEnabled(bool enabled);
    void openOrder(const QString &fileName);
    void exportCsv(const QByteArray &bytes, const QString &fileName);

    AppContext &m_context;
    ScreenRegistry &m_registry;
    SavePathPicker m_picker;
    StatusHints *m_hints = nullptr;

    std::optional<QuickPeriod> m_quick;
    TakingsPeriod m_period;
    TakingsSummary m_summary;
    QDate m_offeredDay;
    Page m_page = Page::Dishes;
    std::unique_ptr<BackgroundJob<TakingsReading>> m_reading;
    QTimer *m_staleTimer = nullptr;
    // The reading has lasted long enough for the previous period's figures to go.
    bool m_readingShown = false;

    QList<PictureButton *> m_choices;
    DateField *m_dtpDal = nullptr;
    DateField *m_dtpAl = nullptr;
    QList<QWidget *> m_commands;
    PaintedPicture *m_titRiepilogo = nullptr;
    QString m_periodTitle;
    QLabel *m_lblIncasso = nullptr;
    QLabel *m_lblComande = nullptr;
    QLabel *m_lblScontrino = nullptr;
    QLabel *m_lblTavoli = nullptr;
    TextLink *m_lnkUltimaGiornata = nullptr;
    PictureButton *m_btnAvvisi = nullptr;
    PictureButton *m_btnQuantita = nullptr;
    PictureButton *m_btnNonComande = nullptr;
    QLabel *m_lblLetture = nullptr;
    QProgressBar *m_prgLettura = nullptr;
    PictureButton *m_btnAnnulla = nullptr;
    TakingsChart *m_chart = nullptr;
    QStackedWidget *m_pages = nullptr;
    TakingsTableModel *m_dishes = nullptr;
    TakingsTableModel *m_categories = nullptr;
    TakingsTableModel *m_tables = nullptr;
    TakingsTableModel *m_problems = nullptr;
    QTreeView *m_tblPiatti = nullptr;
    QTreeView *m_tblPortate = nullptr;
    ElidedLabel *m_lblNotaPortate = nullptr;
    QTreeView *m_tblTavoli = nullptr;
    ElidedLabel *m_lblComandeTavolo = nullptr;
    QListWidget *m_lstComande = nullptr;
    QTreeView *m_tblAvvisi = nullptr;
    QString m_warningText;
    QString m_quantityText;
    QString m_unrecognisedText;
};

} // namespace brisella
