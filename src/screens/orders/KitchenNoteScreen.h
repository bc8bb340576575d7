#pragma once

#include "screens/frame/ModalScreen.h"

#include <optional>

class QLineEdit;
class QListWidget;

namespace brisella {

struct AppContext;

// frmNotaCucina: the note for the kitchen to write under a dish of the order. It offers the
// quick notes of the kitchen notes list and an "Allergia: …" note for each
// of the fourteen allergens (a tap puts one in the field, a double tap takes it
// at once) and a field for a note of the cashier's own words. "OK" refuses what no order
// line can hold, saying why; "Annulla" and Escape leave without a note.
class KitchenNoteScreen : public ModalScreen
{
    Q_OBJECT
public:
    KitchenNoteScreen(AppContext &context, QWidget *owner);

    // Opens the screen modally over `owner` and returns the note accepted there, trimmed,
    // or nothing when the screen was left without one.
    static std::optional<QString> pickNote(AppContext &context, QWidget *owner);

    std::optional<QString> pickedNote() const { return m_pickedNote; }

public Q_SLOTS:
    void btnOkClick();
    void btnAnnullaClick();

protected:
    void escapePressed() override { btnAnnullaClick(); }

private:
    AppContext &m_context;
    QListWidget *m_lstVarianti = nullptr;
    QLineEdit *m_txtNota = nullptr;
    std::optional<QString> m_pickedNote;
};

} // namespace brisella
