#pragma once

#include "core/AllergenSave.h"
#include "screens/pricelists/ListEditorScreen.h"

#include <QHash>
#include <QSet>

class QPushButton;

namespace brisella {

struct CourseCategory;
class AllergenPanel;
class EntryField;
class PriceField;

// frmListino_<Cat>: one category's price list. Each entry is a course name and its unit
// price as one fixed-width line, so that the list, sorted by its text, is sorted by name
// and the prices stand in one column. Every word and the file come from the category.
// Beside the list, the allergens of the picked dish (AllergenPanel), kept in the category's
// allergen file and saved with the list as one: both or neither.
class PriceListScreen : public ListEditorScreen
{
    Q_OBJECT
public:
    inline static const QString kSaveFailedMessage =
        QStringLiteral("Attenzione: il sistema non permette di aggiornare i dati.\n\r\n\r"
                       "Accertarsi che il database non sia già aperto.");
    // The list keeps 12 characters for a price: a larger one would be stored cut, as another
    // price, so it is refused when it is added.
    inline static const QString kPriceTooLargeMessage = QStringLiteral(
        "Attenzione: il prezzo indicato è troppo grande per il listino prezzi, che riserva al prezzo 12 caratteri "
        "(virgola e decimali compresi).");

    // Coperto, Sconto and Servizio are the bill's own lines: a dish of those names would be
    // counted as the covers, the discount or the service of every order it is put in.
    inline static const QString kReservedNameMessage = QStringLiteral(
        "Attenzione: Coperto, Sconto e Servizio sono voci riservate al conto e non possono essere pietanze del "
        "listino. Il coperto e il servizio si impostano in Impostazioni del conto.");
    // A list edited by hand or by an older till that holds such dishes, named; they are kept
    // in the file but never offered at the till.
    static QString reservedEntriesMessage(const QStringList &names);

    // The allergen file, told on opening when it cannot be used whole, and at saving.
    static QString allergensUnreadableMessage(const QString &fileName);
    static QString allergensTooBigMessage(const QString &fileName);
    static QString allergensDamagedMessage(const QString &fileName);
    static QString allergensKeptMessage(const QString &fileName);
    static QString dropDamagedAllergensQuestion(const QString &fileName);
    // A dish whose allergens this till and another changed each their own way meanwhile.
    static QString allergenConflictQuestion(const ListConflict &conflict);

    PriceListScreen(AppContext &context, const CourseCategory &category, QWidget *owner);

    const CourseCategory &category() const { return m_category; }

public Q_SLOTS:
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showPickedDish();
    void pickedDishChanged(const std::optional<DishAllergens> &allergens);
    void loadAllergens();
    // The allergen file's lines as this screen's edits leave them.
    QStringList editedAllergenLines() const;
    void saveListAndAllergensAndClose();

    const CourseCategory &m_category;
    AllergenPanel *m_allergenPanel;
    enum class AllergenFileState { Whole, NotRead, CutAtNul };
    AllergenFileState m_allergenFileState = AllergenFileState::Whole;
    OpenedAllergenFile m_allergenFile;
    // Every dish's allergens as the screen has them now, and the dishes whose allergens the
    // user changed: only those lines are written.
    QHash<QString, DishAllergens> m_allergens;
    QSet<QString> m_editedDishes;
    QString m_pickedDish;
    EntryField *m_txtProdotto;
    PriceField *m_txtPrezzo;
    QPushButton *m_btnTrova;
    bool m_loaded = false;
};

} // namespace brisella
