#pragma once

#include "screens/pricelists/ListEditorScreen.h"

class QPushButton;

namespace brisella {

class EntryField;

// frmElenco_Tavoli: the restaurant's tables, one name or number per entry, sorted as text
// (so 10 comes before 2). A table's name later becomes part of an archived order's file
// name, which is why most characters a file name may not hold cannot be typed, and a name
// that still holds any of them (pasted) is not added.
class TableListScreen : public ListEditorScreen
{
    Q_OBJECT
public:
    inline static const QString kNoTableMessage =
        QStringLiteral("Attenzione: non è stata indicata alcuna voce da aggiungere all'elenco.");
    inline static const QString kSaveFailedMessage =
        QStringLiteral("Attenzione: il sistema non permette di salvare i dati.\n\r\n\r"
                       "Accertarsi che il documento non sia già aperto.");
    // Cannot be typed: the characters a Windows file name may not hold (the vertical bar
    // excepted), and ° Ç Ñ ç ñ, which the till has never taken in a table name.
    inline static const QString kRefusedCharacters = QStringLiteral("\"*/:<>?\\\u00B0\u00C7\u00D1\u00E7\u00F1");

    TableListScreen(AppContext &context, QWidget *owner);

public Q_SLOTS:
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString filePath() const;

    EntryField *m_txtTrova;
    QPushButton *m_btnTrova;
    bool m_loaded = false;
};

} // namespace brisella
