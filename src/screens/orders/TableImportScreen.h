#pragma once

#include "screens/frame/ModalScreen.h"

#include <optional>

namespace brisella {

struct AppContext;
class SortedListBox;

// frmImportaTavoli: picks the order's table from the table list and returns it to its
// opener, which puts it into the order's table field. Every opening reads the table list
// afresh.
//
// Keyboard: the arrow keys (and typing a table's first letters) select, Enter or a double
// click imports the selected table, Escape closes.
class TableImportScreen : public ModalScreen
{
    Q_OBJECT
public:
    inline static const QString kEmptyListMessage =
        QStringLiteral("Operazione di importazione dati non applicabile: la lista non contiene nessuna voce.");
    inline static const QString kNoSelectionMessage =
        QStringLiteral("Attenzione: selezionare un tavolo dall'elenco prima di premere il pulsante di importazione.");

    TableImportScreen(AppContext &context, QWidget *owner);

    // Opens the screen modally over `owner` and returns the table imported there, or
    // nothing when the screen was left without importing.
    static std::optional<QString> pickTable(AppContext &context, QWidget *owner);

    // The table "Importa dati" accepted, as the order's table field holds it; nothing
    // before that, or after leaving without it.
    std::optional<QString> pickedTable() const { return m_pickedTable; }

    void done(int result) override;

public Q_SLOTS:
    void btnImportaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppContext &m_context;
    std::optional<QString> m_pickedTable;
    SortedListBox *m_lstRecords = nullptr;
};

} // namespace brisella
