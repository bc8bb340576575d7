#pragma once

#include "core/CourseCategory.h"
#include "screens/frame/ModalScreen.h"

#include <optional>

class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace brisella {

struct AllergenFileRead;
struct AppContext;
class SortedListBox;

// frmImporta<Cat>: picks one course of one category's price list, sets its quantity with
// the minus and plus pictures, and returns the order line of that course to its opener,
// which adds it to the order. One opening gives at most one line. The twelve categories
// share this one screen; the category gives its name, caption, file and pictures. Every
// opening reads the price list afresh, and its allergen file: each course shows its allergen
// numbers beside it, and the picked one its allergens by name.
//
// Keyboard: the arrow keys (and typing a name's first letters) pick like a click, "+" and
// "-" work the quantity, Enter or a double click imports the picked course, Escape closes.
class CourseImportScreen : public ModalScreen
{
    Q_OBJECT
public:
    inline static const QString kNoCourseMessage =
        QStringLiteral("Attenzione: non è stato selezionato alcun prodotto da aggiungere alla comanda.");
    // An order line keeps four characters for the quantity: a fifth digit would be cut off
    // the line while the amount still counted it, so the quantity stops here, and says so.
    static constexpr qint64 kMaxQuantity = 9999;
    inline static const QString kQuantityLimitMessage =
        QStringLiteral("Attenzione: la quantità massima per una voce della comanda è 9999.");
    inline static const QString kQuantityLimitHint = QStringLiteral("Quantità massima: 9999");

    // A price list edited by hand may hold a price that is no amount of euro ("3.50"): the
    // course is refused, naming it, rather than put on the bill with an amount that no total
    // can read.
    static QString priceNotMoneyMessage(const QString &course, const QString &price);
    // The amount of a line must fit its field in plain digits, or the line would carry
    // another amount than the one shown here.
    static QString amountTooLargeMessage(const QString &course, const QString &amount);
    // One portion whose price alone is beyond what a line may carry.
    static QString priceTooLargeMessage(const QString &course, const QString &price);
    // A price with a fifth decimal is imported rounded to four, and the cashier is told.
    static QString amountRoundedMessage(const QString &course, const QString &price, const QString &amount);

    CourseImportScreen(AppContext &context, const CourseCategory &category, QWidget *owner);

    // Opens the category's screen modally over `owner` and returns the order line imported
    // there, or nothing when the screen was left without importing.
    static std::optional<QString> pickLine(AppContext &context, const CourseCategory &category, QWidget *owner);

    // The order line "Importa dati" accepted; nothing before that, or after leaving without it.
    std::optional<QString> pickedLine() const { return m_pickedLine; }

    // The words of the heading picture: IMPORTAZIONE and the category's own words.
    static QString headingWords(const CourseCategory &category);

    void done(int result) override;

public Q_SLOTS:
    void lstRecordsClick();
    void btnMinusClick();
    void btnPlusClick();
    void btnImportaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFields(QWidget *panel, QVBoxLayout *body);
    void pickSelectedEntry();
    void updateAmount();
    // Each course's allergen numbers beside it, its allergens' names for the pick.
    void showAllergens(const AllergenFileRead &allergens);
    void showLongPricesWhole();
    bool handleListKey(const QKeyEvent *event);
    void listClickedAt(QPoint position);

    AppContext &m_context;
    const CourseCategory m_category;
    std::optional<QString> m_pickedLine;
    SortedListBox *m_lstRecords = nullptr;
    QLineEdit *m_txtQuant = nullptr;
    QLineEdit *m_txtNome = nullptr;
    QLineEdit *m_txtPrezzoUni = nullptr;
    QLineEdit *m_txtPrezzoTot = nullptr;
    QLabel *m_lblAllergeni = nullptr;
};

} // namespace brisella
