// The real program in a headless Wayland session of its own (run-in-wayland-session.sh):
// a GTK application's selection reaches the panel, translated, with no X server at all.
// What Tolvi shows is read through AT-SPI, as a screen reader reads it.
#include "app/RunningTolvi.h"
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

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::DesktopApplication;
using test::waitUntil;

// Runs swaymsg with these arguments against the session's compositor and waits for it to end; its
// standard output is what `windows()` parses as JSON, and `focus()` ignores it.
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
    // Filled by the recursive walk below in the order sway lists its tree.
    QList<QJsonObject> found;
    // A `std::function` rather than a plain lambda, so that the lambda can call itself through the
    // reference it captures.
    const std::function<void(const QJsonObject &)> visit = [&](const QJsonObject &node) {
        // Only nodes carrying a pid are collected; every node, collected or not, is still walked
        // for its children.
        if (node.contains(QStringLiteral("pid")))
            found.append(node);
        // Tiled and floating windows sit in separate child arrays, so both are walked.
        for (const char *children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue &child : node.value(QLatin1String(children)).toArray())
                visit(child.toObject());
        }
    };
    // Output that is not a JSON object gives an empty object here, and so an empty list.
    visit(QJsonDocument::fromJson(swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree")})).object());
    return found;
}

// Gives the source window the keyboard, as a person clicking it would.
bool focus(const DesktopApplication &source)
{
    // The focus command is sent again on each try, because the window may not be in the tree yet
    // when the first one goes out; success is sway itself reporting that window of the source's
    // pid as focused.
    return waitUntil([&] {
        swaymsg({QStringLiteral("[pid=%1] focus").arg(source.pid())});
        const QList<QJsonObject> shownWindows = windows();
        return std::any_of(shownWindows.begin(), shownWindows.end(), [&](const QJsonObject &window) {
            // Each window is matched by its client's process id, so this finds the source window
            // whatever its title.
            return window.value(QStringLiteral("pid")).toInteger() == source.pid()
                && window.value(QStringLiteral("focused")).toBool();
        });
    });
}

// Presses keys through a virtual keyboard of sway's: "-k Escape".
bool type(const QStringList &arguments)
{
    // wtype runs once per call; a call presses the keys given after `-k`.
    QProcess wtype;
    wtype.start(QStringLiteral("wtype"), arguments);
    // Success needs wtype to end on its own, within ten seconds, with exit code 0.
    return wtype.waitForFinished(10'000) && wtype.exitStatus() == QProcess::NormalExit && wtype.exitCode() == 0;
}

// Counts the fixture's printed lines that equal `line` exactly, not lines that merely contain it.
int linesOf(DesktopApplication &application, const QString &line)
{
    return int(application.lines().count(line));
}

// The item lines a tray fixture printed: "item <service> <path>".
QList<QStringList> registeredItems(DesktopApplication &tray)
{
    // Each line is split on single spaces, so "item <service> <path>" gives "item", the service
    // name and the path, in that order.
    QList<QStringList> items;
    for (const QString &line : tray.lines().filter(QRegularExpression(QStringLiteral("^item "))))
        items.append(line.split(QLatin1Char(' ')));
    return items;
}

// Each test gets its own `tolvi` member, through which it starts Tolvi and reads what it shows.
class ApplicationWaylandTest : public testing::Test {
protected:
    test::RunningTolvi tolvi;
};

TEST_F(ApplicationWaylandTest, TheSelectionOfAGtkApplicationReachesThePanelTranslated)
{
    // Without DISPLAY no X connection can be made, so the selection can only come over Wayland.
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY")) << "no X server in this session";
    DesktopApplication source(DesktopApplication::gtkWindow(),
                              {QStringLiteral("Source"), QStringLiteral("Good morning, my friend"), QStringLiteral("text")});
    // The source window is up before Tolvi starts, so that it can be focused.
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    // The settings give Spanish as the translation target.
    ASSERT_TRUE(tolvi.start("translationTarget=es\n")) << "Tolvi takes org.tolvi.Tolvi";
    // The source gets the keyboard before the request, so it is the focused window when Tolvi
    // reads the selection.
    ASSERT_TRUE(focus(source)) << "the GTK window has the keyboard";

    // Exit status 0 from this second invocation means the running instance took the request.
    EXPECT_EQ(tolvi.request({QStringLiteral("--translate-selection")}), 0) << "handed to the running Tolvi over D-Bus";
    // On failure the message shows every pane, so a wrong translation can be told from a missing
    // one.
    ASSERT_TRUE(tolvi.translates(QStringLiteral("Buenos días, mi amigo"))) << tolvi.panes();
    // The pane under this name shows the source text as it was read.
    EXPECT_EQ(tolvi.shown(QStringLiteral("选中的原文")), QStringLiteral("Good morning, my friend"));

    // Stays false if no window of Tolvi's process is in the tree.
    bool panelIsWaylands = false;
    // The last window with Tolvi's pid decides; an X client would report another shell than
    // xdg_shell.
    for (const QJsonObject &window : windows()) {
        if (window.value(QStringLiteral("pid")).toInteger() == tolvi.pid())
            panelIsWaylands = window.value(QStringLiteral("shell")).toString() == QLatin1String("xdg_shell");
    }
    EXPECT_TRUE(panelIsWaylands) << "Tolvi's panel is a Wayland window";
}

TEST_F(ApplicationWaylandTest, ThePanelTakesTheKeyboardAndEscapeGivesItBackToTheSourceWindow)
{
    // The extra "keyboard" argument makes the fixture print the "focus in", "focus out" and "key
    // …" lines read below.
    DesktopApplication source(DesktopApplication::gtkWindow(), {QStringLiteral("Source"), QStringLiteral("Good morning, my friend"),
                                                                QStringLiteral("text"), QStringLiteral("keyboard")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(tolvi.start("translationTarget=es\n"));
    ASSERT_TRUE(focus(source));
    // Waits for sway's focus to reach GTK itself, not just the tree.
    ASSERT_TRUE(waitUntil([&] { return linesOf(source, QStringLiteral("focus in")) > 0; }));
    // The focus-in count so far, so that a later return of focus shows as a higher count.
    const int focused = linesOf(source, QStringLiteral("focus in"));

    EXPECT_EQ(tolvi.request({QStringLiteral("--translate-selection")}), 0);
    ASSERT_TRUE(tolvi.translates(QStringLiteral("Buenos días, mi amigo"))) << tolvi.panes();
    // A focus-out of the source shows the panel took the keyboard.
    ASSERT_TRUE(waitUntil([&] { return linesOf(source, QStringLiteral("focus out")) > 0; })) << "sway focuses the panel";
    // Escape goes to whichever window has the keyboard, which here should be the panel.
    ASSERT_TRUE(type({QStringLiteral("-k"), QStringLiteral("Escape")}));
    ASSERT_TRUE(waitUntil([&] { return linesOf(source, QStringLiteral("focus in")) > focused; })) << "Escape gives it back";
    // Zero "key Escape" lines means the key reached the panel, not the source.
    EXPECT_EQ(linesOf(source, QStringLiteral("key Escape")), 0) << "the panel had the Escape key";
    // A key after focus returns must reach the source, showing wtype's keys do arrive there and
    // the zero above is not a lost key.
    ASSERT_TRUE(type({QStringLiteral("-k"), QStringLiteral("Shift_L")}));
    EXPECT_TRUE(waitUntil([&] { return linesOf(source, QStringLiteral("key Shift_L")) > 0; }));
}

TEST_F(ApplicationWaylandTest, TheDesktopPortalsShortcutOpensThePanelWithTheSelectionTranslated)
{
    // The portal service the test runs records Tolvi's registration and shortcut bindings and can
    // send an activation.
    test::PortalService portal;
    DesktopApplication source(DesktopApplication::gtkWindow(),
                              {QStringLiteral("Source"), QStringLiteral("Good morning, my friend"), QStringLiteral("text")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    // The shortcut setting holds only the letter; the binding below shows it combined with Ctrl
    // and Alt.
    ASSERT_TRUE(tolvi.start("translationTarget=es\ntranslationShortcut=t\n"));
    // Up to 20 seconds for the binding to arrive.
    ASSERT_TRUE(waitUntil([&] { return !portal.bindings().isEmpty(); }, 20s)) << "Tolvi binds its shortcut";
    EXPECT_EQ(portal.registered(), QStringLiteral("org.tolvi.Tolvi"));
    // The most recent binding is the one activated.
    const QVariantMap binding = portal.bindings().constLast();
    // Setting "t" turns into the trigger "CTRL+ALT+t" that the portal is asked for.
    EXPECT_EQ(binding.value(QStringLiteral("preferred_trigger")).toString(), QStringLiteral("CTRL+ALT+t"));

    ASSERT_TRUE(focus(source));
    // The session and id from that binding tell the portal which shortcut fired, as the desktop
    // does when the keys are pressed.
    portal.activate(binding.value(QStringLiteral("session")).toString(), binding.value(QStringLiteral("id")).toString(),
                    QStringLiteral("activation-token"));
    ASSERT_TRUE(tolvi.translates(QStringLiteral("Buenos días, mi amigo"))) << tolvi.panes();
    EXPECT_EQ(tolvi.shown(QStringLiteral("选中的原文")), QStringLiteral("Good morning, my friend"));
}

TEST_F(ApplicationWaylandTest, TheTrayItemRegistersWithTheDesktopsHostAndOpensAWindow)
{
    // The tray fixture starts before Tolvi, so Tolvi finds a watcher already on the bus.
    DesktopApplication tray(QStringLiteral(TOLVI_STATUS_NOTIFIER_WATCHER), {});
    ASSERT_TRUE(tray.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(tolvi.start(""));
    ASSERT_TRUE(waitUntil([&] { return !registeredItems(tray).isEmpty(); }, 20s)) << "Tolvi's item registers with the tray";
    const QStringList item = registeredItems(tray).constFirst();
    // Exactly three fields, so `item[1]` and `item[2]` are the service and path.
    ASSERT_EQ(item.size(), 3);

    // A click on the item, as the tray passes it on.
    QDBusMessage click = QDBusMessage::createMethodCall(item[1], item[2], QStringLiteral("org.kde.StatusNotifierItem"),
                                                        QStringLiteral("Activate"));
    // StatusNotifierItem's Activate takes the x and y of the click.
    click.setArguments({0, 0});
    // A reply rather than an error message means Tolvi's item answered the call.
    EXPECT_EQ(QDBusConnection::sessionBus().call(click).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitUntil([&] {
        const QList<QJsonObject> shownWindows = windows();
        return std::any_of(shownWindows.begin(), shownWindows.end(), [&](const QJsonObject &window) {
            // The window must belong to Tolvi's process and carry this name.
            return window.value(QStringLiteral("pid")).toInteger() == tolvi.pid()
                && window.value(QStringLiteral("name")).toString() == QStringLiteral("翻译");
        });
    })) << "the tray's translation window opens";
}

TEST_F(ApplicationWaylandTest, TheTrayItemRegistersWithATrayThatStartsLaterAndAgainWhenItComesBack)
{
    // No tray runs yet when Tolvi starts.
    ASSERT_TRUE(tolvi.start(""));
    // Tolvi is up, without a tray: its own windows' menus answer, the tray's item waits.
    EXPECT_EQ(tolvi.request({QStringLiteral("--translate-selection")}), 0);

    // Two rounds: the first watcher appears after Tolvi, the second appears after the first has
    // gone.
    for (const char *round : {"a tray that starts after Tolvi", "the same tray started again"}) {
        SCOPED_TRACE(round);
        // A new tray process each round, stopped at the end, so the second round sees a watcher
        // Tolvi has not registered with yet.
        DesktopApplication tray(QStringLiteral(TOLVI_STATUS_NOTIFIER_WATCHER), {});
        ASSERT_TRUE(tray.waitForLine(QStringLiteral("ready")));
        ASSERT_TRUE(waitUntil([&] { return !registeredItems(tray).isEmpty(); }, 10s)) << "within a few seconds";
        // The registered service name must belong to Tolvi's process, found through the bus
        // daemon.
        EXPECT_EQ(qint64(QDBusConnection::sessionBus().interface()->servicePid(registeredItems(tray).constFirst().value(1)).value()),
                  tolvi.pid())
            << "Tolvi's item";
        tray.stop();
    }
}

TEST_F(ApplicationWaylandTest, ARegionComesThroughTheDesktopsScreenshotDialogOrItsRefusalIsSaid)
{
    test::PortalService portal;
    // The temporary directory holds the picture the portal hands out as its screenshot.
    QTemporaryDir pictures;
    const QString picture = pictures.filePath(QStringLiteral("Screenshot.png"));
    // The rendered sentence is saved as a PNG, which the portal then returns for each screenshot
    // request.
    ASSERT_TRUE(test::TextImages::render({QStringLiteral("sign"), QStringLiteral("Good morning, my friend."),
                                          QStringLiteral("en"), QStringLiteral("DejaVu Sans"), 28, 1.0})
                    .save(picture));
    portal.setScreenshot(picture);
    ASSERT_TRUE(tolvi.start("translationSource=en\ntranslationTarget=es\n"));

    // One lambda for both requests below, each needing exit status 0.
    const auto request = [&] { return tolvi.request({QStringLiteral("--translate-region")}) == 0; };
    ASSERT_TRUE(request()) << "handed to the running Tolvi over D-Bus";
    // OCR and translation get up to 30 seconds; on failure the message shows what the pane held,
    // or "no panel".
    ASSERT_TRUE(waitUntil([&] { return tolvi.shown(QStringLiteral("译文")) == QStringLiteral("Buenos días, mi amigo."); }, 30s))
        << tolvi.shown(QStringLiteral("译文")).value_or(QStringLiteral("no panel")).toStdString();
    EXPECT_EQ(tolvi.shown(QStringLiteral("选中的原文")), QStringLiteral("Good morning, my friend."));
    // The label under this name tells the user the text came from the screen and which language
    // was recognised.
    EXPECT_TRUE(tolvi.shown(QStringLiteral("屏幕区域 · 识别语言：英语")).has_value()) << "the panel says it came from the screen";
    // Exactly one screenshot request so far.
    ASSERT_EQ(portal.screenshots().size(), 1);
    // The request asks for the desktop's interactive dialog.
    EXPECT_EQ(portal.screenshots()[0].value(QStringLiteral("interactive")), QVariant(true))
        << "the desktop's own dialog chooses the region";

    const QString refused = QStringLiteral("桌面拒绝了屏幕截图。请在桌面的隐私设置中允许 Tolvi 截取屏幕，然后再试。");
    // The portal refuses the screenshot requests that follow.
    portal.refuseNextScreenshot(2);
    ASSERT_TRUE(request());
    EXPECT_TRUE(waitUntil([&] { return tolvi.shown(refused).has_value(); }, 20s)) << "the panel says why";
    // Compared with an empty QString, so the pane must be there and empty, not just missing.
    EXPECT_EQ(tolvi.shown(QStringLiteral("选中的原文")), QString()) << "and shows no text";
}

} // namespace
} // namespace tolvi
