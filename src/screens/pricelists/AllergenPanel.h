#pragma once

#include "core/Allergens.h"
#include "screens/widgets/GradientPanel.h"

#include <QList>

#include <optional>

class QLabel;
class QPushButton;

namespace brisella {

class ElidedLabel;

// panAllergeni: the allergens of the dish picked on a price-list screen, as keys a finger
// toggles: the fourteen with their number and name, "Nessun allergene" for a dish declared
// free of all of them, and "Surgelato". A dish nobody has looked at yet shows "Allergeni non
// indicati", which is never the same as none: only "Nessun allergene" declares none, and
// taking away a dish's last allergen makes it "non indicati" again. The frozen mark belongs
// to a declaration, so it waits until the allergens are stated.
class AllergenPanel : public GradientPanel
{
    Q_OBJECT
public:
    inline static const QString kNothingPickedText = QStringLiteral("Allergeni: selezionare una voce");
    inline static const QString kNotStatedText = QStringLiteral("Allergeni non indicati");
    inline static const QString kNoneText = QStringLiteral("Nessun allergene");
    inline static const QString kFrozenText = QStringLiteral("Surgelato");
    inline static const QString kUnavailableText = QStringLiteral("File degli allergeni non leggibile");

    explicit AllergenPanel(QWidget *parent);

    // The dish to show, by its name; an empty name shows none and every key is disabled.
    void showDish(const QString &dish, const std::optional<DishAllergens> &allergens);
    // The allergen file could not be read: nothing may be changed, whatever is picked.
    void setUnavailable();

    // The keys in their order for Tab: the fourteen, then "Nessun allergene", "Surgelato".
    QList<QPushButton *> keys() const;

    // The words a key shows: "7 latte", the longest names on two lines.
    static QString keyText(int number);

Q_SIGNALS:
    // The user changed the shown dish's allergens; nothing: "non indicati".
    void allergensChanged(const std::optional<DishAllergens> &allergens);

private:
    void allergenClicked(int number, bool on);
    void noneClicked(bool on);
    void frozenClicked(bool on);
    void change(const std::optional<DishAllergens> &allergens);
    void refresh();

    ElidedLabel *m_lblPiatto;
    QLabel *m_lblNonIndicati;
    QList<QPushButton *> m_allergens;
    QPushButton *m_none;
    QPushButton *m_frozen;
    QString m_dish;
    std::optional<DishAllergens> m_state;
    bool m_available = true;
};

} // namespace brisella
