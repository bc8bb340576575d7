#include "app/Startup.h"

#include "app/AfterFirstPaint.h"
#include "app/CommandLine.h"
#include "app/DesktopOpenService.h"
#include "app/QtMessageService.h"
#include "app/SingleInstance.h"
#include "app/SystemClock.h"
#include "core/Conventions.h"
#include "core/DataFolder.h"
#include "core/SafeFile.h"
#include "look/Look.h"
#include "printing/SystemTicketTransport.h"
#include "report/DialogReportPrinter.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/login/LoginScreen.h"
#include "services/AppContext.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <chrono>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// The resource lives in this static library; its registration must be asked for by name,
// from the global namespace, or the linker may leave it out.
static void initialiseFirstRunResources()
{
    Q_INIT_RESOURCE(firstrun);
}

namespace brisella {

namespace {

QStringList argumentList(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

bool hasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

void applyConventions(QApplication &app)
{
    // Qt's own texts (message-box buttons, the print dialog) in Italian.
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    // Decimal comma and no thousands separator for anything that goes through QLocale; our
    // own money and date texts are built by hand with the same rules.
    QLocale italian(QLocale::Italian, QLocale::Italy);
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(italian);

    look::installFontSubstitutions();
    QApplication::setFont(look::roleFont(look::FontRole::Body));
    look::installLook();
}

namespace {

// For the start-up benchmark: prints the wall-clock time at which the login screen is on
// screen with the focus in its password field, once.
void reportWhenReady(LoginScreen *login)
{
    auto *timer = new QTimer(login);
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, login, [login, timer] {
        QWindow *window = login->windowHandle();
        const auto *field = login->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        if (!window || !window->isExposed() || login->focusWidget() != field)
            return;
        timer->stop();
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("brisella-ready %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
    });
    timer->start();
}

// The user the single-run guard is kept for.
QString userIdentity()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// The folder the run keeps its data in, made ready: the user's data folder is created on the
// first start. Empty, after telling the user, when it cannot be.
DataFolderChoice chooseAndPrepareDataFolder(const CommandLine &commandLine, const QString &configFolder,
                                            const QString &executableFolder)
{
    DataFolderFacts facts;
    facts.commandLineFolder = commandLine.programFolder;
    if (facts.commandLineFolder.isEmpty()) {
        facts.settingFolder = readDataFolderSetting(configFolder);
        facts.settingFolderExists = QFileInfo(facts.settingFolder.trimmed()).isDir();
    }
    facts.executableFolder = executableFolder;
    facts.executableFolderWritable = userMayWriteFolder(executableFolder);
    facts.userDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    DataFolderChoice choice = chooseDataFolder(facts);
    if (choice.source == DataFolderSource::UserDataFolder && !QDir().mkpath(choice.folder)) {
        std::fprintf(stderr, "brisella: impossibile creare la cartella dei dati %s\n",
                     choice.folder.toLocal8Bit().constData());
        choice.folder.clear();
    }
    return choice;
}

// Puts the run's current window in front of the desktop with the keyboard focus: the screen
// on view and, over it, the screen or box it has open. A minimised window comes back first.
void bringToFront()
{
    QWidget *front = QApplication::activeModalWidget();
    if (!front) {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = widget->windowType();
            if (widget->isVisible() && (type == Qt::Window || type == Qt::Dialog))
                front = widget;
        }
    }
    if (!front)
        return;
    QList<QWidget *> chain;
    for (QWidget *window = front; window; window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        chain.prepend(window);
    for (QWidget *window : std::as_const(chain)) {
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    front->activateWindow();
    if (!qEnvironmentVariableIsEmpty("BRISELLA_STARTUP_PROBE")) {
        std::printf("brisella-front %s\n", front->objectName().toLocal8Bit().constData());
        std::fflush(stdout);
    }
}

} // namespace

int runBrisella(int argc, char **argv)
{
    const CommandLine commandLine = parseCommandLine(argumentList(argc, argv));
    switch (commandLine.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(commandLineHelpText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::printf("Brisella %s\n", BRISELLA_VERSION);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "brisella: %s\nPer l'aiuto: brisella --help\n",
                     commandLine.error.toLocal8Bit().constData());
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    if (!hasDisplay()) {
        std::fputs(
            "brisella: nessuno schermo disponibile (DISPLAY non impostato): avviare il programma da una sessione grafica.\n",
            stderr);
        return 1;
    }

    // Software rendering where the platform offers a choice: tills often have weak drivers.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    // The desktop's folders of the user are named after the program alone:
    // ~/.local/share/Brisella for the data, ~/.config/Brisella for the settings.
    QApplication::setOrganizationName(QString());
    QApplication::setApplicationName(QStringLiteral("Brisella"));
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(BRISELLA_VERSION));
    // The program ends only from the launcher or the login screen, never because the
    // last visible window went away in passing.
    QApplication::setQuitOnLastWindowClosed(false);
    applyConventions(app);

    const QString executableFolder = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const DataFolderChoice dataFolder = chooseAndPrepareDataFolder(commandLine, configFolder, executableFolder);
    if (dataFolder.folder.isEmpty())
        return 1;

    // Before anything is shown or written: a second start on the same folder only brings the
    // first run's window to the front.
    SingleInstance instance(dataFolderInstanceKey(dataFolder.folder, userIdentity()));
    if (instance.handOverToRunningInstance())
        return 0;
    QObject::connect(&instance, &SingleInstance::activationRequested, &app, &bringToFront);

    QtMessageService messages;
    if (!dataFolder.warning.isEmpty()
        && messages.show(MessageKind::Warning, dataFolder.warning) == MessageAnswer::Cancel)
        return 0;
    // A data folder the program chose or was given in its settings may be new: it gets the
    // installation's first password, or nobody could log in.
    if (dataFolder.source == DataFolderSource::UserDataFolder || dataFolder.source == DataFolderSource::Setting) {
        initialiseFirstRunResources();
        placeFirstPasswordFile(dataFolder.folder, firstPasswordFileCandidates(executableFolder));
    }

    DesktopOpenService opener;
    SystemClock clock;
    DialogReportPrinter printer(messages);
    AppContext context{messages,          opener,        clock,        printer,
                       dataFolder.folder, AppSettings{}, configFolder, dataFolder.source};
    SystemTicketTransport tickets;
    context.tickets = &tickets;

    ScreenRegistry registry(context);
    registry.createLoginScreen();
    // A crash or power cut in the middle of a save leaves the writer's temporary file
    // beside its target; the start sweeps away those old enough that no other till can
    // still be writing them. Once the login is on the screen: the sweep lists the whole
    // folder, archive and all, which on a share takes its time.
    runAfterFirstPaint(registry.frmPassword(), [folder = context.programFolder] { removeStaleTempFiles(folder); });
    QObject::connect(&registry, &ScreenRegistry::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!qEnvironmentVariableIsEmpty("BRISELLA_STARTUP_PROBE"))
        reportWhenReady(registry.frmPassword());
    registry.start();
    return app.exec();
}

} // namespace brisella
