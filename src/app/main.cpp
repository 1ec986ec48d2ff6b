#include "app/AppServices.h"
#include "app/ApplicationBus.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/TranslateCommand.h"
#include "app/TrayItem.h"
#include "benchmark/HeadlessBenchmark.h"
#include "core/BuildInfo.h"
#include "core/Error.h"
#include "core/SettingsStore.h"
#include "crashreporting/CrashReporter.h"
#include "launcher/RunningInstance.h"
#include "platform/ApertiumTranslation.h"
#include "platform/DesktopSession.h"
#include "platform/FileManager.h"
#include "platform/LoginItem.h"
#include "platform/SystemPackageInstaller.h"
#include "platform/crash/CrashHandler.h"
#include "platform/crash/LinuxCrashDiagnostics.h"
#include "recognition/TextRecognizer.h"
#include "runtime/NativeRuntimePaths.h"
#include "runtime/RuntimeStateFiles.h"
#include "ui/common/WindowAppearance.h"
#include "ui/updates/UpdateWindow.h"
#include "ui/updates/UpdateWindowController.h"
#include "updates/StandardUpdater.h"

#include <QApplication>
#include <QIcon>
#include <QNetworkAccessManager>
#include <QTimer>

#include <cstdio>

#include <openssl/crypto.h>

namespace {

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// Ends the event loop with the task's status, also when the task ends before the loop runs.
void exitWith(QCoro::Task<int> &&task)
{
    // The application may be a QCoreApplication: qApp, a QApplication, would not do.
    QCoreApplication *application = QCoreApplication::instance();
    QCoro::connect(std::move(task), application, [application](int status) {
        QMetaObject::invokeMethod(application, [status] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
    });
}

// Records crashes from here on, with the user's consent only; a process that cannot
// record them still runs.
void installCrashHandler()
{
    try {
        tolvi::CrashHandler::install(tolvi::CrashHandler::defaultSpoolFolder());
    } catch (const tolvi::Error &error) {
        print(stderr, QStringLiteral("Crashes will not be recorded: %1\n").arg(error.description()));
        return;
    }
    tolvi::CrashHandler::setConsent(tolvi::CrashReporter::storedConsent(tolvi::SettingsStore::shared()));
}

// In a Wayland session Tolvi is a Wayland client, with X11 (XWayland) as the fallback
// where Qt's Wayland plugin is missing.
void chooseWindowSystem()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

// The running instance's method that does what this start was asked to do.
const char *instanceRequest(tolvi::CommandLine::Mode mode)
{
    using Mode = tolvi::CommandLine::Mode;
    return mode == Mode::translateSelection ? tolvi::RunningInstance::translateSelection
         : mode == Mode::translateRegion    ? tolvi::RunningInstance::translateScreenRegion
                                            : tolvi::RunningInstance::showMainWindow;
}

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvi"));
    QCoreApplication::setApplicationName(QStringLiteral("Tolvi"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOLVI_VERSION));
}

} // namespace

// The application, run by the launcher (src/launcher), which has already handed the usual
// requests for a running instance over.
extern "C" __attribute__((visibility("default"))) int tolviApplicationMain(int argc, char *argv[])
{
    // OpenSSL's exit handler frees the state of every thread, assuming that none runs any
    // more; Qt's network threads may still be ending then and free theirs once more. The
    // first initialisation decides, so before anything else uses OpenSSL: no exit handler.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
    installCrashHandler();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const tolvi::CommandLine command = tolvi::CommandLine::parse(arguments);
    using Mode = tolvi::CommandLine::Mode;

    switch (command.mode) {
    case Mode::help:
        print(stdout, tolvi::CommandLine::usage());
        return 0;
    case Mode::version:
        print(stdout, QStringLiteral("Tolvi %1\n").arg(QStringLiteral(TOLVI_VERSION)));
        return 0;
    case Mode::invalid:
        print(stderr, command.error + QStringLiteral("\nTry 'tolvi --help'.\n"));
        return 2;
    case Mode::translate: {
        QCoreApplication application(argc, argv);
        nameApplication();
        QNetworkAccessManager network;
        tolvi::ApertiumTranslationService systemTranslation;
        exitWith(tolvi::TranslateCommand::run(command, &tolvi::SettingsStore::shared(), &network, &systemTranslation,
                                              {}));
        return QCoreApplication::exec();
    }
    case Mode::headlessBenchmark: {
        // Always a process of its own, with no window; it needs no display either.
        if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        nameApplication();
        QNetworkAccessManager network;
        tolvi::ApertiumTranslationService systemTranslation;
        const QString runtimeDirectory = tolvi::NativeRuntimePaths::runtimeDirectory();
        QUrl baseUrl = tolvi::HyMTTranslationEngine::defaultBaseUrl();
        if (const auto port = tolvi::RuntimeStateFiles::recordedPort(runtimeDirectory))
            baseUrl.setPort(*port);
        const tolvi::LocalServer localServer{baseUrl, runtimeDirectory, std::nullopt};
        exitWith(tolvi::HeadlessBenchmark::run(command.benchmark, &network, localServer, &systemTranslation));
        return QApplication::exec();
    }
    case Mode::application:
    case Mode::translateSelection:
    case Mode::translateRegion:
        break;
    }

    chooseWindowSystem();
    QApplication application(argc, argv);
    nameApplication();

    // One instance per session: a start that finds the name taken hands its request to
    // the instance that holds it.
    tolvi::ApplicationBus bus;
    if (!bus.registerInstance() && tolvi::RunningInstance::call(instanceRequest(command.mode)))
        return 0;

    QGuiApplication::setDesktopFileName(QStringLiteral("org.tolvi.Tolvi"));
    // Every window of Tolvi's carries its image: the main window, the panel, Settings.
    QApplication::setWindowIcon(QIcon(tolvi::WindowAppearance::brandImage(128)));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setQuitOnLastWindowClosed(false);

    QNetworkAccessManager network;
    tolvi::ApertiumTranslationService systemTranslation;
    tolvi::DesktopSession desktop(QStringLiteral("Tolvi"));
    tolvi::DesktopFileManager files;
    tolvi::XdgAutostartEntry login(QCoreApplication::applicationFilePath());
    tolvi::SettingsStore &settings = tolvi::SettingsStore::shared();
    tolvi::LinuxCrashDiagnostics crashDiagnostics(tolvi::CrashHandler::defaultSpoolFolder());
    tolvi::TextRecognizer recognizer;
    tolvi::CrashReporterConfiguration crashReports;
    crashReports.endpoint = QUrl(QStringLiteral(TOLVI_CRASH_REPORT_ENDPOINT));
    tolvi::UpdateWindowController updatePrompts(settings);
    tolvi::UpdateWindow updateWindow(updatePrompts);
    tolvi::SystemPackageInstaller installer;
    const auto makeUpdater = [&](const tolvi::UpdateConfiguration &channel) {
        return tolvi::StandardUpdater::create(tolvi::Updater(channel, tolvi::Updater::buildVersion()),
                                              {settings, updatePrompts, installer, tolvi::displayVersion()});
    };
    tolvi::AppServices services({settings, &network, systemTranslation, desktop, files, desktop.shortcut(), login,
                                 crashDiagnostics, desktop.regionShortcut(), desktop.screenCapture(), recognizer,
                                 crashReports, tolvi::UpdateConfiguration::fromBuild(), makeUpdater},
                                arguments);
    tolvi::CrashReporter &reporter = services.crashReporter();
    QObject::connect(&reporter, &tolvi::CrashReporter::isEnabledChanged,
                     [&reporter] { tolvi::CrashHandler::setConsent(reporter.isEnabled()); });

    std::unique_ptr<tolvi::TrayItem> tray;
    const auto trayShown = [&tray] { return tray && tray->isShown(); };
    services.setTrayItemShown(trayShown);
    tolvi::MainWindow window(services, trayShown);
    tray = std::make_unique<tolvi::TrayItem>(services, [&window] { window.bringForward(); });

    QObject::connect(&bus, &tolvi::ApplicationBus::translateSelectionRequested, &services,
                     &tolvi::AppServices::showSelectionPanel, Qt::QueuedConnection);
    QObject::connect(&bus, &tolvi::ApplicationBus::translateScreenRegionRequested, &services,
                     &tolvi::AppServices::translateScreenRegion, Qt::QueuedConnection);
    QObject::connect(&bus, &tolvi::ApplicationBus::showMainWindowRequested, &window, &tolvi::MainWindow::bringForward,
                     Qt::QueuedConnection);
    QObject::connect(&bus, &tolvi::ApplicationBus::openSettingsRequested, &services, &tolvi::AppServices::openSettings,
                     Qt::QueuedConnection);

    switch (command.mode) {
    case Mode::translateSelection:
        QTimer::singleShot(0, &services, &tolvi::AppServices::showSelectionPanel);
        break;
    case Mode::translateRegion:
        QTimer::singleShot(0, &services, &tolvi::AppServices::translateScreenRegion);
        break;
    default:
        if (!command.background)
            window.show();
    }
    return QApplication::exec();
}
