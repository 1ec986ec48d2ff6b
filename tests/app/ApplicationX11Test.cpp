// The real program in a desktop session of its own (run-in-x11-session.sh): the global
// shortcut pressed over another application, the selection panel, one instance per
// session, the tray item. What Tolvi shows is read through AT-SPI, as a screen reader
// reads it.
#include "core/Cancellation.h"
#include "support/AccessibleTree.h"
#include "support/DesktopApplication.h"
#include "support/TestEnvironment.h"
#include "support/WebBrowser.h"
#include "support/TextImages.h"
#include "support/X11Desktop.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::DesktopApplication;
using test::waitUntil;
using test::xdotool;

// Window titles that `windows()` matches exactly to find the panel and the region overlay.
const QString panelTitle = QStringLiteral("选区翻译");
const QString overlayTitle = QStringLiteral("拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消");

// A sentence shown only as pixels, as in a picture or a video: nothing reads it as text.
class SentenceWindow final : public QRasterWindow {
public:
    // The picture is rendered once; the window takes its size from the picture and only the
    // top-left corner of `where`.
    SentenceWindow(const QString &text, QRect where)
        : picture_(test::TextImages::render({QStringLiteral("sentence"), text, QStringLiteral("en"),
                                             QStringLiteral("DejaVu Sans"), 40, 1.0}))
    {
        // Bypassing the window manager keeps it unframed and exactly where it was put, so the drag
        // coordinates below land on the text.
        setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        setGeometry(QRect(where.topLeft(), picture_.size()));
        show();
    }

protected:
    // Paints the stored picture at the window's origin on each expose.
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
};

class ApplicationX11Test : public testing::Test {
protected:
    // Enabled once for the suite, because `shown()` reads Tolvi's panes through AT-SPI.
    static void SetUpTestSuite() { ASSERT_TRUE(test::X11Desktop::enableAccessibility()); }

    // Ends Tolvi and any tray the test started: terminate, then kill after ten seconds.
    void TearDown() override
    {
        for (QProcess *process : {&tolvi, &tray}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(10'000))
                    process->kill();
            }
        }
        // The next test's `start()` waits for the name to appear, so this one waits for it to be
        // free before returning.
        ASSERT_TRUE(waitUntil([] { return !isRunning(); }));
    }

    // Tolvi is taken as running while its name is registered on the session bus.
    static bool isRunning()
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.tolvi.Tolvi"));
    }

    // Points configuration and data into the test's temporary home; `start()` and `runAgain()`
    // share it, so a second instance reads the same settings.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        return environment;
    }

    // Starts Tolvi with these settings and waits until it has taken its name.
    void start(const QByteArray &settings, const QStringList &arguments = {})
    {
        // The settings are lines of the file's General group, written before Tolvi reads them.
        test::writeFile(home.filePath(QStringLiteral("config/Tolvi/Tolvi.conf")), "[General]\n" + settings);
        tolvi.setProcessEnvironment(environment());
        // Tolvi's standard error goes to the test's output; standard output stays in the process.
        tolvi.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        tolvi.start(QStringLiteral(TOLVI_APPLICATION), arguments);
        // Up to 20 seconds for Tolvi to take its name.
        ASSERT_TRUE(waitUntil(&isRunning, 20s)) << "Tolvi takes org.tolvi.Tolvi";
    }

    // Runs another `tolvi` and answers its exit status.
    int runAgain(const QStringList &arguments)
    {
        QProcess second;
        second.setProcessEnvironment(environment());
        // Same environment, so the second start finds the same configuration and the same running
        // instance.
        second.start(QStringLiteral(TOLVI_APPLICATION), arguments);
        EXPECT_TRUE(second.waitForFinished(20'000)) << "a second start hands over and ends";
        return second.exitCode();
    }

    // The ids of the visible windows with exactly this name.
    static QStringList windows(const QString &name)
    {
        QProcess search;
        // The name is anchored with ^ and $, so only windows with exactly this name match; xdotool
        // prints one id per line.
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), QLatin1Char('^') + name + QLatin1Char('$')});
        search.waitForFinished();
        // Dropping empty parts removes the trailing newline, so no match gives an empty list.
        return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // By class name, and without `--onlyvisible`, so windows the tray took in are found too.
    static QStringList windowsOfClass(const QString &name)
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--classname"),
                                                 QLatin1Char('^') + name + QLatin1Char('$')});
        search.waitForFinished();
        return QString::fromUtf8(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // What xprop prints, its complaints too.
    static QString xprop(const QStringList &arguments)
    {
        QProcess property;
        // Errors go into the result as well, so an empty result from a `-set` means xprop had
        // nothing to complain about.
        property.setProcessChannelMode(QProcess::MergedChannels);
        property.start(QStringLiteral("xprop"), arguments);
        property.waitForFinished();
        return QString::fromUtf8(property.readAll());
    }

    static QString windowState(const QString &window)
    {
        // Tests look for "HIDDEN" or "ABOVE" in this text.
        return xprop({QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
    }

    // Empty when the window went away meanwhile.
    static QString geometry(const QString &window)
    {
        QProcess query;
        query.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), window});
        query.waitForFinished();
        // xdotool's first line names the window; the lines after it, position and geometry, are
        // what callers compare as text.
        return QString::fromUtf8(query.readAllStandardOutput()).section(QLatin1Char('\n'), 1);
    }

    // Tolvi takes its name before it grabs the shortcut: a press that comes too early is
    // pressed again.
    static bool pressUntilThePanelOpens(const QString &keys)
    {
        // Each try presses the keys and gives the panel three seconds to appear; the tries go on
        // for up to 30 seconds.
        return waitUntil([&] {
            xdotool({QStringLiteral("key"), keys});
            return waitUntil([] { return windows(panelTitle).size() == 1; }, 3s);
        }, 30s);
    }

    // The numbers of a property of the root window or of a window.
    static QList<int> cardinals(const QStringList &arguments)
    {
        QList<int> numbers;
        // xprop prints "NAME(CARDINAL) = a, b, c"; the part after '=' is split at commas. A
        // missing property has no '=', giving one empty part and so the list {0}.
        for (const QString &number : xprop(arguments).section(QLatin1Char('='), 1).split(QLatin1Char(',')))
            numbers.append(number.trimmed().toInt());
        return numbers;
    }

    static QRect workArea()
    {
        const QList<int> area = cardinals({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
        // The first four numbers are x, y, width and height; a shorter list, as from a missing
        // property, gives a null rect.
        return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
    }

    // A window with the frame its window manager gave it; empty while it has none.
    static QRect framed(const QString &window)
    {
        // The frame extents come as left, right, top, bottom.
        const QList<int> extents = cardinals({QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")});
        QProcess query;
        query.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        query.waitForFinished();
        const QString info = QString::fromUtf8(query.readAllStandardOutput());
        const auto number = [&info](const char *name) {
            // Reads the number after a label such as "Width:" in xwininfo's output; a missing
            // label gives 0.
            const QRegularExpression line(QLatin1String(name) + QStringLiteral(":\\s+(-?\\d+)"));
            return line.match(info).captured(1).toInt();
        };
        // No frame extents yet, or no xwininfo output, gives an empty rect, which no work area
        // contains, so callers keep waiting.
        if (extents.size() != 4 || !info.contains(QStringLiteral("Absolute upper-left")))
            return {};
        const QRect client(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                           number("Height"));
        // The margins are reordered into left, top, right, bottom. A client at (10,40) of 800x600
        // with extents 1,1,30,1 gives (9,10) of 802x631.
        return client.marginsAdded({extents[0], extents[2], extents[1], extents[3]});
    }

    std::optional<QString> shown(const QString &name) const
    {
        // Looks up the named element in Tolvi's accessible tree; callers take no value to mean
        // nothing of that name is shown.
        return test::AccessibleTree::text(tolvi.processId(), name);
    }

    // Temporary home holding Tolvi's configuration, data and autostart entry for one test.
    QTemporaryDir home;
    QProcess tolvi;
    QProcess tray;
    test::X11Desktop desktop;
};

TEST_F(ApplicationX11Test, TheShortcutOverAnotherApplicationShowsItsSelectionTranslated)
{
    DesktopApplication source(DesktopApplication::gtkWindow(),
                              {QStringLiteral("Source"), QStringLiteral("Good morning, my friend"), QStringLiteral("text")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    // A known clipboard, so the end of the test can show that reading the selection left it alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("the clipboard before"));
    // Started in the background, so only the shortcut opens a window.
    start("translationTarget=es\ntranslationShortcut=t\n", {QStringLiteral("--background")});
    // The shortcut is pressed over the source window.
    ASSERT_TRUE(desktop.bringToFront(source.pid()));

    const auto translated = [&] { return shown(QStringLiteral("译文")) == QStringLiteral("Buenos días, mi amigo"); };
    ASSERT_TRUE(pressUntilThePanelOpens(QStringLiteral("ctrl+alt+t"))) << "the shortcut opens the panel";
    ASSERT_TRUE(waitUntil(translated, 20s))
        << shown(QStringLiteral("译文")).value_or(QStringLiteral("no translation pane")).toStdString();
    EXPECT_EQ(shown(QStringLiteral("选中的原文")), QStringLiteral("Good morning, my friend"));
    // After the panel opens, the source window is still the frontmost one.
    EXPECT_EQ(desktop.watcher.frontmost()->processId, source.pid()) << "the application keeps the keyboard";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the clipboard before"));

    // A second press reuses the panel where the user put it, with a fresh translation window.
    const QStringList panels = windows(panelTitle);
    ASSERT_EQ(panels.size(), 1);
    const QString placed = geometry(panels.first());
    // Moves the panel as a user would, then waits until its geometry text differs.
    xdotool({QStringLiteral("windowmove"), panels.first(), QStringLiteral("120"), QStringLiteral("90")});
    ASSERT_TRUE(waitUntil([&] { return geometry(panels.first()) != placed; }));
    // Where the panel stands after the move; the second press must leave it there.
    const QString frame = geometry(panels.first());
    ASSERT_TRUE(desktop.bringToFront(source.pid()));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+t")});
    // The label under this name shows the second translation has ended.
    ASSERT_TRUE(waitUntil([&] { return shown(QStringLiteral("翻译完成。")).has_value(); }, 20s));
    // The same single window id, so no second panel was made.
    EXPECT_EQ(windows(panelTitle), panels);
    EXPECT_EQ(geometry(panels.first()), frame);

    // A minimised panel comes back with the next press.
    xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), panels.first()});
    ASSERT_TRUE(desktop.bringToFront(source.pid()));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+t")});
    // The panel counts as back once its state no longer contains HIDDEN.
    EXPECT_TRUE(waitUntil([&] { return !windowState(panels.first()).contains(QStringLiteral("HIDDEN")); }));
}

TEST_F(ApplicationX11Test, TheShortcutOverAWebPageTranslatesWhatIsSelectedThere)
{
#ifndef TOLVI_DRIVES_REAL_APPLICATIONS
    // Skipped unless the build drives installed browsers.
    GTEST_SKIP() << "the distribution's browsers are driven in the normal build";
#endif
    using test::WebBrowser;
    WebBrowser browser(WebBrowser::Kind::firefox);
    ASSERT_TRUE(browser.waitUntilShown());
    QGuiApplication::clipboard()->setText(QStringLiteral("the clipboard before"));
    start("translationTarget=es\ntranslationShortcut=t\n", {QStringLiteral("--background")});
    // Firefox tells the accessibility bus of a new selection a moment after it made it:
    // the test presses the shortcut once the page's focus shows it, as a person would
    // after seeing it highlighted.
    const auto focusIs = [&](const std::function<bool(const FocusedElementReader::Element &)> &wanted) {
        // The pause lets Firefox report the selection before the focus is read; the focus query
        // waits up to a second.
        test::await(sleepFor(200ms, {}));
        const FocusedElementReader::Focus focus = test::await(desktop.elements.focus(browser.pid(), 1s));
        // False when the browser reports no focused element.
        return focus.element && wanted(*focus.element);
    };
    const auto selects = [](const std::optional<QString> &text) {
        // Matches an element that answers for its selection with exactly this text; `std::nullopt`
        // matches one with no selection.
        return [text](const FocusedElementReader::Element &element) {
            return element.answersForSelection && element.selection.text == text;
        };
    };
    const auto make = [&](const std::function<void()> &gesture,
                          const std::function<bool(const FocusedElementReader::Element &)> &wanted) {
        // The gesture is repeated each try, with three seconds to see it take effect, for up to 30
        // seconds in all.
        return waitUntil([&] {
            gesture();
            return waitUntil([&] { return focusIs(wanted); }, 3s);
        }, 30s);
    };
    // The panel keeps the place it was given; put away, it leaves the page to the pointer.
    const auto putPanelAway = [] {
        // Minimised with `--sync`, so the next clicks reach the page and not the panel.
        for (const QString &panel : windows(panelTitle))
            xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), panel});
    };
    // Empty strings for missing panes, so comparisons and `contains` need no optional.
    const auto sourceShown = [&] { return shown(QStringLiteral("选中的原文")).value_or(QString()); };
    const auto translationShown = [&] { return shown(QStringLiteral("译文")).value_or(QString()); };

    // A paragraph: the first press opens the panel once Tolvi has grabbed the shortcut.
    ASSERT_TRUE(make([&] { browser.tripleClick(WebBrowser::firstParagraph); }, selects(WebBrowser::firstSentence)));
    ASSERT_TRUE(pressUntilThePanelOpens(QStringLiteral("ctrl+alt+t")));
    ASSERT_TRUE(waitUntil([&] { return translationShown() == QStringLiteral("Buenos días, mi amigo."); }, 30s))
        << translationShown().toStdString();
    EXPECT_EQ(sourceShown(), WebBrowser::firstSentence);
    EXPECT_EQ(desktop.watcher.frontmost()->processId, browser.pid()) << "the browser keeps the keyboard";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the clipboard before"));

    // Two paragraphs and a link, each paragraph on its line.
    putPanelAway();
    ASSERT_TRUE(make([&] {
        // Clicking empty space first clears the previous selection before the drag makes a new
        // one.
        browser.click(WebBrowser::emptySpace);
        browser.drag(WebBrowser::firstParagraphStart, WebBrowser::pastSecondParagraph);
    }, selects(WebBrowser::firstSentence + QLatin1Char('\n') + WebBrowser::secondSentence)));
    // A single press: the panel was opened by an earlier one, so no grab has to be waited for.
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+t")});
    // Where the page is slow to answer the accessibility bus, PRIMARY is read, which
    // leaves a blank line between the paragraphs.
    EXPECT_TRUE(waitUntil([&] {
        // Collapsing doubled newlines makes the text read through PRIMARY and through the
        // accessibility bus compare alike.
        return translationShown().replace(QStringLiteral("\n\n"), QStringLiteral("\n"))
               == QStringLiteral("Buenos días, mi amigo.\nEl tiempo es bueno hoy. Visita nuestro jardín pronto.");
    }, 30s)) << translationShown().toStdString();

    // The selection ended with a click; the browser still offers it as PRIMARY.
    putPanelAway();
    // After the click the page reports no selection.
    ASSERT_TRUE(make([&] { browser.click(WebBrowser::emptySpace); }, selects(std::nullopt)));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+t")});
    EXPECT_TRUE(waitUntil([&] {
        // The message under this name says nothing was selected; the translation pane stays empty.
        return shown(QStringLiteral("没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。")).has_value();
    }, 30s)) << "the panel says that nothing was selected";
    EXPECT_EQ(translationShown(), QString());

    // A password field.
    putPanelAway();
    ASSERT_TRUE(make([&] {
        // Ctrl+A selects the password field's contents before the press.
        browser.click(WebBrowser::passwordField);
        browser.keys(QStringLiteral("ctrl+a"));
    }, [](const FocusedElementReader::Element &element) { return element.isPassword; }));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+t")});
    EXPECT_TRUE(waitUntil([&] { return shown(QStringLiteral("密码输入框中的内容不读取。")).has_value(); }, 30s));
    // The password must not appear in the source pane.
    EXPECT_FALSE(sourceShown().contains(WebBrowser::password));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the clipboard before"));
}

TEST_F(ApplicationX11Test, ARegionDraggedOverASentenceShowsItTranslated)
{
    // At (100,150); the zero width and height are not used, since the window takes the picture's
    // size.
    SentenceWindow sentence(QStringLiteral("Good morning, my friend."), QRect(100, 150, 0, 0));
    // Exposed before Tolvi starts, so the sentence is on screen when the region is chosen.
    ASSERT_TRUE(waitUntil([&] { return sentence.isExposed(); }));
    QGuiApplication::clipboard()->setText(QStringLiteral("the clipboard before"));
    start("translationSource=en\ntranslationTarget=es\n", {QStringLiteral("--background")});

    // A second start with `--translate-region` hands the request over and ends with status 0.
    EXPECT_EQ(runAgain({QStringLiteral("--translate-region")}), 0);
    ASSERT_TRUE(waitUntil([] { return !windows(overlayTitle).isEmpty(); }, 20s)) << "the overlay opens";
    // Over the sentence and a little around it, as a person drags.
    const QRect over = sentence.geometry().adjusted(-10, -8, 10, 8);
    // One xdotool call presses at the top-left, moves through the centre and releases at the
    // bottom-right.
    xdotool({QStringLiteral("mousemove"), QString::number(over.left()), QString::number(over.top()),
             QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
             QString::number(over.center().x()), QString::number(over.center().y()), QStringLiteral("mousemove"),
             QString::number(over.right()), QString::number(over.bottom()), QStringLiteral("mouseup"),
             QStringLiteral("1")});

    const auto translated = [&] { return shown(QStringLiteral("译文")) == QStringLiteral("Buenos días, mi amigo."); };
    // On failure the message shows both the translation and the source pane.
    ASSERT_TRUE(waitUntil(translated, 30s))
        << shown(QStringLiteral("译文")).value_or(QStringLiteral("no panel")).toStdString() << " / "
        << shown(QStringLiteral("选中的原文")).value_or(QString()).toStdString();
    EXPECT_EQ(shown(QStringLiteral("选中的原文")), QStringLiteral("Good morning, my friend."));
    EXPECT_TRUE(shown(QStringLiteral("屏幕区域 · 识别语言：英语")).has_value()) << "the panel says it came from the screen";
    // One panel shows the result.
    EXPECT_EQ(windows(panelTitle).size(), 1);
    EXPECT_TRUE(windows(overlayTitle).isEmpty()) << "the overlay is gone";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the clipboard before"));
}

TEST_F(ApplicationX11Test, EscapeInTheOverlayLeavesNothingOpen)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("the clipboard before"));
    start("translationSource=en\ntranslationTarget=es\n", {QStringLiteral("--background")});
    // Two rounds, so the second overlay opens after the first was cancelled.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(runAgain({QStringLiteral("--translate-region")}), 0);
        ASSERT_TRUE(waitUntil([] { return !windows(overlayTitle).isEmpty(); }, 20s)) << "round " << round;
        // It takes the keyboard once the X server shows it: Escape until it goes.
        ASSERT_TRUE(waitUntil([] {
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            return waitUntil([] { return windows(overlayTitle).isEmpty(); }, 1s);
        })) << "Escape closes the overlay";
    }
    // The second overlay came after the first had ended: had it opened anything, it
    // would be there.
    EXPECT_TRUE(windows(panelTitle).isEmpty());
    // Neither a panel nor the main window may remain.
    EXPECT_TRUE(windows(QStringLiteral("Tolvi")).isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the clipboard before"));
}

TEST_F(ApplicationX11Test, ThePanelFloatsWhenAsked)
{
    DesktopApplication source(DesktopApplication::gtkWindow(),
                              {QStringLiteral("Source"), QStringLiteral("Good morning"), QStringLiteral("text")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    // Shortcut "space" with Ctrl and Alt, and the setting that keeps the panel above other
    // windows.
    start("translationTarget=es\ntranslationShortcut=space\nselectionWindowAlwaysOnTop=true\n",
          {QStringLiteral("--background")});
    ASSERT_TRUE(desktop.bringToFront(source.pid()));
    ASSERT_TRUE(pressUntilThePanelOpens(QStringLiteral("ctrl+alt+space")));
    // The window manager's state for the panel must contain ABOVE.
    EXPECT_TRUE(waitUntil([&] { return windowState(windows(panelTitle).first()).contains(QStringLiteral("ABOVE")); }));
}

TEST_F(ApplicationX11Test, ASecondStartAndTheCommandLineReachTheRunningInstance)
{
    start("translationTarget=es\n", {QStringLiteral("--background")});
    // `--background` opens no main window.
    EXPECT_TRUE(windows(QStringLiteral("Tolvi")).isEmpty()) << "no main window at a login launch";
    // A second start with no arguments shows the running instance's main window and ends with
    // status 0.
    EXPECT_EQ(runAgain({}), 0);
    EXPECT_TRUE(waitUntil([] { return windows(QStringLiteral("Tolvi")).size() == 1; }));
    EXPECT_EQ(runAgain({QStringLiteral("--translate-selection")}), 0);
    EXPECT_TRUE(waitUntil([] { return windows(panelTitle).size() == 1; }));
    // The first instance is still running after both hand-overs.
    EXPECT_EQ(tolvi.state(), QProcess::Running);
}

TEST_F(ApplicationX11Test, AStartThatTheLauncherLeavesToTheApplicationAlsoReachesTheRunningInstance)
{
    start("translationTarget=es\n", {QStringLiteral("--background")});
    // Options beside the request: the application itself finds the name taken and hands over.
    EXPECT_EQ(runAgain({QStringLiteral("--hymt"), QStringLiteral("--background")}), 0);
    EXPECT_TRUE(waitUntil([] { return windows(QStringLiteral("Tolvi")).size() == 1; }));
    EXPECT_EQ(tolvi.state(), QProcess::Running);
}

TEST_F(ApplicationX11Test, TheTrayItemAppearsWithALateTrayAndOpensAWindow)
{
    start("translationTarget=es\n", {QStringLiteral("--background")});
    // Desktops often start their panel after the applications of the login.
    tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                                          QStringLiteral("left"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                                          QStringLiteral("--width"), QStringLiteral("64"), QStringLiteral("--height"),
                                          QStringLiteral("32")});
    ASSERT_TRUE(tray.waitForStarted());
    // The item is a small window of Tolvi's that the tray took in, at the tray's corner.
    // The toolkit may replace that window while the tray settles, so a click that finds
    // it gone looks for it again.
    const auto clickItem = [] {
        // The item window is told apart from Tolvi's other windows of this class by its place and
        // width.
        const QStringList items = windowsOfClass(QStringLiteral("tolvi"));
        const auto inTray = std::find_if(items.begin(), items.end(), [](const QString &window) {
            const QString frame = geometry(window);
            // Matched as text against xdotool's geometry output: position 1,1 and 22 pixels wide.
            return frame.contains(QStringLiteral("Position: 1,1")) && frame.contains(QStringLiteral("Geometry: 22x"));
        });
        if (inTray == items.end())
            return false;
        // An xdotool call that fails is reported as an exception here, taken as a click that did
        // not happen, and the wait tries again.
        try {
            // Clicks eight pixels into the item window.
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), *inTray, QStringLiteral("8"),
                     QStringLiteral("8"), QStringLiteral("click"), QStringLiteral("1")});
            return true;
        } catch (const std::exception &) {
            return false;
        }
    };
    const auto opened = [] { return windows(QStringLiteral("翻译")).size() == 1; };
    // Each click gets three seconds to open the window named here, for up to 30 seconds in all.
    EXPECT_TRUE(waitUntil([&] { return clickItem() && waitUntil(opened, 3s); }, 30s))
        << "the item sits in the tray and a click on it opens the window";
}

TEST_F(ApplicationX11Test, TheWindowsKeepToTheWorkAreaOfASmallScreen)
{
    // A panel along the bottom reserves its edge, as a desktop's taskbar does, and leaves
    // less room than the window's usual size.
    DesktopApplication panel(DesktopApplication::gtkWindow(),
                             {QStringLiteral("Panel"), QStringLiteral("-"), QStringLiteral("button")});
    // The panel window is up before its strut is set.
    ASSERT_TRUE(panel.waitForLine(QStringLiteral("ready")));
    // Shown by GTK, the window is mapped by the window manager a moment later.
    ASSERT_TRUE(waitUntil([] { return windows(QStringLiteral("Panel")).size() == 1; }, 10s));
    // The strut reserves 90 pixels along the bottom, from x 0 to 1279; xprop prints nothing when
    // the property was set.
    EXPECT_EQ(xprop({QStringLiteral("-id"), windows(QStringLiteral("Panel")).first(), QStringLiteral("-f"), QStringLiteral("_NET_WM_STRUT_PARTIAL"),
                     QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WM_STRUT_PARTIAL"),
                     QStringLiteral("0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0, 1279")}),
              QString());
    // With 90 pixels reserved at the bottom, the work area is the screen less those: 1280 wide and
    // 710 high.
    ASSERT_TRUE(waitUntil([] { return workArea() == QRect(0, 0, 1280, 710); }, 10s))
        << xprop({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}).toStdString();

    // Started without `--background`, so the main window opens.
    start("translationTarget=es\n");
    ASSERT_TRUE(waitUntil([] { return windows(QStringLiteral("Tolvi")).size() == 1; }, 20s));
    const QString window = windows(QStringLiteral("Tolvi")).first();
    // The framed window must lie in the work area; an empty rect while unframed keeps the wait
    // going.
    EXPECT_TRUE(waitUntil([&] { return workArea().contains(framed(window)); }, 10s))
        << "the main window with its frame lies within the work area";
    EXPECT_TRUE(shown(QStringLiteral("译文")).has_value()) << "and shows its panes";

    // Asks the running instance over D-Bus, as the desktop does.
    QDBusInterface bus(QStringLiteral("org.tolvi.Tolvi"), QStringLiteral("/org/tolvi/Tolvi"), QStringLiteral("org.tolvi.Tolvi"));
    // An empty error message means the call was answered.
    ASSERT_TRUE(bus.call(QStringLiteral("OpenSettings")).errorMessage().isEmpty());
    ASSERT_TRUE(waitUntil([] { return windows(QStringLiteral("设置")).size() == 1; }, 20s));
    const QString settings = windows(QStringLiteral("设置")).first();
    EXPECT_TRUE(waitUntil([&] { return workArea().contains(framed(settings)); }, 10s))
        << "so does the Settings window";
}

TEST_F(ApplicationX11Test, OneSettingsWindowWhoseLoginToggleWritesTheAutostartEntry)
{
    start("translationTarget=es\n");
    ASSERT_TRUE(waitUntil([] { return windows(QStringLiteral("Tolvi")).size() == 1; }, 20s));
    // Ctrl+, in the main window, then the desktop's request over D-Bus.
    ASSERT_TRUE(desktop.bringToFront(tolvi.processId()));
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+comma")});
    ASSERT_TRUE(waitUntil([] { return windows(QStringLiteral("设置")).size() == 1; }, 20s));
    QDBusInterface bus(QStringLiteral("org.tolvi.Tolvi"), QStringLiteral("/org/tolvi/Tolvi"), QStringLiteral("org.tolvi.Tolvi"));
    // The D-Bus request comes while a Settings window is already open.
    EXPECT_TRUE(bus.call(QStringLiteral("OpenSettings")).errorMessage().isEmpty());
    // A predicate that is never true makes this a half-second pause, giving a second window time
    // to appear.
    test::waitUntil([] { return false; }, 500ms);
    EXPECT_EQ(windows(QStringLiteral("设置")).size(), 1) << "one Settings window";
    // Reads a window's icon as xprop prints it; with no such window the id is empty and xprop's
    // complaint is returned.
    const auto icon = [](const QString &name) {
        return xprop({QStringLiteral("-id"), windows(name).value(0), QStringLiteral("-notype"),
                      QStringLiteral("_NET_WM_ICON")});
    };
    EXPECT_EQ(icon(QStringLiteral("设置")), icon(QStringLiteral("Tolvi"))) << "it carries Tolvi's image, as the main window does";

    // The entry lies under XDG_CONFIG_HOME, which points into the test's home.
    const QString entry = home.filePath(QStringLiteral("config/autostart/org.tolvi.Tolvi.desktop"));
    // Pressed through AT-SPI by its accessible name, retried until the control can be found.
    ASSERT_TRUE(waitUntil([&] { return test::AccessibleTree::press(tolvi.processId(), QStringLiteral("登录时启动应用")); }));
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(entry); }));
    // The entry starts Tolvi in the background, as a login launch does.
    EXPECT_TRUE(test::readFile(entry).contains("Exec=" + QByteArray(TOLVI_APPLICATION) + " --background\n"));
    // A second press of the same control removes the entry.
    ASSERT_TRUE(test::AccessibleTree::press(tolvi.processId(), QStringLiteral("登录时启动应用")));
    EXPECT_TRUE(waitUntil([&] { return !QFile::exists(entry); }));
}

} // namespace
} // namespace tolvi
