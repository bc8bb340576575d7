#pragma once

#include <QString>
#include <QStringList>

namespace brisella {

// The five kinds of box the program shows. Each kind has fixed buttons; callers only
// look at the answer of a confirmation.
enum class MessageKind {
    Warning,      // OK and Cancel: refused operation, missing input
    Information,  // OK and Cancel: success notices, short guidance
    Confirmation, // Yes and No, Yes the default: before printing
    // Yes and No, No the default: before deleting or dropping data, so that an
    // absent-minded Enter loses nothing
    DestructiveConfirmation,
    Plain, // OK, no icon: failed file operations, the password screens
};

enum class MessageAnswer { Ok, Cancel, Yes, No };

// Screens never construct QMessageBox themselves: tests replace this with a scripted fake.
class MessageService
{
public:
    virtual ~MessageService() = default;
    virtual MessageAnswer show(MessageKind kind, const QString &text) = 0;
    // A question whose buttons carry their own words ("Sì", "No", "Annulla"), left to right;
    // answers the index of the button pressed. Escape or the window's close button answer
    // the last one, so the last must be the choice that changes nothing.
    virtual int choose(const QString &text, const QStringList &buttons, int defaultButton) = 0;

    void warning(const QString &text) { show(MessageKind::Warning, text); }
    void information(const QString &text) { show(MessageKind::Information, text); }
    void plain(const QString &text) { show(MessageKind::Plain, text); }
    // Only an explicit No stops the action: closing the box any other way goes on.
    bool confirm(const QString &text) { return show(MessageKind::Confirmation, text) != MessageAnswer::No; }
    bool confirmDestructive(const QString &text)
    {
        return show(MessageKind::DestructiveConfirmation, text) != MessageAnswer::No;
    }
};

} // namespace brisella
