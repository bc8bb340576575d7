#pragma once

#include "screens/frame/ModalScreen.h"

namespace brisella {

struct AppContext;
class OrderScreen;
class SortedListBox;

// frmImportaTavoli: picks the order's table from the table list and writes it into the
// order screen's table field. Every opening reads the table list afresh.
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

    TableImportScreen(AppContext &context, OrderScreen &order, QWidget *owner);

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
    OrderScreen &m_order;
    SortedListBox *m_lstRecords = nullptr;
};

} // namespace brisella
