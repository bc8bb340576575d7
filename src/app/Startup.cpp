#include "app/Startup.h"

#include "app/CommandLine.h"
#include "app/DesktopOpenService.h"
#include "app/QtMessageService.h"
#include "app/SystemClock.h"
#include "core/Conventions.h"
#include "core/SafeFile.h"
#include "look/Look.h"
#include "report/DialogReportPrinter.h"
#include "screens/frame/ScreenRegistry.h"
#include "screens/login/LoginScreen.h"
#include "services/AppContext.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

#include <chrono>
#include <cstdio>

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
    QApplication::setFont(look::verdana(10));
    app.setStyleSheet(look::styleSheet());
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brisella"));
    QApplication::setApplicationVersion(QStringLiteral(BRISELLA_VERSION));
    // The program ends only from the launcher or the login screen, never because the
    // last visible window went away in passing.
    QApplication::setQuitOnLastWindowClosed(false);
    applyConventions(app);

    QtMessageService messages;
    DesktopOpenService opener;
    SystemClock clock;
    DialogReportPrinter printer(messages);
    AppContext context{messages,
                       opener,
                       clock,
                       printer,
                       commandLine.programFolder.isEmpty() ? programFolderPath(QCoreApplication::applicationDirPath())
                                                           : commandLine.programFolder,
                       AppSettings{}};

    // A crash or power cut in the middle of a save leaves the writer's temporary file
    // beside its target; the next start sweeps away those old enough that no other till
    // can still be writing them.
    removeStaleTempFiles(context.programFolder);

    ScreenRegistry registry(context);
    registry.createScreens();
    QObject::connect(&registry, &ScreenRegistry::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    if (!qEnvironmentVariableIsEmpty("BRISELLA_STARTUP_PROBE"))
        reportWhenReady(registry.frmPassword());
    registry.start();
    return app.exec();
}

} // namespace brisella
