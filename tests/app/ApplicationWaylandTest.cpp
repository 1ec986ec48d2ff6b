// The real program in a headless Wayland session of its own (run-in-wayland-session.sh):
// a GTK application's selection reaches the panel, translated, with no X server at all.
// What Tolvi shows is read through AT-SPI, as a screen reader reads it.
#include "support/AccessibleTree.h"
#include "support/DesktopApplication.h"
#include "support/PortalService.h"
#include "support/TestEnvironment.h"
#include "support/TextImages.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::DesktopApplication;
using test::waitUntil;

QByteArray swaymsg(const QStringList &arguments)
{
    QProcess message;
    message.start(QStringLiteral("swaymsg"), arguments);
    message.waitForFinished();
    return message.readAllStandardOutput();
}

// The windows the compositor shows, each with its client's process id and shell.
QList<QJsonObject> windows()
{
    QList<QJsonObject> found;
    const std::function<void(const QJsonObject &)> visit = [&](const QJsonObject &node) {
        if (node.contains(QStringLiteral("pid")))
            found.append(node);
        for (const char *children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
                visit(child.toObject());
        }
    };
    visit(QJsonDocument::fromJson(swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")})).object());
    return found;
}

class ApplicationWaylandTest : public testing::Test {
protected:
    void TearDown() override
    {
        if (tolvi.state() != QProcess::NotRunning) {
            tolvi.terminate();
            if (!tolvi.waitForFinished(10'000))
                tolvi.kill();
        }
    }

    static bool isRunning()
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.tolvi.Tolvi"));
    }

    // Tolvi as a desktop starts it: Qt's platform is its own choice.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        return environment;
    }

    void start(const QByteArray &settings)
    {
        test::writeFile(home.filePath(QStringLiteral("config/Tolvi/Tolvi.conf")), "[General]\n" + settings);
        tolvi.setProcessEnvironment(environment());
        tolvi.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tolvi.start(QStringLiteral(TOLVI_APPLICATION), {QStringLiteral("--background")});
        ASSERT_TRUE(waitUntil(&isRunning, 20s)) << "Tolvi takes org.tolvi.Tolvi";
    }

    // Gives the source window the keyboard, as a person clicking it would.
    static bool focus(const DesktopApplication &source)
    {
        return waitUntil([&] {
            swaymsg({QStringLiteral("[pid=%1] focus").arg(source.pid())});
            const QList<QJsonObject> shownWindows = windows();
            return std::any_of(shownWindows.begin(), shownWindows.end(), [&](const QJsonObject &window) {
                return window.value(QStringLiteral("pid")).toInteger() == source.pid()
                    && window.value(QStringLiteral("focused")).toBool();
            });
        });
    }

    bool translated() const
    {
        return waitUntil([&] { return shown(QStringLiteral("译文")) == QStringLiteral("Buenos días, mi amigo"); }, 30s);
    }

    std::optional<QString> shown(const QString &name) const
    {
        return test::AccessibleTree::text(tolvi.processId(), name);
    }

    QTemporaryDir home;
    QProcess tolvi;
};

TEST_F(ApplicationWaylandTest, TheSelectionOfAGtkApplicationReachesThePanelTranslated)
{
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY")) << "no X server in this session";
    DesktopApplication source(DesktopApplication::gtkWindow(),
                              {QStringLiteral("Source"), QStringLiteral("Good morning, my friend"), QStringLiteral("text")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    start("translationTarget=es\n");
    ASSERT_TRUE(focus(source)) << "the GTK window has the keyboard";

    QProcess request;
    request.setProcessEnvironment(environment());
    request.start(QStringLiteral(TOLVI_APPLICATION), {QStringLiteral("--translate-selection")});
    ASSERT_TRUE(request.waitForFinished(20'000));
    EXPECT_EQ(request.exitCode(), 0) << "handed to the running Tolvi over D-Bus";

    ASSERT_TRUE(translated())
        << shown(QStringLiteral("译文")).value_or(QStringLiteral("no translation pane")).toStdString() << " / "
        << shown(QStringLiteral("选中的原文")).value_or(QStringLiteral("no source pane")).toStdString();
    EXPECT_EQ(shown(QStringLiteral("选中的原文")), QStringLiteral("Good morning, my friend"));

    bool panelIsWaylands = false;
    for (const QJsonObject &window : windows()) {
        if (window.value(QStringLiteral("pid")).toInteger() == tolvi.processId())
            panelIsWaylands = window.value(QStringLiteral("shell")).toString() == QLatin1String("xdg_shell");
    }
    EXPECT_TRUE(panelIsWaylands) << "Tolvi's panel is a Wayland window";
}

TEST_F(ApplicationWaylandTest, TheDesktopPortalsShortcutOpensThePanelWithTheSelectionTranslated)
{
    test::PortalService portal;
    DesktopApplication source(DesktopApplication::gtkWindow(),
                              {QStringLiteral("Source"), QStringLiteral("Good morning, my friend"), QStringLiteral("text")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    start("translationTarget=es\ntranslationShortcut=t\n");
    ASSERT_TRUE(waitUntil([&] { return !portal.bindings().isEmpty(); }, 20s)) << "Tolvi binds its shortcut";
    EXPECT_EQ(portal.registered(), QStringLiteral("org.tolvi.Tolvi"));
    const QVariantMap binding = portal.bindings().constLast();
    EXPECT_EQ(binding.value(QStringLiteral("preferred_trigger")).toString(), QStringLiteral("CTRL+ALT+t"));

    ASSERT_TRUE(focus(source));
    portal.activate(binding.value(QStringLiteral("session")).toString(), binding.value(QStringLiteral("id")).toString(),
                    QStringLiteral("activation-token"));
    ASSERT_TRUE(translated()) << shown(QStringLiteral("译文")).value_or(QStringLiteral("no panel")).toStdString();
    EXPECT_EQ(shown(QStringLiteral("选中的原文")), QStringLiteral("Good morning, my friend"));
}

TEST_F(ApplicationWaylandTest, TheTrayItemRegistersWithTheDesktopsHostAndOpensAWindow)
{
    DesktopApplication tray(QStringLiteral(TOLVI_STATUS_NOTIFIER_WATCHER), {});
    ASSERT_TRUE(tray.waitForLine(QStringLiteral("ready")));
    start("");
    QStringList item;
    ASSERT_TRUE(waitUntil([&] {
        const QStringList lines = tray.lines().filter(QRegularExpression(QStringLiteral("^item ")));
        if (lines.isEmpty())
            return false;
        item = lines.first().split(QLatin1Char(' '));
        return true;
    }, 20s)) << "Tolvi's item registers with the tray";
    ASSERT_EQ(item.size(), 3);

    // A click on the item, as the tray passes it on.
    QDBusMessage click = QDBusMessage::createMethodCall(item[1], item[2], QStringLiteral("org.kde.StatusNotifierItem"),
                                                        QStringLiteral("Activate"));
    click.setArguments({0, 0});
    EXPECT_EQ(QDBusConnection::sessionBus().call(click).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitUntil([&] {
        const QList<QJsonObject> shownWindows = windows();
        return std::any_of(shownWindows.begin(), shownWindows.end(), [&](const QJsonObject &window) {
            return window.value(QStringLiteral("pid")).toInteger() == tolvi.processId()
                && window.value(QStringLiteral("name")).toString() == QStringLiteral("翻译");
        });
    })) << "the tray's translation window opens";
}

TEST_F(ApplicationWaylandTest, ARegionComesThroughTheDesktopsScreenshotDialogOrItsRefusalIsSaid)
{
    test::PortalService portal;
    QTemporaryDir pictures;
    const QString picture = pictures.filePath(QStringLiteral("Screenshot.png"));
    ASSERT_TRUE(test::TextImages::render({QStringLiteral("sign"), QStringLiteral("Good morning, my friend."),
                                          QStringLiteral("en"), QStringLiteral("DejaVu Sans"), 28, 1.0})
                    .save(picture));
    portal.setScreenshot(picture);
    start("translationSource=en\ntranslationTarget=es\n");

    const auto request = [&] {
        QProcess command;
        command.setProcessEnvironment(environment());
        command.start(QStringLiteral(TOLVI_APPLICATION), {QStringLiteral("--translate-region")});
        return command.waitForFinished(20'000) && command.exitCode() == 0;
    };
    ASSERT_TRUE(request()) << "handed to the running Tolvi over D-Bus";
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("译文")) == QStringLiteral("Buenos días, mi amigo."); }, 30s))
        << shown(QStringLiteral("译文")).value_or(QStringLiteral("no panel")).toStdString();
    EXPECT_EQ(shown(QStringLiteral("选中的原文")), QStringLiteral("Good morning, my friend."));
    EXPECT_TRUE(shown(QStringLiteral("屏幕区域 · 识别语言：英语")).has_value()) << "the panel says it came from the screen";
    ASSERT_EQ(portal.screenshots().size(), 1);
    EXPECT_EQ(portal.screenshots()[0].value(QStringLiteral("interactive")), QVariant(true))
        << "the desktop's own dialog chooses the region";

    const QString refused = QStringLiteral("桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。");
    portal.refuseNextScreenshot(2);
    ASSERT_TRUE(request());
    EXPECT_TRUE(waitUntil([&] { return shown(refused).has_value(); }, 20s)) << "the panel says why";
    EXPECT_EQ(shown(QStringLiteral("选中的原文")), QString()) << "and shows no text";
}

} // namespace
} // namespace tolvi
