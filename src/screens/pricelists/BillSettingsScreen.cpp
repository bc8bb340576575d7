/*
 * Builds the bill settings form and keeps it in step with the settings file. The form holds the
 * heading lines, cover charge, service percent, closing line and a group of rounding-unit keys. On
 * first show, load reads the file, fills the fields and keeps a trimmed snapshot of what they
 * show; hasChanges compares the fields against that snapshot. "Salva e chiudi" runs typedSettings,
 * which stops at the first field at fault, warns about it and focuses it; only then is the file
 * written. "Chiudi" and Escape go through mayClose, which asks before changes are lost.
 */
#include "screens/pricelists/BillSettingsScreen.h"

#include "core/TextHelpers.h"
#include "look/Look.h"
#include "look/Scale.h"
#include "screens/art/Artwork.h"
#include "screens/pricelists/SettingsFields.h"
#include "screens/widgets/EntryField.h"
#include "screens/widgets/GradientPanel.h"
#include "screens/widgets/HighlightFrame.h"
#include "screens/widgets/PaintedPicture.h"
#include "screens/widgets/PlainLabel.h"
#include "services/AppContext.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brisella {

namespace {

// Passed to ModalScreen as the window size; its width, less a margin on each side, also bounds the
// header picture.
constexpr QSize kScreenSize(820, 540);
// In design pixels.
constexpr qreal kHeaderHeight = 70;
// Design-pixel minimum width of the cover and service fields, which hold short numbers only.
constexpr int kAmountWidth = 130;
// What each heading line is for, as its field suggests.
const QStringList kHeadingHints{QStringLiteral("Nome del locale"), QStringLiteral("Indirizzo"),
                                QStringLiteral("Telefono"), QStringLiteral("Partita IVA")};
// Wide enough for "9999,99" and "12,25", the longest the rules allow.
constexpr int kAmountMaxLength = 10;

// Makes one of the screen's command buttons, with a design-pixel minimum size and a touch target.
QPushButton *command(QWidget *parent, const QString &objectName, const QString &text, int designWidth)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    look::setDesignMinimumSize(button, QSize(designWidth, look::kSmallCommandHeight));
    look::setTouchTarget(button);
    return button;
}

// Pads the cents to three digits so the names line up: 5 gives "optArrotondamento005", 100 gives
// "optArrotondamento100".
QString unitObjectName(qint64 cents)
{
    return QStringLiteral("optArrotondamento%1").arg(cents, 3, 10, QLatin1Char('0'));
}

} // namespace

// Lays out the header, instructions and one card with the form and commands. Nothing is read here:
// the fields are filled by load on first show.
BillSettingsScreen::BillSettingsScreen(AppContext &context, QWidget *owner)
    : ModalScreen(QStringLiteral("frmImpostazioniConto"), QStringLiteral(" Impostazioni del conto"), kScreenSize,
                  owner),
      m_context(context)
{
    const QString headerWords = QStringLiteral("IMPOSTAZIONI DEL CONTO");
    auto *imgIntestazione = new PaintedPicture(
        QStringLiteral("imgIntestazione"), headerWords,
        [headerWords](QPainter &p, const QRectF &r) {
            art::paintListHeader(p, r, headerWords, QStringLiteral("\U0001F9FE"), look::tanTint(),
                                 QStringLiteral("\U0001F935"), look::paleBlue());
        },
        this);
    // The header spans the screen width between the two margins, at a design height of 70.
    imgIntestazione->setDesignSize(
        art::listHeaderSize(headerWords, kScreenSize.width() - 2 * look::kScreenMargin, kHeaderHeight));
    imgIntestazione->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    const QString instructions =
        QStringLiteral("Qui si imposta ciò che compare sul conto del cliente: l'intestazione, il coperto a persona, "
                       "il servizio e la riga di chiusura.\nIl coperto si addebita con il campo Coperti della comanda "
                       "solo se è indicato anche nel menu esposto ai clienti.");
    // The picture is handed the text with its line break turned into a space, while the painter
    // draws the text with the break kept.
    auto *imgIstruzioni = new PaintedPicture(
        QStringLiteral("imgIstruzioni"), QString(instructions).replace(u'\n', u' '),
        [instructions](QPainter &p, const QRectF &r) {
            art::paintInstructions(p, r, instructions, art::listInstructionStyle());
        },
        this);
    imgIstruzioni->setDesignSize(art::instructionsSize(instructions, art::listInstructionStyle()));
    imgIstruzioni->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    GradientPanel *panel = makeCard(QStringLiteral("panImpostazioni"), this, look::kCardRadius);
    auto *form = new QGridLayout;
    look::setDesignSpacing(form, look::kGap);

    // The heading: four lines, each with what it is usually for.
    form->addWidget(
        settingsCaption(panel, QStringLiteral("lblIntestazione"), QStringLiteral("Intestazione del conto:")), 0, 0, 1,
        4);
    // kHeadingHints has four entries and is indexed by i, so kMaxBillHeadingLines must not exceed
    // four.
    for (qsizetype i = 0; i < kMaxBillHeadingLines; ++i) {
        EntryField *line =
            settingsTextField(panel, QStringLiteral("txtIntestazione%1").arg(i + 1),
                              QStringLiteral("Intestazione, riga %1 (%2)").arg(i + 1).arg(kHeadingHints[i]),
                              static_cast<int>(kMaxBillTextLength));
        line->setPlaceholderText(kHeadingHints[i]);
        new HighlightFrame(QStringLiteral("effIntestazione%1").arg(i + 1), line, 4);
        // Two lines a row: name and address, telephone and VAT number.
        form->addWidget(line, 1 + static_cast<int>(i / 2), static_cast<int>(i % 2) * 2, 1, 2);
        m_txtIntestazione.append(line);
    }

    // The charges, each with what a zero means.
    m_txtCoperto = settingsTextField(panel, QStringLiteral("txtCoperto"), QStringLiteral("Coperto a persona in euro"),
                                     kAmountMaxLength);
    // Both amount fields align right, so the digits line up under each other.
    m_txtCoperto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    look::setDesignMinimumSize(m_txtCoperto, QSize(kAmountWidth, look::kFieldHeight));
    new HighlightFrame(QStringLiteral("effCoperto"), m_txtCoperto, 4);
    m_txtServizio = settingsTextField(panel, QStringLiteral("txtServizio"), QStringLiteral("Servizio in percentuale"),
                                      kAmountMaxLength);
    m_txtServizio->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    look::setDesignMinimumSize(m_txtServizio, QSize(kAmountWidth, look::kFieldHeight));
    new HighlightFrame(QStringLiteral("effServizio"), m_txtServizio, 4);
    // Row 3 holds caption, cover, caption, service in columns 0 to 3; the notes in row 4 sit under
    // each field, in columns 1 and 3.
    form->addWidget(settingsCaption(panel, QStringLiteral("lblCoperto"), QStringLiteral("Coperto a persona (€):")), 3,
                    0);
    form->addWidget(m_txtCoperto, 3, 1);
    form->addWidget(settingsCaption(panel, QStringLiteral("lblServizio"), QStringLiteral("Servizio (%):")), 3, 2);
    form->addWidget(m_txtServizio, 3, 3);
    form->addWidget(settingsNote(panel, QStringLiteral("lblNotaCoperto"), QStringLiteral("0,00 = nessun coperto")), 4,
                    1);
    form->addWidget(
        settingsNote(panel, QStringLiteral("lblNotaServizio"),
                     QStringLiteral("0 = nessun servizio; si calcola sulle portate dopo lo sconto, mai sul coperto")),
        4, 3);

    // The closing line takes row 5, spanning columns 1 to 3 beside its caption.
    m_txtChiusura =
        settingsTextField(panel, QStringLiteral("txtChiusura"), QStringLiteral("Riga di chiusura del conto"),
                          static_cast<int>(kMaxBillTextLength));
    m_txtChiusura->setPlaceholderText(QStringLiteral("Ad esempio: Grazie e arrivederci"));
    new HighlightFrame(QStringLiteral("effChiusura"), m_txtChiusura, 4);
    form->addWidget(settingsCaption(panel, QStringLiteral("lblChiusura"), QStringLiteral("Riga di chiusura:")), 5, 0);
    form->addWidget(m_txtChiusura, 5, 1, 1, 3);

    // The rounding unit of the shares: one of four, as large keys for a finger.
    m_arrotondamento = new QButtonGroup(this);
    // Exclusive, so at most one key is checked. Each key's id is its unit in cents, so checkedId
    // gives the cents directly, or -1 while no key is checked.
    m_arrotondamento->setExclusive(true);
    auto *units = new QHBoxLayout;
    look::setDesignSpacing(units, look::kGap);
    // One checkable key for each unit in kBillRoundingUnitsCents, labelled with the unit and " €".
    for (const qint64 cents : kBillRoundingUnitsCents) {
        const QString words = roundingUnitText(cents) + QStringLiteral(" €");
        QPushButton *unit = command(panel, unitObjectName(cents), words, 96);
        unit->setCheckable(true);
        unit->setAccessibleName(QStringLiteral("Arrotondamento delle quote a ") + roundingUnitText(cents)
                                + QStringLiteral(" euro"));
        // The id is the cents value narrowed to int; showSettings and typedSettings both rely on
        // this to find and read the unit.
        m_arrotondamento->addButton(unit, static_cast<int>(cents));
        units->addWidget(unit);
    }
    units->addStretch(1);
    form->addWidget(
        settingsCaption(panel, QStringLiteral("lblArrotondamento"), QStringLiteral("Arrotondamento quote:")), 6, 0);
    form->addLayout(units, 6, 1, 1, 3);
    form->addWidget(
        settingsNote(panel, QStringLiteral("lblNotaArrotondamento"),
                     QStringLiteral("Quando il conto si divide alla romana, le quote si arrotondano a questa "
                                    "cifra e l'ultima paga il resto.")),
        7, 1, 1, 3);
    // Only the field columns, 1 and 3, take extra width; the captions in columns 0 and 2 keep
    // their natural width.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);

    auto *cmdChiudi = command(panel, QStringLiteral("cmdChiudi"), QStringLiteral("Chiudi"), 150);
    auto *cmdSalva = command(panel, QStringLiteral("cmdSalva"), QStringLiteral("Salva e chiudi"), 175);
    auto *commands = new QHBoxLayout;
    look::setDesignSpacing(commands, look::kGap);
    commands->addStretch(1);
    commands->addWidget(cmdChiudi);
    commands->addWidget(cmdSalva);

    auto *inside = new QVBoxLayout(panel);
    look::setDesignSpacing(inside, look::kGap, QMargins(14, 10, 14, 10));
    inside->addLayout(form);
    inside->addStretch(1);
    inside->addLayout(commands);

    auto *screen = new QVBoxLayout(this);
    look::setDesignSpacing(screen, 6, QMargins(look::kScreenMargin, 10, look::kScreenMargin, look::kScreenMargin));
    screen->addWidget(imgIntestazione);
    screen->addWidget(imgIstruzioni);
    screen->addWidget(panel, 1);

    // Enter moves on through the fields, as Tab does, and never saves behind the owner's back.
    QList<QWidget *> order;
    // The order runs heading lines, amounts, closing line, rounding keys, then Chiudi and Salva.
    for (EntryField *line : std::as_const(m_txtIntestazione))
        order.append(line);
    order += {m_txtCoperto, m_txtServizio, m_txtChiusura};
    for (QAbstractButton *unit : m_arrotondamento->buttons())
        order.append(unit);
    order += {cmdChiudi, cmdSalva};
    // The loop stops one short of the end so that order[i + 1] always exists. Only entry fields
    // get next-on-Enter, so Enter moves focus but never presses a command.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        setTabOrder(order[i], order[i + 1]);
        if (auto *field = qobject_cast<EntryField *>(order[i]))
            field->setNextOnEnter(order[i + 1]);
    }
    // A refused insertion, such as a paste, is shown as a warning; the field keeps its text.
    for (EntryField *field : {m_txtCoperto, m_txtServizio, m_txtChiusura})
        connect(field, &EntryField::insertionRefused, this,
                [this](const QString &message) { m_context.messages.warning(message); });
    for (EntryField *field : std::as_const(m_txtIntestazione))
        connect(field, &EntryField::insertionRefused, this,
                [this](const QString &message) { m_context.messages.warning(message); });

    connect(cmdSalva, &QPushButton::clicked, this, &BillSettingsScreen::cmdSalvaClick);
    connect(cmdChiudi, &QPushButton::clicked, this, &BillSettingsScreen::cmdChiudiClick);
}

void BillSettingsScreen::showEvent(QShowEvent *event)
{
    // Each opening is a new screen, so this runs once and the file is always read afresh.
    if (!m_loaded) {
        m_loaded = true;
        load();
        // The focus is set only after load, once the fields hold the file's values; the first
        // heading line must exist for first() to be valid.
        m_txtIntestazione.first()->setFocus(Qt::OtherFocusReason);
    }
    ModalScreen::showEvent(event);
}

// Reads the file, shows it, and records the baseline for change detection.
void BillSettingsScreen::load()
{
    QString error;
    BillSettings readable;
    // When a value is damaged the result is empty, and readable holds what could be shown in its
    // place.
    const std::optional<BillSettings> settings = readBillSettings(m_context.programFolder, error, &readable);
    showSettings(settings.value_or(readable));
    // The snapshot is taken from the fields after they are filled, so formatting applied while
    // showing is not itself counted as a change.
    m_loadedTexts = shownTexts();
    // A damaged value shows as its default: the owner is told which, and leaving without a
    // save asks, so that it is put right rather than left for the bill to stumble on.
    m_damaged = !settings;
    // Any error text is shown even when settings were returned.
    if (!error.isEmpty())
        m_context.messages.plain(error);
}

// Fills every field from settings without reading the fields back.
void BillSettingsScreen::showSettings(const BillSettings &settings)
{
    // value(i) gives an empty string past the stored lines, so a file with two heading lines
    // clears fields 3 and 4.
    for (qsizetype i = 0; i < m_txtIntestazione.size(); ++i)
        m_txtIntestazione[i]->replaceText(settings.headingLines.value(i));
    m_txtCoperto->replaceText(settings.coverCharge.text());
    m_txtServizio->replaceText(percentText(settings.servicePercent));
    m_txtChiusura->replaceText(settings.closingLine);
    // A unit with no matching key leaves the group as it was; on first load no key is checked, so
    // checkedId stays -1.
    if (QAbstractButton *unit = m_arrotondamento->button(static_cast<int>(settings.roundingUnitCents)))
        unit->setChecked(true);
}

// Keeps the same order on every call, because hasChanges compares the lists element by element.
// Blanks are trimmed, so added spaces alone are not a change.
QStringList BillSettingsScreen::shownTexts() const
{
    QStringList texts;
    for (const EntryField *line : m_txtIntestazione)
        texts.append(trimBlanks(line->text()));
    texts += {trimBlanks(m_txtCoperto->text()), trimBlanks(m_txtServizio->text()), trimBlanks(m_txtChiusura->text()),
              QString::number(m_arrotondamento->checkedId())};
    return texts;
}

// A damaged file counts as changed even when nothing was typed, so leaving without saving still
// asks.
bool BillSettingsScreen::hasChanges() const
{
    return m_damaged || shownTexts() != m_loadedTexts;
}

// Checks the fields in screen order and returns at the first problem, so the user sees one message
// at a time.
std::optional<BillSettings> BillSettingsScreen::typedSettings()
{
    // Warns, moves the focus to the field at fault, and yields nothing so the caller stops.
    const auto refuse = [this](QWidget *field, const QString &message) -> std::optional<BillSettings> {
        m_context.messages.warning(message);
        field->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    };
    BillSettings settings;
    for (qsizetype i = 0; i < m_txtIntestazione.size(); ++i) {
        const QString problem =
            billTextProblem(m_txtIntestazione[i]->text(), QStringLiteral("la riga %1 dell'intestazione").arg(i + 1));
        if (!problem.isEmpty())
            return refuse(m_txtIntestazione[i], problem);
        settings.headingLines.append(trimBlanks(m_txtIntestazione[i]->text()));
    }
    // Only trailing empty lines are dropped: "A", "", "B", "" is stored as "A", "", "B", keeping
    // the blank line in the middle.
    while (!settings.headingLines.isEmpty() && settings.headingLines.back().isEmpty())
        settings.headingLines.removeLast();

    // An empty result means the text is not a valid amount; the message states the accepted form
    // and range.
    const std::optional<Money> cover = readCoverCharge(m_txtCoperto->text());
    if (!cover)
        return refuse(m_txtCoperto, kCoverChargeMessage);
    settings.coverCharge = *cover;
    const std::optional<Money> percent = readServicePercent(m_txtServizio->text());
    if (!percent)
        return refuse(m_txtServizio, kServicePercentMessage);
    settings.servicePercent = *percent;

    const QString closing = billTextProblem(m_txtChiusura->text(), QStringLiteral("la riga di chiusura"));
    if (!closing.isEmpty())
        return refuse(m_txtChiusura, closing);
    settings.closingLine = trimBlanks(m_txtChiusura->text());
    // The checked key's id, which is its unit in cents.
    settings.roundingUnitCents = m_arrotondamento->checkedId();
    return settings;
}

// Returns false with the screen left as it is, after a field has been refused or the write has
// failed and its error has been shown.
bool BillSettingsScreen::save()
{
    const std::optional<BillSettings> settings = typedSettings();
    if (!settings)
        return false;
    QString error;
    if (!writeBillSettings(m_context.programFolder, *settings, error)) {
        m_context.messages.plain(error);
        return false;
    }
    return true;
}

void BillSettingsScreen::cmdSalvaClick()
{
    // The screen closes only on a successful save; otherwise the typed values stay for another
    // try.
    if (save())
        accept();
}

bool BillSettingsScreen::mayClose()
{
    // Passes whether there are changes, the question, and save as the way to keep them, so a save
    // that fails does not count as saved.
    return mayLeaveChanges(m_context.messages, hasChanges(), kUnsavedQuestion, [this] { return save(); });
}

void BillSettingsScreen::cmdChiudiClick()
{
    // Closes without writing once mayClose allows it.
    if (mayClose())
        reject();
}

} // namespace brisella
