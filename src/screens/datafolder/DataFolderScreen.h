#pragma once

#include "screens/frame/ModalScreen.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class QLayout;

namespace brisella {

struct AppContext;
class ElidedLabel;

// frmCartellaDati: which folder the data files are in, and the choice of another one for the
// next start (a folder shared over the network by several tills, say). A chosen folder is
// looked at before it is kept: it must take new files, and the screen says what it already
// holds. The choice lives in the user's own settings; "--folder" still wins for one run.
class DataFolderScreen : public ModalScreen
{
    Q_OBJECT
public:
    static constexpr QSize kClientSize{600, 430};

    // Asks the user for a folder, starting at the given one; empty when the user gives none.
    using FolderPicker = std::function<QString(QWidget *parent, const QString &start)>;

    DataFolderScreen(AppContext &context, QWidget *owner);

    // The desktop's folder dialog unless a test answers in its place.
    void setFolderPicker(FolderPicker picker) { m_picker = std::move(picker); }

public Q_SLOTS:
    // A folder may be typed or pasted as well as picked; Enter, or "Salva", looks at it as
    // at a picked one.
    void txtCartellaChange();
    void txtCartellaEnter();
    void cmdSfogliaClick();
    void cmdSalvaClick();
    void cmdPredefinitaClick();
    void btnChiudiClick();

protected:
    void escapePressed() override { btnChiudiClick(); }

private:
    QLayout *buildHeading(QWidget *panel);
    QLayout *buildFolderInUse(QWidget *panel);
    QLayout *buildNewFolder(QWidget *panel, QWidget **browse);
    QLayout *buildCommands(QWidget *panel, QWidget *browse);
    // Looks at the folder and shows what it holds; false, after saying why, when it cannot be
    // the data folder.
    bool checkFolder(const QString &folder);
    void store(const QString &folder);

    AppContext &m_context;
    FolderPicker m_picker;
    ElidedLabel *m_lblCartellaInUso;
    QLineEdit *m_txtCartella;
    QLabel *m_lblEsito;
    QPushButton *m_cmdSalva;
};

} // namespace brisella
