#pragma once

#include "core/BillSettings.h"
#include "screens/frame/ModalScreen.h"

#include <QList>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QCloseEvent;

namespace brisella {

struct AppContext;
class EntryField;

// frmImpostazioniConto, "Impostazioni del conto": what the owner sets once for the customer's
// bill. The heading and closing lines printed on it, the cover charge per person that the order
// screen's "Coperti" field charges, the service charge in percent and the unit the shares of
// a split are rounded to. The file is read when the screen is shown and written only by "Salva
// e chiudi"; leaving with changes not saved asks first, as the order screen does.
class BillSettingsScreen : public ModalScreen
{
    Q_OBJECT
public:
    inline static const QString kCoverChargeMessage =
        QStringLiteral("Attenzione: il coperto a persona deve essere un importo in euro con la virgola decimale, da "
                       "0,00 a 9999,99 (ad esempio 2,50). Per non applicare il coperto scrivere 0.");
    inline static const QString kServicePercentMessage =
        QStringLiteral("Attenzione: il servizio deve essere una percentuale da 0 a 100, con la virgola decimale e al "
                       "massimo due decimali (ad esempio 10 oppure 12,5). Per non applicare il servizio scrivere 0.");
    inline static const QString kUnsavedQuestion =
        QStringLiteral("Le impostazioni del conto sono state modificate. Salvarle prima di chiudere?");
    inline static const QStringList kUnsavedButtons{QStringLiteral("Sì"), QStringLiteral("No"),
                                                    QStringLiteral("Annulla")};

    BillSettingsScreen(AppContext &context, QWidget *owner);

public Q_SLOTS:
    void cmdSalvaClick();
    void cmdChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
    void escapePressed() override { cmdChiudiClick(); }
    // The window manager's close asks as "Chiudi" does.

private:
    void load();
    void showSettings(const BillSettings &settings);
    // The settings the fields hold; nothing, once the first field at fault has been named to
    // the user and given the focus.
    std::optional<BillSettings> typedSettings();
    // What the fields show, as text, to tell a change from what was read.
    QStringList shownTexts() const;
    bool hasChanges() const;
    // Asks about changes not saved; true when the screen may close (saved or dropped).
    bool mayClose() override;
    bool save();

    AppContext &m_context;
    QList<EntryField *> m_txtIntestazione;
    EntryField *m_txtCoperto;
    EntryField *m_txtServizio;
    EntryField *m_txtChiusura;
    QButtonGroup *m_arrotondamento;
    QStringList m_loadedTexts;
    // A value of the file was damaged: what the screen shows in its place is a change to save.
    bool m_damaged = false;
    bool m_loaded = false;
};

} // namespace brisella
