/*
 * Shows and edits the allergens of one dish: the dish's name, a warning when its allergens are not
 * stated, and a grid of checkable keys, one per allergen, plus "none" and "frozen". The state
 * lives in three fields: the dish name, an optional allergen set, where nothing means not stated,
 * and an availability flag. showDish and setUnavailable change those fields and redraw. Each key
 * click builds a new set and passes it to change, which stores it, redraws and emits
 * allergensChanged. refresh derives every key's enabled and checked state from the fields alone,
 * so any click that is refused is undone visually by the next refresh.
 */
#include "screens/pricelists/AllergenPanel.h"

#include "look/Look.h"
#include "look/Scale.h"
#include "screens/widgets/ElidedLabel.h"
#include "screens/widgets/PlainLabel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brisella {

namespace {

// Beyond this many letters a key's words take two lines, so that the two columns of keys
// stay narrow enough to stand beside the list.
constexpr qsizetype kOneLineLetters = 18;
constexpr int kColumns = 2;

// The accessible name gets the words without a line break, since the visible text may have been
// split over two lines.
QPushButton *makeKey(const QString &objectName, const QString &text, const QString &words, QWidget *parent)
{
    auto *key = new QPushButton(text, parent);
    key->setObjectName(objectName);
    key->setCheckable(true);
    key->setAccessibleName(words);
    key->setFont(look::roleFont(look::FontRole::Small));
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    look::setTouchTarget(key);
    return key;
}

} // namespace

// Splits at the space that best balances the two lines. For 20 characters with spaces at 1 and 10,
// a break at 1 leaves a longest line of max(1, 18) = 18, and a break at 10 leaves max(10, 9) = 10,
// so the break goes at 10.
QString AllergenPanel::keyText(int number)
{
    const QString words = QString::number(number) + u' ' + allergenName(number);
    if (words.size() <= kOneLineLetters)
        return words;
    // The break that makes the longer of the two lines shortest.
    qsizetype best = -1;
    qsizetype bestLongest = words.size();
    for (qsizetype at = words.indexOf(u' '); at >= 0; at = words.indexOf(u' ', at + 1)) {
        const qsizetype longest = qMax(at, words.size() - at - 1);
        if (longest < bestLongest) {
            best = at;
            bestLongest = longest;
        }
    }
    if (best < 0)
        return words;
    QString text = words;
    text[best] = u'\n';
    return text;
}

AllergenPanel::AllergenPanel(QWidget *parent)
    : GradientPanel(QStringLiteral("panAllergeni"), Qt::white, Qt::white, parent)
{
    setRadius(look::kCardRadius);
    setBorder(look::panelBorder());

    m_lblPiatto = new ElidedLabel(QStringLiteral("lblPiatto"), kNothingPickedText, this);
    m_lblPiatto->setFont(look::roleFont(look::FontRole::Emphasis));
    m_lblPiatto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    m_lblNonIndicati =
        makeLabel(QStringLiteral("lblNonIndicati"), kNotStatedText, look::roleFont(look::FontRole::Small), this);
    look::setRole(m_lblNonIndicati, look::Role::Warning);
    // Its line stays when it is hidden, so the keys do not move from one dish to the next.
    QSizePolicy keep = m_lblNonIndicati->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_lblNonIndicati->setSizePolicy(keep);

    auto *grid = new QGridLayout;
    look::setDesignSpacing(grid, 3);
    // This is a ceiling division. With an odd count, the second column has one key fewer, and the
    // none and frozen keys go on the row below the last full one.
    const int rows = (kAllergenCount + kColumns - 1) / kColumns;
    for (int number = 1; number <= kAllergenCount; ++number) {
        QPushButton *key = makeKey(QStringLiteral("btnAllergene%1").arg(number, 2, 10, QLatin1Char('0')),
                                   keyText(number), QString::number(number) + u' ' + allergenName(number), this);
        connect(key, &QPushButton::clicked, this, [this, number](bool on) { allergenClicked(number, on); });
        m_allergens.append(key);
        // Down the first column, then the second, as the legend of the menu reads.
        grid->addWidget(key, (number - 1) % rows, (number - 1) / rows);
    }
    m_none = makeKey(QStringLiteral("btnNessunAllergene"), kNoneText, kNoneText, this);
    m_frozen = makeKey(QStringLiteral("btnSurgelato"), kFrozenText, kFrozenText, this);
    grid->addWidget(m_none, rows, 0);
    grid->addWidget(m_frozen, rows, 1);
    connect(m_none, &QPushButton::clicked, this, &AllergenPanel::noneClicked);
    connect(m_frozen, &QPushButton::clicked, this, &AllergenPanel::frozenClicked);

    auto *inside = new QVBoxLayout(this);
    look::setDesignSpacing(inside, 4, QMargins(8, 6, 8, 8));
    inside->addWidget(m_lblPiatto);
    inside->addWidget(m_lblNonIndicati);
    inside->addLayout(grid, 1);

    refresh();
}

QList<QPushButton *> AllergenPanel::keys() const
{
    QList<QPushButton *> all = m_allergens;
    all.append(m_none);
    all.append(m_frozen);
    return all;
}

void AllergenPanel::showDish(const QString &dish, const std::optional<DishAllergens> &allergens)
{
    m_dish = dish;
    // With no dish, any allergens passed in are dropped, so the keys show nothing while nothing is
    // picked.
    m_state = dish.isEmpty() ? std::nullopt : allergens;
    refresh();
}

void AllergenPanel::setUnavailable()
{
    m_available = false;
    refresh();
}

void AllergenPanel::allergenClicked(int number, bool on)
{
    // The first allergen ticked on an unstated dish starts from an empty set.
    DishAllergens allergens = m_state.value_or(DishAllergens{});
    allergens.set(number, on);
    // Taking away the last allergen does not declare the dish free of them all: that is
    // what "Nessun allergene" is for.
    if (!on && allergens.isNone())
        change(std::nullopt);
    else
        change(allergens);
}

void AllergenPanel::noneClicked(bool on)
{
    // Unticking "none" returns the dish to not stated rather than to an empty list.
    if (!on) {
        change(std::nullopt);
        return;
    }
    DishAllergens allergens;
    // Declaring no allergens keeps the frozen mark the dish already had.
    allergens.frozen = m_state && m_state->frozen;
    change(allergens);
}

void AllergenPanel::frozenClicked(bool on)
{
    // Frozen needs a stated set. Without one, refresh returns the key to unticked and nothing is
    // emitted.
    if (!m_state) {
        refresh();
        return;
    }
    DishAllergens allergens = *m_state;
    allergens.frozen = on;
    change(allergens);
}

void AllergenPanel::change(const std::optional<DishAllergens> &allergens)
{
    // The state is stored and redrawn before the signal, so listeners find the keys already
    // matching what they receive.
    m_state = allergens;
    refresh();
    Q_EMIT allergensChanged(m_state);
}

void AllergenPanel::refresh()
{
    const bool picked = !m_dish.isEmpty();
    // Keys are editable only with a dish shown and the panel available.
    const bool editable = picked && m_available;
    for (int number = 1; number <= kAllergenCount; ++number) {
        QPushButton *key = m_allergens.at(number - 1);
        key->setEnabled(editable);
        key->setChecked(m_state && m_state->has(number));
    }
    m_none->setEnabled(editable);
    m_none->setChecked(m_state && m_state->isNone());
    // Frozen opens only once the allergens are stated, whether as a list or as none.
    m_frozen->setEnabled(editable && m_state.has_value());
    m_frozen->setChecked(m_state && m_state->frozen);

    // When unavailable, that text replaces the dish line whatever the dish is.
    if (!m_available)
        m_lblPiatto->setFullText(kUnavailableText);
    else
        m_lblPiatto->setFullText(picked ? QStringLiteral("Allergeni: ") + m_dish : kNothingPickedText);
    // The warning shows only for a picked dish on an available panel whose allergens are still
    // unstated.
    m_lblNonIndicati->setVisible(picked && m_available && !m_state);
}

} // namespace brisella
