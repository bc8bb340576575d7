#include "support/ProgramDriver.h"

#include "app/Startup.h"
#include "support/PdfText.h"

#include "core/ExternalLinks.h"
#include "core/HelpTopics.h"
#include "look/Look.h"
#include "screens/help/CreditsScreen.h"
#include "screens/help/HelpScreen.h"
#include "screens/help/InfoScreen.h"
#include "screens/widgets/TextLink.h"
#include "services/ProgramVersion.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>

using namespace brisella;

namespace {

// What a help screen showed while it was open.
struct ShownHelp
{
    QString objectName;
    QString caption;
    QWidget *owner = nullptr;
    bool modal = false;
    QString title;
    QString handedText;
    QString displayedText;
    bool readOnly = false;
    bool closedByChiudi = false;
    QPointer<QWidget> screen;
};

// Clicks `button` on `caller` and reads the help screen that opens, then closes it with Chiudi.
ShownHelp readHelp(QWidget *caller, const QString &button)
{
    ShownHelp shown;
    onNextModal(
        [&shown](QWidget *modal) {
            shown.objectName = modal->objectName();
            shown.caption = modal->windowTitle();
            shown.owner = modal->parentWidget();
            shown.modal = modal->isModal();
            shown.screen = modal;
            if (auto *help = qobject_cast<HelpScreen *>(modal))
                shown.handedText = help->topicText();
            shown.title = child<QLabel>(modal, u"lblTitolo"_s)->text();
            auto *text = child<QPlainTextEdit>(modal, u"txtGuida"_s);
            shown.displayedText = text->toPlainText();
            shown.readOnly = text->isReadOnly();
            click(modal, u"btnChiudi"_s);
        },
        &shown.closedByChiudi);
    click(caller, button);
    return shown;
}

QColor linkColour(QWidget *screen)
{
    return child<TextLink>(screen, u"lnkWeb"_s)->palette().color(QPalette::WindowText);
}

// An open service that also notes the link's colour at the moment it is asked to open.
class ColourNotingOpener final : public OpenService
{
public:
    void open(const QString &target) override
    {
        opened.append(target);
        if (link)
            colours.append(link->palette().color(QPalette::WindowText));
    }
    QStringList opened;
    QList<QColor> colours;
    QWidget *link = nullptr;
};

enum class Kind { Help, Info, Credits };

std::unique_ptr<ModalScreen> makeScreen(Kind kind, AppContext &context, QWidget *owner)
{
    switch (kind) {
    case Kind::Help: {
        auto help = std::make_unique<HelpScreen>(context, owner);
        help->setTopic(overviewHelpTopic());
        return help;
    }
    case Kind::Info:
        return std::make_unique<InfoScreen>(context, owner);
    case Kind::Credits:
        return std::make_unique<CreditsScreen>(context, owner);
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

// The help screen from every help button, the information and credits screens, and their links.
class TestHelpScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The program's style sheet, as a run starts with it: it gives the links their colours.
    void initTestCase() { applyConventions(*qApp); }

    void helpButtons_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("topic");
        QTest::newRow("launcher") << u"frmAvvio"_s << 0;
        QTest::newRow("price-list menu") << u"frmMenuListini"_s << 1;
        QTest::newRow("orders menu") << u"frmMenuOrdinazioni"_s << 2;
        QTest::newRow("archive browser") << u"frmApriOrdinazioni"_s << 2;
    }
    // Each help button opens a fresh help screen over its own screen with its topic, and
    // Chiudi closes and destroys it, leaving the caller on view.
    void helpButtons()
    {
        QFETCH(QString, screen);
        QFETCH(int, topic);
        Program program;
        QWidget *caller = showPersistentScreen(program, screen);
        const HelpTopic expected = allHelpTopics().at(topic);

        const ShownHelp shown = readHelp(caller, u"imgGuida"_s);
        QCOMPARE(shown.objectName, u"frmGuida"_s);
        QCOMPARE(shown.caption, u" Guida all'utilizzo del software"_s);
        QCOMPARE(shown.owner, caller);
        QVERIFY(shown.modal);
        QCOMPARE(shown.title, expected.title);
        QVERIFY(shown.handedText.startsWith(expected.paragraphs.first()));
        QCOMPARE(shown.handedText, helpTopicText(expected));
        QCOMPARE(shown.displayedText, expected.paragraphs.join(u"\n\n"_s));
        QVERIFY(shown.readOnly);
        QVERIFY(shown.closedByChiudi);
        QVERIFY(shown.screen.isNull());
        QCOMPARE(program.visibleScreen(), caller);
        QVERIFY(program.messages.problems().isEmpty());
    }

    void ordersMenuAndArchiveBrowserShowTheSameHelp()
    {
        Program program;
        const ShownHelp menu = readHelp(showPersistentScreen(program, u"frmMenuOrdinazioni"_s), u"imgGuida"_s);
        const ShownHelp browser = readHelp(showPersistentScreen(program, u"frmApriOrdinazioni"_s), u"imgGuida"_s);
        QCOMPARE(browser.title, menu.title);
        QCOMPARE(browser.handedText, menu.handedText);
        QCOMPARE(browser.displayedText, menu.displayedText);
        QVERIFY(!menu.handedText.isEmpty());
    }

    void helpStartsWithItsPlaceholderTitle()
    {
        Program program;
        HelpScreen help(*program.context, program.registry->frmAvvio());
        QCOMPARE(child<QLabel>(&help, u"lblTitolo"_s)->text(), u"Argomento della guida."_s);
        help.setTopic(overviewHelpTopic());
        QCOMPARE(child<QLabel>(&help, u"lblTitolo"_s)->text(), u"Uno sguardo a Brisella"_s);
    }

    // Typing, deleting and pasting change nothing; the page keys and the wheel scroll.
    void helpTextIsReadOnlyAndScrolls()
    {
        Program program;
        HelpScreen help(*program.context, program.registry->frmAvvio());
        help.setTopic(overviewHelpTopic());
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto *text = child<QPlainTextEdit>(&help, u"txtGuida"_s);
        const QString before = text->toPlainText();

        text->setFocus();
        QTest::keyClicks(text, u"abc"_s);
        QTest::keyClick(text, Qt::Key_Delete);
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text->toPlainText(), before);

        QScrollBar *bar = text->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(text, Qt::Key_PageDown);
        const int afterPage = bar->value();
        QVERIFY(afterPage > 0);
        QTest::keyClick(text, Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(text, Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
        // Long words never run off to the side: the text wraps at the box's width.
        QVERIFY(!text->horizontalScrollBar()->isVisible());
    }

    void links_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("target");

        // The help row's target names the test's own program folder; see links().
        const QString guide = u"\"<cartella>Guida.pdf\""_s;
        const QString mail =
            u"\"mailto:cassa@trattoria-da-gino.it?subject=Software%20Brisella&body=Salve%2C%20"
            "desidererei%20avere%20le%20seguenti%20informazioni%20sul%20software%20in%20oggetto%3A\""_s;
        QTest::newRow("help") << Kind::Help << u"imgPDF"_s << u"Visualizza guida in formato PDF"_s << guide;
        QTest::newRow("information") << Kind::Info << u"imgEmail"_s << u"cassa@trattoria-da-gino.it"_s << mail;
        QTest::newRow("credits") << Kind::Credits << u"imgWeb"_s << u"www.trattoria-da-gino.it"_s
                                 << u"https://www.trattoria-da-gino.it/"_s;
    }
    // The link text and its icon hand the open service the same text, built from the
    // program folder (blanks and all) and the installation's settings; the screen stays.
    void links()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, icon);
        QFETCH(QString, shown);
        QFETCH(QString, target);

        Program program;
        AppContext context = *program.context;
        QTemporaryDir folder(QDir::tempPath() + u"/Cassa del Ristorante XXXXXX"_s);
        context.programFolder = folder.path() + u'/';
        QFile guide(context.programFolder + u"Guida.pdf"_s);
        QVERIFY(guide.open(QIODevice::WriteOnly));
        guide.close();
        target.replace(u"<cartella>"_s, context.programFolder);
        context.settings.contactEmailAddress = u"cassa@trattoria-da-gino.it"_s;
        context.settings.webSiteAddress = u"https://www.trattoria-da-gino.it/"_s;
        const std::unique_ptr<ModalScreen> screen = makeScreen(kind, context, program.registry->frmAvvio());
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));

        auto *link = child<TextLink>(screen.get(), u"lnkWeb"_s);
        QCOMPARE(link->text(), shown);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->font().underline());
        QTest::mouseClick(link, Qt::LeftButton);
        click(screen.get(), icon);
        QCOMPARE(program.opener.opened, QStringList({target, target}));
        QVERIFY(screen->isVisible());
        QVERIFY(program.messages.problems().isEmpty());
    }

    // A guide that is a link out of the program folder is never handed to the desktop's
    // viewer, whatever it leads to: the guide that ships beside the executable is opened
    // instead, or, without one, the user is told; the screen stays.
    void guideLinkOutOfTheFolder()
    {
        Program program;
        AppContext context = *program.context;
        QTemporaryDir folder(QDir::tempPath() + u"/Cassa del Ristorante XXXXXX"_s);
        context.programFolder = folder.path() + u'/';
        QVERIFY(QFile::link(u"/etc/passwd"_s, context.programFolder + u"Guida.pdf"_s));
        HelpScreen screen(context, program.registry->frmAvvio());
        screen.setTopic(overviewHelpTopic());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        const QString shipped = QCoreApplication::applicationDirPath() + u"/Guida.pdf"_s;
        const bool besideExecutable = QFileInfo(shipped).isFile() && !QFileInfo(shipped).isSymLink();
        if (!besideExecutable)
            program.messages.expect(MessageKind::Warning,
                                    u"Attenzione: la guida Guida.pdf della cartella del programma non è un documento "
                                    "leggibile e non viene aperta."_s,
                                    MessageAnswer::Ok);
        QTest::mouseClick(child<TextLink>(&screen, u"lnkWeb"_s), Qt::LeftButton);
        QCOMPARE(program.opener.opened, besideExecutable ? QStringList{u'"' + shipped + u'"'} : QStringList());
        QVERIFY(screen.isVisible());
        QVERIFY2(program.messages.problems().isEmpty(), qPrintable(program.messages.problems()));

        // The same folder's guide reached through a link of the folder opens as the file itself.
        program.opener.opened.clear();
        QFile guide(context.programFolder + u"Guida completa.pdf"_s);
        QVERIFY(guide.open(QIODevice::WriteOnly));
        guide.close();
        QVERIFY(QFile::remove(context.programFolder + u"Guida.pdf"_s));
        QVERIFY(QFile::link(u"Guida completa.pdf"_s, context.programFolder + u"Guida.pdf"_s));
        QTest::mouseClick(child<TextLink>(&screen, u"lnkWeb"_s), Qt::LeftButton);
        QCOMPARE(program.opener.opened, QStringList{u'"' + context.programFolder + u"Guida completa.pdf\""_s});
    }

    void linkColours_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("control");
        QTest::newRow("help link") << Kind::Help << u"lnkWeb"_s;
        QTest::newRow("help icon") << Kind::Help << u"imgPDF"_s;
        QTest::newRow("information link") << Kind::Info << u"lnkWeb"_s;
        QTest::newRow("information icon") << Kind::Info << u"imgEmail"_s;
        QTest::newRow("credits link") << Kind::Credits << u"lnkWeb"_s;
        QTest::newRow("credits icon") << Kind::Credits << u"imgWeb"_s;
    }
    // Dark blue at rest, orange while the button is held on the link or its icon, dark blue
    // again on release, and dark blue whenever the action starts.
    void linkColours()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, control);

        Program program;
        ColourNotingOpener opener;
        AppContext context{program.messages, opener, program.clock, program.printer, program.context->programFolder,
                           AppSettings{}};
        const std::unique_ptr<ModalScreen> screen = makeScreen(kind, context, program.registry->frmAvvio());
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        auto *link = child<TextLink>(screen.get(), u"lnkWeb"_s);
        opener.link = link;
        auto *pressed = child<QWidget>(screen.get(), control);

        QCOMPARE(linkColour(screen.get()), look::linkDarkBlue());
        QTest::mousePress(pressed, Qt::LeftButton);
        QCOMPARE(linkColour(screen.get()), look::linkOrange());
        QVERIFY(opener.opened.isEmpty());
        QTest::mouseRelease(pressed, Qt::LeftButton);
        QCOMPARE(linkColour(screen.get()), look::linkDarkBlue());
        QCOMPARE(opener.colours, QList<QColor>({look::linkDarkBlue()}));

        // Held and then run without a release (the keyboard, or a direct call): still dark blue.
        link->setPressedLook(true);
        QVERIFY(QMetaObject::invokeMethod(screen.get(), "lnkWebClick"));
        QCOMPARE(opener.colours, QList<QColor>({look::linkDarkBlue(), look::linkDarkBlue()}));
        QCOMPARE(linkColour(screen.get()), look::linkDarkBlue());
    }

    void launcherScreens_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::newRow("information") << u"imgInfo"_s << u"frmInfo"_s << u" Informazioni su Brisella"_s;
        QTest::newRow("help") << u"imgGuida"_s << u"frmGuida"_s << u" Guida all'utilizzo del software"_s;
        QTest::newRow("credits") << u"imgCopyright"_s << u"frmSplash"_s
                                 << u" Brisella - \u00A9 2026 Brisella Software. Tutti i diritti riservati."_s;
    }
    // Twice in a row: two fresh screens over the launcher, which stays on view beneath them
    // and has control again once each is closed.
    void launcherScreens()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(QString, caption);

        Program program;
        LauncherScreen *launcher = program.registry->frmAvvio();
        program.registry->switchScreen(program.visibleScreen(), launcher);
        for (int opening = 0; opening < 2; ++opening) {
            QPointer<QWidget> opened;
            QString name;
            QString title;
            bool launcherVisible = false;
            bool closed = false;
            onNextModal(
                [&](QWidget *modal) {
                    opened = modal;
                    name = modal->objectName();
                    title = modal->windowTitle();
                    launcherVisible = launcher->isVisible() && modal->parentWidget() == launcher;
                    click(modal, u"btnChiudi"_s);
                },
                &closed);
            click(launcher, button);
            QCOMPARE(name, screen);
            QCOMPARE(title, caption);
            QVERIFY(launcherVisible);
            QVERIFY(closed);
            QVERIFY(opened.isNull());
            QCOMPARE(program.visibleScreen(), launcher);
        }
        QVERIFY(program.opener.opened.isEmpty());
        QVERIFY(program.messages.problems().isEmpty());
    }

    // The information screen names the program's release, the one that "brisella --version"
    // prints: read off its heading picture as a reader sees it.
    void informationShowsTheRelease()
    {
        const QString version = programVersion();
        QVERIFY2(QRegularExpression(u"^[1-9][0-9]*\\.[0-9]+\\.[0-9]+$"_s).match(version).hasMatch(),
                 qPrintable(version));

        Program program;
        InfoScreen screen(*program.context, program.registry->frmAvvio());
        auto *picture = child<QWidget>(&screen, u"imgLogo"_s);
        const QString path = program.printouts.path() + u"/informazioni.pdf"_s;
        {
            QPdfWriter writer(path);
            QPainter painter(&writer);
            picture->render(&painter);
        }
        const QStringList shown = textLines(pdfPages(path).value(0));
        QVERIFY2(shown.contains(u"Versione "_s + version), qPrintable(shown.join(u" | "_s)));
    }

    // The credits open centred on the launcher, and their link opens the same site as the
    // launcher's strip.
    void creditsCentredOnTheLauncherWithItsSite()
    {
        Program program;
        LauncherScreen *launcher = program.registry->frmAvvio();
        program.registry->switchScreen(program.visibleScreen(), launcher);
        // The launcher settles into its maximised place before anything is centred on it.
        QVERIFY(QTest::qWaitForWindowExposed(launcher));
        QTRY_COMPARE(launcher->frameGeometry(), launcher->screen()->availableGeometry());
        QPoint creditsCentre;
        onNextModal([&](QWidget *modal) {
            creditsCentre = modal->frameGeometry().center();
            QTest::mouseClick(child<TextLink>(modal, u"lnkWeb"_s), Qt::LeftButton);
        });
        click(launcher, u"imgCopyright"_s);
        QVERIFY((creditsCentre - launcher->frameGeometry().center()).manhattanLength() <= 2);
        click(launcher, u"imgSito"_s);
        QCOMPARE(program.opener.opened,
                 QStringList({program.context->settings.webSiteAddress, program.context->settings.webSiteAddress}));
    }
};

QTEST_MAIN(TestHelpScreens)
#include "tst_helpscreens.moc"
