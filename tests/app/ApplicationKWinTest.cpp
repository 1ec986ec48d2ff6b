// The real program in a KDE Plasma Wayland session of its own (run-in-kwin-session.sh):
// Debian 12's KWin, kglobalaccel, xdg-desktop-portal with KDE's backend, and kded's tray
// module. Keys and clicks come through KWin's fake-input protocol (tolvi-kwin-input), as
// a person's would; what Tolvi shows is read through AT-SPI.
#include "app/RunningTolvi.h"
#include "support/DesktopApplication.h"
#include "support/TestEnvironment.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::DesktopApplication;
using test::waitUntil;

const QString translation = QStringLiteral("Buenos días, mi amigo");
// Qt's code of Ctrl+Alt+T, as kglobalaccel keeps it.
constexpr int controlAltT = 0x04000000 | 0x08000000 | 0x54;

// Input through KWin, as a person gives it: "click X Y", "keys ctrl+alt+t".
bool kwinInput(const QStringList &arguments)
{
    QProcess input;
    input.setProcessChannelMode(QProcess::ForwardedChannels);
    input.start(QStringLiteral(TOLVI_KWIN_INPUT), arguments);
    return input.waitForFinished(10'000) && input.exitStatus() == QProcess::NormalExit && input.exitCode() == 0;
}

QDBusMessage call(const QString &service, const QString &path, const QString &interface, const QString &method,
                  const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 10'000);
}

// The keys kglobalaccel holds for a shortcut of a component; empty when it has none.
QList<int> globalShortcut(const QString &component, const QString &shortcut)
{
    const QDBusMessage reply =
        call(QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/kglobalaccel"), QStringLiteral("org.kde.KGlobalAccel"),
             QStringLiteral("shortcut"), {QStringList{component, shortcut, QString(), QString()}});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return qdbus_cast<QList<int>>(reply.arguments().value(0));
}

int linesOf(DesktopApplication &application, const QString &line)
{
    return int(application.lines().count(line));
}

// The tray's items as kded's StatusNotifierWatcher lists them: "<service>/<path>".
QStringList trayItems()
{
    const QDBusMessage reply = call(QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
                                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                    {QStringLiteral("org.kde.StatusNotifierWatcher"),
                                     QStringLiteral("RegisteredStatusNotifierItems")});
    if (reply.type() != QDBusMessage::ReplyMessage)
        return {};
    return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant().toStringList();
}

bool kdedModule(const QString &method)
{
    const QDBusMessage reply = call(QStringLiteral("org.kde.kded5"), QStringLiteral("/kded"), QStringLiteral("org.kde.kded5"),
                                    method, {QStringLiteral("statusnotifierwatcher")});
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

class ApplicationKWinTest : public testing::Test {
protected:
    // A GTK window whose text field holds the selection, filling the screen so that a
    // click anywhere reaches it, and given the keyboard by a click: KWin does not focus
    // new windows in this session.
    void showSource()
    {
        source.emplace(DesktopApplication::gtkWindow(),
                       QStringList{QStringLiteral("Source"), QStringLiteral("Good morning, my friend"), QStringLiteral("text"),
                                   QStringLiteral("maximized"), QStringLiteral("keyboard")});
        ASSERT_TRUE(source->waitForLine(QStringLiteral("ready")));
        ASSERT_TRUE(waitUntil([&] {
            return linesOf(*source, QStringLiteral("focus in")) > 0
                || (kwinInput({QStringLiteral("click"), QStringLiteral("640"), QStringLiteral("780")})
                    && waitUntil([&] { return linesOf(*source, QStringLiteral("focus in")) > 0; }, 2s));
        })) << "the GTK window has the keyboard";
    }

    // A key pressed now reaches the source window: it has the keyboard. (Shift, which
    // leaves its selection as it is.)
    bool sourceHasTheKeyboard()
    {
        const int before = linesOf(*source, QStringLiteral("key Shift_L"));
        return kwinInput({QStringLiteral("keys"), QStringLiteral("shift")})
            && waitUntil([&] { return linesOf(*source, QStringLiteral("key Shift_L")) > before; });
    }

    // Presses the shortcut until the panel opens. The portal drops a press that comes
    // before it has registered the session that kglobalaccel reports for, and Tolvi
    // learns of the session only from the portal's answer to its creation, which no
    // one else sees.
    bool pressTheShortcut()
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (!kwinInput({QStringLiteral("keys"), QStringLiteral("ctrl+alt+t")}))
                return false;
            if (waitUntil([&] { return tolvi.shown(QStringLiteral("选中的原文")).has_value(); }, 5s))
                return true;
        }
        return false;
    }

    std::optional<DesktopApplication> source;
    test::RunningTolvi tolvi;
};

TEST_F(ApplicationKWinTest, KdesPortalBindsTheShortcutAtEveryStartAndItsKeyOpensThePanelTranslated)
{
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY")) << "no X server in this session";
    showSource();
    const QString component = QStringLiteral("Tolvi_CtrlAltT");
    for (const char *round : {"the first start", "a restart"}) {
        SCOPED_TRACE(round);
        if (tolvi.pid() == 0)
            ASSERT_TRUE(tolvi.start("translationTarget=es\ntranslationShortcut=t\n"));
        else
            ASSERT_TRUE(tolvi.restart());
        ASSERT_TRUE(waitUntil([&] { return globalShortcut(component, QStringLiteral("translate-selection")) == QList<int>{controlAltT}; }, 20s))
            << "kglobalaccel binds Ctrl+Alt+T for Tolvi";

        ASSERT_TRUE(pressTheShortcut()) << "the panel opens";
        ASSERT_TRUE(tolvi.translates(translation)) << tolvi.panes();
        EXPECT_EQ(tolvi.shown(QStringLiteral("选中的原文")), QStringLiteral("Good morning, my friend"));
        EXPECT_TRUE(sourceHasTheKeyboard()) << "the panel left the keyboard where it was";
        EXPECT_EQ(linesOf(*source, QStringLiteral("focus out")), 0);
    }
}

TEST_F(ApplicationKWinTest, AClickIntoThePanelGivesItTheKeyboardAndEscapeGivesItBack)
{
    showSource();
    ASSERT_TRUE(tolvi.start("translationTarget=es\ntranslationShortcut=t\n"));
    ASSERT_TRUE(pressTheShortcut());
    ASSERT_TRUE(tolvi.translates(translation)) << tolvi.panes();

    // The panel stands in the middle of the screen.
    ASSERT_TRUE(kwinInput({QStringLiteral("click"), QStringLiteral("640"), QStringLiteral("400")}));
    ASSERT_TRUE(waitUntil([&] { return linesOf(*source, QStringLiteral("focus out")) == 1; })) << "the panel takes it";
    ASSERT_TRUE(kwinInput({QStringLiteral("keys"), QStringLiteral("escape")}));
    ASSERT_TRUE(waitUntil([&] { return linesOf(*source, QStringLiteral("focus in")) == 2; })) << "and gives it back";
    EXPECT_EQ(linesOf(*source, QStringLiteral("key Escape")), 0) << "the panel had the Escape key";
    EXPECT_TRUE(sourceHasTheKeyboard());
}

TEST_F(ApplicationKWinTest, TheTrayItemRegistersWithKdedsWatcherStartedAfterTolviAndAgainWhenItComesBack)
{
    ASSERT_TRUE(QFile::exists(QStringLiteral("/usr/local/lib/tolvi-tests/qt5/plugins/kf5/kded/statusnotifierwatcher.so")))
        << "scripts/install-deps.sh takes kded's tray module from plasma-workspace";
    ASSERT_TRUE(tolvi.start(""));
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    ASSERT_FALSE(bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value());
    // An item names the bus connection it is served on, and its path.
    const auto tolviIsListed = [&] {
        const QStringList items = trayItems();
        return std::any_of(items.begin(), items.end(), [&](const QString &item) {
            return qint64(bus->servicePid(item.section(QLatin1Char('/'), 0, 0)).value()) == tolvi.pid();
        });
    };

    for (const char *round : {"a tray that starts after Tolvi", "the same tray started again"}) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(kdedModule(QStringLiteral("loadModule")));
        EXPECT_TRUE(waitUntil(tolviIsListed, 10s)) << "within a few seconds: " << trayItems().join(u' ').toStdString();
        ASSERT_TRUE(kdedModule(QStringLiteral("unloadModule")));
        ASSERT_TRUE(waitUntil([&] { return !bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value(); }));
    }
}

} // namespace
} // namespace tolvi
