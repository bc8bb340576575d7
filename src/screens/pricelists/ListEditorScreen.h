#pragma once

#include "core/ListFile.h"
#include "screens/frame/ModalScreen.h"

#include <QStringList>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace brisella {

struct AppContext;
class SortedListView;

// What the price-list and table-list screens share: a fixed screen (862 x 560 design pixels unless the
// design says otherwise) with a header
// picture and two lines of instructions, an entry row that each screen fills in, the sorted
// working list, and four commands under it: remove the selected entry, print, close
// without saving and save and close. The list file is read when the screen is shown and
// written only by "Salva e chiudi"; until then every change lives in the list alone.
class ListEditorScreen : public ModalScreen
{
    Q_OBJECT
public:
    inline static const QString kNothingSelectedMessage = QStringLiteral(
        "Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di premere il pulsante di "
        "cancellazione.");

    // What tells one list screen from another.
    struct Picture
    {
        QString emoji;
        QColor tint;
    };
    struct Design
    {
        QString objectName;
        QString caption;
        QString headerName;  // imgLogo, imgIntestazione
        QString headerWords; // drawn large between the two pictures; the accessible name
        Picture headerLeft;
        Picture headerRight;
        QString instructionsName; // icoIstruzioni, imgIstruzioni
        QStringList instructions; // two lines
        QString removeHint;       // lblRigo03, crimson, under the list
        QString printCaption;     // "Stampa listino", "Stampa elenco"
        // How a save merges with another till's changes, and how the messages name the list
        // ("il listino", "l'elenco dei tavoli").
        ListKind kind = ListKind::Entries;
        QString listWords;
        // The screen's size in design pixels.
        QSize screenSize = QSize(862, 560);
    };

    SortedListView *list() const { return m_lstRecords; }

    // A list file that is there but could not be read whole is never taken for a shorter
    // list: the user is told on opening, and the file is not replaced by what was read.
    static QString unreadableFileMessage(const QString &fileName);
    static QString tooBigFileMessage(const QString &fileName);
    static QString damagedFileMessage(const QString &fileName);
    static QString fileKeptMessage(const QString &fileName);
    static QString dropDamagedLinesQuestion(const QString &fileName);
    // Said after a save that found the file changed by another till and merged into it.
    static QString mergedMessage(const QString &listWords);
    static QString recreatedMessage(const QString &fileName);
    static QString changedUnreadableMessage(const QString &fileName);
    // A dish this till and the other changed each their own way: true keeps this till's.
    static QString conflictQuestion(const ListConflict &conflict);

public Q_SLOTS:
    void btnEliminaClick();
    void btnAnnullaClick();

protected:
    ListEditorScreen(AppContext &context, const Design &design, QWidget *owner);

    // The white panel that holds the entry row, the list and the commands.
    QWidget *panel() const { return m_panel; }
    // The entry row above the list, which each screen fills with its fields and the command
    // that adds them to the list.
    QHBoxLayout *entryRow() const { return m_entryRow; }
    // A field with its caption above it, in the entry row.
    void addEntryField(QLabel *caption, QWidget *field, int stretch);
    // A command of the panel, at least the given width in design pixels.
    QPushButton *addCommand(const QString &objectName, const QString &text, int designWidth);
    // A panel beside the white one, as tall as it (the price lists' allergens).
    void addSidePanel(QWidget *side);
    QPushButton *stampa() const { return m_btnStampa; }
    QPushButton *chiudi() const { return m_btnChiudi; }

    // FormShow: the list file read afresh; a missing file is an empty list. A file that is
    // there but cannot be read (or is too big) opens as an empty list, one cut short by a
    // NUL with the lines before it; either is said at once.
    void loadList(const QString &path);
    // btnChiudiClick: replaces the file with the list and closes; if another till changed,
    // created or removed the file since it was read, the screen's own additions and removals
    // are merged into what the file holds now (a dish changed differently on both is asked)
    // and the merge is said. When the file cannot be
    // written the previous one stays whole, the message is shown and the screen stays open
    // with its list as it was. A file that could not be read on opening is never replaced;
    // one cut short by a NUL is replaced only when the user agrees to lose its lost lines.
    void saveListAndClose(const QString &path, const QString &failureMessage);
    // The steps of that save, for a screen that saves another file with the list: whether
    // the list may be written at all (a file not read on opening never is, and the user is
    // told; one cut short by a NUL only when the user agrees), the questions of the merge,
    // and what the save did, said to the user: true when the screen may close.
    bool mayReplaceList(const QString &fileName);
    ListSaveQuestions listSaveQuestions(const QString &fileName);
    bool tellListSave(ListSaveStatus status, const QString &fileName, const QString &failureMessage);
    const ListFileVersion &openedVersion() const { return m_openedVersion; }
    const QStringList &openedEntries() const { return m_openedEntries; }
    const QString &listWords() const { return m_listWords; }
    // Before saving: entries read from a UTF-8 or UTF-16 file may hold characters that the
    // Windows-1252 file cannot (an emoji, Greek); the user is asked before they become "?".
    // False when the user answers No.
    bool acceptLosingCharacters();
    static QString lostCharactersQuestion(QStringView characters);

    // FormClose: the list is emptied whichever way the screen closes.
    void done(int result) override;
    // The window manager's close (its button, Alt+F4) is ignored as Escape is: it would drop
    // every unsaved change without a word. The screen is left through its two buttons.
    void closeEvent(QCloseEvent *event) override;
    // A command that has the focus runs on Enter as on the space bar.
    bool eventFilter(QObject *watched, QEvent *event) override;

    AppContext &m_context;

private:
    QWidget *m_panel;
    QHBoxLayout *m_entryRow;
    QHBoxLayout *m_body;
    SortedListView *m_lstRecords;
    QPushButton *m_btnStampa;
    QPushButton *m_btnChiudi;
    enum class FileState { Whole, NotRead, CutAtNul };
    FileState m_fileState = FileState::Whole;
    ListKind m_kind;
    QString m_listWords;
    // The file as this screen read it, for the merge with another till's save.
    ListFileVersion m_openedVersion;
    QStringList m_openedEntries;
};

} // namespace brisella
