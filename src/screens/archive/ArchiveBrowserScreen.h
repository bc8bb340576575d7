#pragma once

#include "screens/frame/ScreenWindows.h"

#include <QStringView>

class QLabel;
class QListWidget;

namespace brisella {

struct AppContext;
class ScreenRegistry;

// frmApriOrdinazioni: the archive of saved orders, listed newest first. Every showing
// lists the folder anew; an order opens read-only in the order viewer. Closing the screen
// (its "Annulla" picture or the window's close button) returns to the launcher, not to
// the orders menu.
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

    // Fills the list and the counter from the program folder.
    void listArchiveFiles();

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
    // The selected file's name, or an empty text after giving the warning that fits.
    QString selectedFileName(QStringView noSelectionMessage);

    AppContext &m_context;
    ScreenRegistry &m_registry;
    QListWidget *m_lstFiles = nullptr;
    QLabel *m_lblCreati = nullptr;
    QLabel *m_lblFile = nullptr;
    QLabel *m_lblMemory = nullptr;
};

} // namespace brisella
