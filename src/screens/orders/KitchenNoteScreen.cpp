/*
 * Builds the modal dialog where the cashier picks or writes a note for the kitchen. Tapping a
 * quick note in the list copies its text into the field. A double tap on a list row, Enter in the
 * field or OK all run the same check. A note that passes is stored trimmed and the dialog is
 * accepted, while Annulla and Escape clear the stored note and reject. pickNote wraps
 * construction, the blocking exec and the read of the result, so pickedNote only means something
 * once exec has returned.
 */
#include "screens/orders/KitchenNoteScreen.h"

#include "core/AllergyCheck.h"
#include "core/KitchenNotes.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/frame/WorkScreenParts.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/TouchRows.h"
#include "services/AppContext.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace brisella {

namespace {

// These words serve as both the painted title and the accessible name of their control, so the
// screen and a screen reader say the same thing.
const QString kListTitle = QStringLiteral("Note rapide");
const QString kFieldTitle = QStringLiteral("Nota per la cucina");
// Passed to ModalScreen as the dialog's client size.
constexpr QSize kClientSize(560, 470);
constexpr QSize kButtonSize(150, 44);
constexpr int kFieldHeight = 38;
// The same margin on all four sides puts the card at an equal distance from every edge of the
// dialog.
constexpr int kWindowMargin = 14;

// The lambda captures words by value because the picture repaints with it long after this function
// has returned. Both the paint and titleSize use the same size 15, so the room the layout reserves
// fits the text that is drawn.
PaintedPicture *addTitle(QWidget *panel, const QString &objectName, const QString &words)
{
    auto *title = new PaintedPicture(
        objectName, words,
        [words](QPainter &painter, const QRectF &area) {
            art::paintTitle(painter, area, words, 15, look::deepBlue(), Qt::AlignLeft | Qt::AlignBottom);
        },
        panel);
    title->setDesignSize(art::titleSize(words, 15));
    return title;
}

} // namespace

KitchenNoteScreen::KitchenNoteScreen(AppContext &context, QWidget *owner)
    : ModalScreen(QStringLiteral("frmNotaCucina"), QStringLiteral(" Nota per la cucina"), kClientSize, owner),
      m_context(context)
{
    auto *panel = makeCard(QStringLiteral("panContainer"), this, look::kCardRadius);
    auto *window = new QVBoxLayout(this);
    look::setDesignSpacing(window, 0, QMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin));
    window->addWidget(panel);

    m_lstVarianti = new QListWidget(panel);
    m_lstVarianti->setObjectName(QStringLiteral("lstVarianti"));
    m_lstVarianti->setAccessibleName(kListTitle);
    m_lstVarianti->setFont(look::roleFont(look::FontRole::Work));
    // With single selection there is only ever one current row, so currentTextChanged always
    // carries exactly one note into the field.
    m_lstVarianti->setSelectionMode(QAbstractItemView::SingleSelection);
    // A customer's allergy is told in the same words at every till, so the kitchen reads it
    // at a glance and the order screen can check it against the dish.
    m_lstVarianti->addItems(quickNotesWithAllergies(readQuickKitchenNotes(m_context.programFolder)));
    makeRowsTouchFriendly(m_lstVarianti);

    m_txtNota = new QLineEdit(panel);
    m_txtNota->setObjectName(QStringLiteral("txtNota"));
    m_txtNota->setAccessibleName(kFieldTitle);
    m_txtNota->setFont(look::roleFont(look::FontRole::OrderField));
    // QLineEdit cuts both typed and programmatically set text at this length, so a quick note
    // longer than the cap arrives in the field already shortened.
    m_txtNota->setMaxLength(static_cast<int>(kKitchenNoteMaxLength));
    // A width of -1 leaves the width to the layout and fixes only the least height.
    look::setDesignMinimumSize(m_txtNota, QSize(-1, kFieldHeight));

    // A quick note is a start the cashier may still change; a double tap takes it as it is.
    connect(m_lstVarianti, &QListWidget::currentTextChanged, m_txtNota, &QLineEdit::setText);
    // The first tap of a double tap has already put the row's text in the field through
    // currentTextChanged, so btnOkClick reads the note from the field as it does for every other
    // way in.
    connect(m_lstVarianti, &QListWidget::itemActivated, this, &KitchenNoteScreen::btnOkClick);
    connect(m_txtNota, &QLineEdit::returnPressed, this, &KitchenNoteScreen::btnOkClick);

    QPushButton *btnOk = addCommandButton(panel, QStringLiteral("btnOk"), QStringLiteral("OK"), kButtonSize);
    QPushButton *btnAnnulla =
        addCommandButton(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), kButtonSize);
    connect(btnOk, &QPushButton::clicked, this, &KitchenNoteScreen::btnOkClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &KitchenNoteScreen::btnAnnullaClick);
    auto *buttons = new QHBoxLayout;
    look::setDesignSpacing(buttons, look::kPanelPadding);
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnAnnulla);

    auto *column = new QVBoxLayout(panel);
    look::setDesignSpacing(
        column, look::kGap,
        QMargins(look::kPanelPadding, look::kPanelPadding, look::kPanelPadding, look::kPanelPadding));
    column->addWidget(addTitle(panel, QStringLiteral("titVarianti"), kListTitle));
    column->addWidget(m_lstVarianti, 1);
    column->addWidget(addTitle(panel, QStringLiteral("titNota"), kFieldTitle));
    column->addWidget(m_txtNota);
    column->addLayout(buttons);

    // Tab moves from the list to the field, then to OK, then to Annulla.
    setTabOrder(m_lstVarianti, m_txtNota);
    setTabOrder(m_txtNota, btnOk);
    setTabOrder(btnOk, btnAnnulla);
    // Focus starts in the field so the cashier can type at once without tapping it first.
    m_txtNota->setFocus();
}

// The screen lives on the stack and exec blocks until it closes. m_pickedNote is set only by an
// accepted OK, so any other way out returns an empty optional.
std::optional<QString> KitchenNoteScreen::pickNote(AppContext &context, QWidget *owner)
{
    KitchenNoteScreen screen(context, owner);
    screen.exec();
    return screen.pickedNote();
}

void KitchenNoteScreen::btnOkClick()
{
    const QString note = m_txtNota->text();
    // The untrimmed text is checked and only trimmed after it passes. A non-empty problem keeps
    // the dialog open with the focus back in the field, so the cashier can correct the note.
    const QString problem = kitchenNoteProblem(note);
    if (!problem.isEmpty()) {
        m_context.messages.warning(problem);
        m_txtNota->setFocus();
        return;
    }
    m_pickedNote = note.trimmed();
    accept();
}

void KitchenNoteScreen::btnAnnullaClick()
{
    // Resetting means the caller of pickedNote gets nothing after Annulla or Escape.
    m_pickedNote.reset();
    reject();
}

} // namespace brisella
