#pragma once

#include "screens/pricelists/ListEditorScreen.h"

class QLineEdit;
class QPushButton;

namespace brisella {

// frmElenco_Varianti: the quick notes for the kitchen ("senza cipolla", "ben cotta") that the
// order screen's note screen offers, one a line, sorted as text. An entry must be a note an
// order line can hold, so what the note screen would refuse never enters the list.
class KitchenNotesListScreen : public ListEditorScreen
{
    Q_OBJECT
public:
    inline static const QString kSaveFailedMessage =
        QStringLiteral("Attenzione: il sistema non permette di salvare i dati.\n\r\n\r"
                       "Accertarsi che il documento non sia già aperto.");
    inline static const QString kPrintTitle = QStringLiteral("Elenco varianti per la cucina");

    KitchenNotesListScreen(AppContext &context, QWidget *owner);

public Q_SLOTS:
    void btnAggiungiClick();
    void btnStampaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString filePath() const;

    QLineEdit *m_txtVariante;
    QPushButton *m_btnAggiungi;
    bool m_loaded = false;
};

} // namespace brisella
