/*
 * Lets the cashier pick the folder where the program keeps its data: it shows the folder in use
 * and how it was chosen, takes a typed, pasted or browsed path, surveys it and saves the choice to
 * the user's configuration. Every typed text goes through typedFolder before anything looks at it.
 * checkFolder surveys an absolute path, writes the verdict under the field, warns when the folder
 * is refused and decides whether Salva is enabled. Salva surveys the folder again before store,
 * while Cartella predefinita stores an empty path, which stands for the default folder. store
 * saves the setting, tells the cashier, and closes the screen only when the save succeeded.
 */
#include "screens/datafolder/DataFolderScreen.h"

#include "core/DataFolder.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/datafolder/FolderDialog.h"
#include "screens/widgets/ElidedLabel.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PlainLabel.h"
#include "services/AppContext.h"

#include <QBoxLayout>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

namespace brisella {

namespace {

// Each source has its own sentence; a value outside the four cases gives an empty string.
QString sourceText(DataFolderSource source)
{
    switch (source) {
    case DataFolderSource::CommandLine:
        return QStringLiteral("Indicata con --folder per questo avvio.");
    case DataFolderSource::Setting:
        return QStringLiteral("Scelta in questa schermata.");
    case DataFolderSource::ProgramFolder:
        return QStringLiteral("La cartella in cui si trova Brisella stesso, come in una copia portatile.");
    case DataFolderSource::UserDataFolder:
        return QStringLiteral("La cartella predefinita, nella cartella personale dell'utente.");
    }
    return {};
}

QString shownPath(const QString &folder)
{
    // cleanPath drops doubled and trailing separators and resolves . and .., so "/srv//dati/" is
    // shown as "/srv/dati", with backslashes on Windows.
    return QDir::toNativeSeparators(QDir::cleanPath(folder));
}

// The folder a typed or pasted text names: blanks and line breaks around it dropped, a file
// manager's file:// address and a leading ~ (the home folder) understood as a shell would.
QString typedFolder(const QString &text)
{
    QString folder = text.trimmed();
    if (folder.startsWith(QLatin1String("file://")))
        folder = QUrl(folder).toLocalFile();
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    // Empty text stays empty, so callers can test isEmpty for "nothing typed"; backslashes are
    // turned into slashes before cleaning so a Windows path is cleaned like any other.
    return folder.isEmpty() ? folder : QDir::cleanPath(QDir::fromNativeSeparators(folder));
}

QPushButton *button(const QString &name, const QString &text, QSize designSize, QWidget *parent)
{
    auto *made = new QPushButton(text, parent);
    made->setObjectName(name);
    made->setFont(look::roleFont(look::FontRole::Emphasis));
    made->setCursor(Qt::PointingHandCursor);
    look::setDesignMinimumSize(made, designSize);
    look::setTouchTarget(made);
    return made;
}

} // namespace

// m_picker is the folder dialog Sfoglia opens. buildNewFolder fills browse, which buildCommands
// needs for the Tab order and which then gets the focus, so the build calls must keep this order.
DataFolderScreen::DataFolderScreen(AppContext &context, QWidget *owner)
    : ModalScreen(QStringLiteral("frmCartellaDati"), QStringLiteral(" Cartella dei dati"), kClientSize, owner),
      m_context(context), m_picker(&FolderDialog::choose)
{
    auto *window = new QVBoxLayout(this);
    look::setDesignSpacing(window, 0, QMargins(16, 14, 16, 14));
    GradientPanel *panel = makeCard(QStringLiteral("panContainer"), this);
    window->addWidget(panel);
    auto *column = new QVBoxLayout(panel);
    look::setDesignSpacing(column, 10, QMargins(18, 14, 20, 16));
    column->addLayout(buildHeading(panel));
    column->addLayout(buildFolderInUse(panel));
    QWidget *browse = nullptr;
    // Stretch 1: the new-folder block, with its verdict label, takes the spare height.
    column->addLayout(buildNewFolder(panel, &browse), 1);
    column->addLayout(buildCommands(panel, browse));
    browse->setFocus();
}

// The folder picture beside the title and what the folder is for.
QLayout *DataFolderScreen::buildHeading(QWidget *panel)
{
    auto *imgCartella = new PaintedPicture(
        QStringLiteral("imgCartella"), QStringLiteral("Cartella dei dati"),
        [](QPainter &painter, const QRectF &area) { art::paintEmoji(painter, area, QStringLiteral("\U0001F4C2")); },
        panel);
    imgCartella->setDesignSize(QSizeF(60, 60));
    imgCartella->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *lblTitolo = makeLabel(QStringLiteral("lblTitolo"), QStringLiteral("Cartella dei dati"),
                                look::roleFont(look::FontRole::Heading), panel);
    look::setRole(lblTitolo, look::Role::Title);
    auto *lblSpiegazione =
        makeLabel(QStringLiteral("lblSpiegazione"),
                  QStringLiteral("Qui Brisella tiene listini, elenco dei tavoli, comande in archivio, "
                                 "impostazioni e password. Più casse possono usare la stessa "
                                 "cartella condivisa in rete. Per una copia di sicurezza, chiudere "
                                 "Brisella e copiare tutta la cartella su una chiavetta USB o un "
                                 "disco esterno."),
                  look::roleFont(look::FontRole::Body), panel);
    lblSpiegazione->setWordWrap(true);
    auto *head = new QHBoxLayout;
    look::setDesignSpacing(head, 14);
    head->addWidget(imgCartella, 0, Qt::AlignTop);
    auto *words = new QVBoxLayout;
    look::setDesignSpacing(words, 2);
    words->addWidget(lblTitolo);
    words->addWidget(lblSpiegazione);
    head->addLayout(words, 1);
    return head;
}

// The folder in use and why.
QLayout *DataFolderScreen::buildFolderInUse(QWidget *panel)
{
    auto *inUse = new QVBoxLayout;
    look::setDesignSpacing(inUse, 2);
    inUse->addWidget(makeLabel(QStringLiteral("lblInUso"), QStringLiteral("Cartella in uso:"),
                               look::roleFont(look::FontRole::Emphasis), panel));
    // Shows the path as it stood when the screen opened; a saved choice closes the screen, so the
    // label is never refreshed.
    m_lblCartellaInUso = new ElidedLabel(QStringLiteral("lblCartellaInUso"), shownPath(m_context.programFolder), panel);
    m_lblCartellaInUso->setFont(look::roleFont(look::FontRole::Body));
    inUse->addWidget(m_lblCartellaInUso);
    // Tells whether the folder came from --folder, this screen, the program's own folder or the
    // user's default folder.
    auto *lblOrigine = makeLabel(QStringLiteral("lblOrigine"), sourceText(m_context.programFolderSource),
                                 look::roleFont(look::FontRole::Body), panel);
    lblOrigine->setWordWrap(true);
    inUse->addWidget(lblOrigine);
    return inUse;
}

// The new folder and what it holds; browse is its Sfoglia command.
QLayout *DataFolderScreen::buildNewFolder(QWidget *panel, QWidget **browse)
{
    auto *newFolder = new QVBoxLayout;
    look::setDesignSpacing(newFolder, 4);
    newFolder->addWidget(makeLabel(QStringLiteral("lblNuova"), QStringLiteral("Nuova cartella:"),
                                   look::roleFont(look::FontRole::Emphasis), panel));
    m_txtCartella = new QLineEdit(panel);
    m_txtCartella->setObjectName(QStringLiteral("txtCartella"));
    m_txtCartella->setAccessibleName(QStringLiteral("Nuova cartella"));
    m_txtCartella->setPlaceholderText(QStringLiteral("Scrivere o incollare il percorso, o premere Sfoglia..."));
    m_txtCartella->setFont(look::roleFont(look::FontRole::Body));
    look::setDesignMinimumSize(m_txtCartella, QSize(-1, look::kFieldHeight));
    auto *cmdSfoglia = button(QStringLiteral("cmdSfoglia"), QStringLiteral("Sfoglia..."),
                              QSize(124, look::kSmallCommandHeight), panel);
    auto *pick = new QHBoxLayout;
    look::setDesignSpacing(pick, 10);
    pick->addWidget(m_txtCartella, 1);
    pick->addWidget(cmdSfoglia);
    newFolder->addLayout(pick);
    m_lblEsito = makeLabel(QStringLiteral("lblEsito"), QString(), look::roleFont(look::FontRole::Body), panel);
    m_lblEsito->setWordWrap(true);
    m_lblEsito->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for the few lines that tell what a picked folder holds.
    look::setDesignMinimumSize(m_lblEsito, QSize(-1, 46));
    // Stretch 1 inside the block, so the verdict, not the field, grows.
    newFolder->addWidget(m_lblEsito, 1);
    // textEdited fires only on the cashier's own edits, not on setText, so filling the field after
    // Sfoglia does not clear the verdict just written.
    connect(m_txtCartella, &QLineEdit::textEdited, this, &DataFolderScreen::txtCartellaChange);
    connect(m_txtCartella, &QLineEdit::returnPressed, this, &DataFolderScreen::txtCartellaEnter);
    connect(cmdSfoglia, &QPushButton::clicked, this, &DataFolderScreen::cmdSfogliaClick);
    setTabOrder(m_txtCartella, cmdSfoglia);
    *browse = cmdSfoglia;
    return newFolder;
}

// The commands, after browse in the Tab order.
QLayout *DataFolderScreen::buildCommands(QWidget *panel, QWidget *browse)
{
    auto *cmdPredefinita = button(QStringLiteral("cmdPredefinita"), QStringLiteral("Cartella predefinita"),
                                  QSize(200, look::kLargeCommandHeight), panel);
    m_cmdSalva =
        button(QStringLiteral("cmdSalva"), QStringLiteral("Salva"), QSize(120, look::kLargeCommandHeight), panel);
    // Stays disabled until there is something to save.
    m_cmdSalva->setEnabled(false);
    auto *btnChiudi =
        button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QSize(120, look::kLargeCommandHeight), panel);
    auto *commands = new QHBoxLayout;
    look::setDesignSpacing(commands, look::kGap);
    commands->addWidget(cmdPredefinita);
    commands->addStretch(1);
    commands->addWidget(m_cmdSalva);
    commands->addWidget(btnChiudi);
    connect(m_cmdSalva, &QPushButton::clicked, this, &DataFolderScreen::cmdSalvaClick);
    connect(cmdPredefinita, &QPushButton::clicked, this, &DataFolderScreen::cmdPredefinitaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &DataFolderScreen::btnChiudiClick);
    // Tab goes field, Sfoglia, Salva, Chiudi, Cartella predefinita and back.
    setTabOrder(browse, m_cmdSalva);
    setTabOrder(m_cmdSalva, btnChiudi);
    setTabOrder(btnChiudi, cmdPredefinita);
    return commands;
}

void DataFolderScreen::txtCartellaChange()
{
    // What was said of the folder before holds no longer; "Salva" looks at the new one.
    m_lblEsito->clear();
    // Salva is enabled for any non-blank text without a survey; cmdSalvaClick surveys before
    // saving.
    m_cmdSalva->setEnabled(!typedFolder(m_txtCartella->text()).isEmpty());
}

void DataFolderScreen::txtCartellaEnter()
{
    const QString folder = typedFolder(m_txtCartella->text());
    // Enter surveys the folder at once; blank text leaves Salva as the last edit set it.
    if (!folder.isEmpty())
        m_cmdSalva->setEnabled(checkFolder(folder));
}

void DataFolderScreen::cmdSfogliaClick()
{
    const QString typed = typedFolder(m_txtCartella->text());
    // The dialog opens on the typed folder only when it is absolute; an empty or relative text
    // opens it on the folder in use.
    const QString start = QDir::isAbsolutePath(typed) ? typed : m_context.programFolder;
    const QString picked = m_picker(this, start);
    // An empty result means the dialog was cancelled: field, verdict and Salva stay as they were.
    if (picked.isEmpty())
        return;
    m_txtCartella->setText(shownPath(picked));
    // The picked path is only cleaned, not passed through typedFolder, since it is already a local
    // absolute path.
    m_cmdSalva->setEnabled(checkFolder(QDir::cleanPath(picked)));
}

void DataFolderScreen::cmdSalvaClick()
{
    const QString folder = typedFolder(m_txtCartella->text());
    // The folder may have changed since it was looked at (a share gone, permissions).
    if (folder.isEmpty() || !checkFolder(folder)) {
        m_cmdSalva->setEnabled(false);
        return;
    }
    store(folder);
}

void DataFolderScreen::cmdPredefinitaClick()
{
    // An empty path stores the choice of the default folder, with its own message.
    store(QString());
}

void DataFolderScreen::btnChiudiClick()
{
    close();
}

bool DataFolderScreen::checkFolder(const QString &folder)
{
    // A relative path would name a folder under wherever the program happened to start.
    const bool absolute = QDir::isAbsolutePath(folder);
    // A relative path is not surveyed: the survey is left default-built, and usable below fails on
    // absolute alone.
    const DataFolderSurvey survey = absolute ? surveyDataFolder(folder) : DataFolderSurvey();
    const QString text = absolute ? dataFolderSurveyText(survey)
                                  : QStringLiteral("Indicare il percorso completo della cartella, che comincia con /.");
    m_lblEsito->setText(text);
    const bool usable = absolute && survey.verdict == DataFolderSurvey::Verdict::Usable;
    // The verdict label is styled as a warning for any refusal, including a relative path.
    look::setRole(m_lblEsito, usable ? look::Role::Records : look::Role::Warning);
    // Each refusal also pops a warning, so Enter, Sfoglia and Salva on a bad folder all show the
    // message box besides the label.
    if (!usable)
        m_context.messages.warning(
            QStringLiteral("La cartella %1 non può essere la cartella dei dati.\n\n%2").arg(shownPath(folder), text));
    return usable;
}

void DataFolderScreen::store(const QString &folder)
{
    // An empty failure text means the setting was written.
    const QString failure = saveDataFolderSetting(m_context.userConfigFolder, folder);
    if (!failure.isEmpty()) {
        m_context.messages.plain(QStringLiteral("Impossibile salvare la scelta della cartella dei dati: ") + failure);
        // On failure the screen stays open, so the cashier can try again or close.
        return;
    }
    QString told = folder.isEmpty() ? kDefaultDataFolderSavedMessage.toString() : kDataFolderSavedMessage.toString();
    // A folder given with --folder overrides the stored setting, so the cashier is told the new
    // choice will not apply to such a start.
    if (m_context.programFolderSource == DataFolderSource::CommandLine)
        told += QStringLiteral("\nUn avvio con --folder userà invece la cartella indicata.");
    m_context.messages.information(told);
    // Closed only after a successful save and its message.
    close();
}

} // namespace brisella
