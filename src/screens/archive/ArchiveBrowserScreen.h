#pragma once

#include "core/ArchiveSearch.h"
#include "screens/frame/ScreenWindows.h"
#include "screens/widgets/BackgroundJob.h"

#include <QList>
#include <QStringView>

#include <optional>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace brisella {

struct AppContext;
class DateField;
class ScreenRegistry;

// frmApriOrdinazioni: the archive of saved orders, listed newest first. Every showing
// lists the folder anew; an order opens read-only in the order viewer. Closing the screen
// (its "Annulla" picture or the window's close button) returns to the launcher, not to
// the orders menu.
//
// Above the list the cashier narrows it down: by the day, and by words looked for in the table
// its names carry and in the dishes the orders hold, read off the screen's thread by a job that
// stops as soon as the words change. Every showing starts with the whole archive.
class ArchiveBrowserScreen : public MaximisedScreen
{
    Q_OBJECT
public:
    static constexpr QStringView kArchiveEmptyMessage =
        QStringView(u"Attenzione: l'elenco non contiene nessuna comanda.");
    static constexpr QStringView kOpenNeedsSelectionMessage = QStringView(
        u"Attenzione: selezionare l'ordinazione dall'elenco prima di premere il pulsante Visualizza comanda.");
    static constexpr QStringView kDeleteNeedsSelectionMessage = QStringView(
        u"Attenzione: selezionare dall'elenco la comanda da eliminare prima di premere il pulsante di cancellazione.");
    static constexpr QStringView kDeleteQuestion =
        QStringView(u"Si sta per eliminare la comanda selezionata. Si ricorda che il file cancellato non potrà essere "
                    u"recuperato.\r\n\r\nSi conferma l'eliminazione della comanda?");
    static constexpr QStringView kDeleteSucceededMessage = QStringView(u"La comanda è stata eliminata con successo.");
    // When the file has gone before the deletion (another till deleted it), or cannot be deleted.
    static constexpr QStringView kDeleteVanishedMessage =
        QStringView(u"Attenzione: la comanda selezionata non si trova più nell'archivio.\n\r\n\r"
                    u"Potrebbe essere stata eliminata da un'altra postazione.");
    static constexpr QStringView kDeleteFailedMessage =
        QStringView(u"Attenzione: il sistema non permette di eliminare la comanda selezionata.\n\r\n\r"
                    u"Accertarsi che il file non sia protetto da scrittura o già aperto.");

    ArchiveBrowserScreen(AppContext &context, ScreenRegistry &registry);
    ~ArchiveBrowserScreen() override;

    // Fills the list and the counter from the program folder, narrowed down by the search
    // row as it stands.
    void listArchiveFiles();

    // Whether the dishes are being read for the words in the search field.
    bool isSearchingDishes() const { return m_dishSearch.has_value(); }

public Q_SLOTS:
    void btnApriClick();
    void btnEliminaClick();
    void btnAnnullaClick();
    void imgGuidaClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A dish search under way: the rows (in the archive's order) found by their table, shown
    // while the dishes of the day's other rows are read.
    struct DishSearch
    {
        qsizetype total = 0; // the files read
        qsizetype archiveSize = 0;
        QList<qsizetype> tableRows;
        QList<qsizetype> otherRows;
    };
    // The row of commands under the list, and its pictures for the order of the Tab key.
    struct Commands
    {
        QHBoxLayout *row = nullptr;
        QWidget *imgGuida = nullptr;
        QWidget *btnApri = nullptr;
        QWidget *btnElimina = nullptr;
        QWidget *btnAnnulla = nullptr;
    };

    QWidget *buildTitle(QWidget *panel);
    QWidget *buildListPanel(QWidget *panel);
    Commands buildCommands(QWidget *panel);
    QWidget *buildSearchRow(QWidget *parent);
    // The day the search row keeps, or an invalid date for every day.
    QDate chosenDay() const;
    // Shows the orders the search row asks for: those of the day whose table holds the
    // words at once, then with them those whose dishes do, once the dish search has read them.
    void applyFilter();
    void showNames(const QStringList &names, const QStringList &texts);
    void startDishSearch(const QString &text, const QList<qsizetype> &tableRows, const QList<qsizetype> &otherRows);
    void stopDishSearch();
    void dishSearchFinished(const DishSearchResult &result);
    void showDishSearchProgress(qsizetype done);
    void clearSearchRow();
    // The selected file's name, or an empty text after giving the warning that fits.
    QString selectedFileName(QStringView noSelectionMessage);

    AppContext &m_context;
    ScreenRegistry &m_registry;
    QListWidget *m_lstFiles = nullptr;
    QLabel *m_lblCreati = nullptr;
    QLabel *m_lblFile = nullptr;
    QLabel *m_lblMemory = nullptr;
    QLineEdit *m_txtCerca = nullptr;
    DateField *m_dtpGiorno = nullptr;
    QCheckBox *m_chkTuttiGiorni = nullptr;
    QPushButton *m_btnAzzera = nullptr;
    QLabel *m_lblMostrate = nullptr;
    QLabel *m_lblRicerca = nullptr;

    ArchiveNameIndex m_index;
    std::optional<DishSearch> m_dishSearch;
    BackgroundJob<DishSearchResult> m_dishJob;
};

} // namespace brisella
