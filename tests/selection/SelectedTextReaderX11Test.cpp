// The reader with the real X11 and AT-SPI services against fixture applications of our
// own and xterm.
#include "selection/ReaderX11Fixture.h"

#include "support/PackagedRuntime.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using Code = SelectionError::Code;
using test::await;
using test::awaitError;
using test::DesktopApplication;
using test::waitUntil;
using test::xdotool;

using test::clipboardBefore;
using test::LoggingTerminal;

// A fixture application of one toolkit, for tables of cases.
struct ToolkitWindow {
    // Shown by SCOPED_TRACE, so a failure names the toolkit of its row.
    const char *toolkit;
    // Program and arguments are passed unchanged to DesktopApplication. The argument order differs
    // per toolkit, as the tables show.
    QString program;
    QStringList arguments;
};

// Tests against real fixture windows and xterm. The whole check that no key reached a window
// relies on the fixture applications printing "ready" at start and a "key …" line for each key
// they receive.
class SelectedTextReaderX11Test : public test::ReaderX11Fixture {
protected:
    // Starts the window, brings it to the front and waits until its focused element
    // satisfies `accessible`: toolkits register their accessible trees a while after start.
    std::unique_ptr<DesktopApplication> startAccessible(const ToolkitWindow &window,
                                                        const std::function<bool(const FocusedElementReader::Element &)> &accessible)
    {
        auto application = std::make_unique<DesktopApplication>(window.program, window.arguments);
        // The steps run in order and stop at the first failure. The window must print "ready"
        // before it is brought to the front, and the focus is polled only after that. On any
        // failure the result is null, so ASSERT_TRUE(source) ends the test.
        const bool ready = application->waitForLine(QStringLiteral("ready")) && bringToFront(application->pid())
            && waitUntil([&] {
                   // Each poll waits at most 1 s for the accessibility bus, and waitUntil repeats
                   // it until the toolkit's tree shows the element.
                   const auto element = await(elements.focus(application->pid(), 1s)).element;
                   return element && accessible(*element);
               });
        return ready ? std::move(application) : nullptr;
    }
};

TEST_F(SelectedTextReaderX11Test, ReadsTheFocusedFieldThroughAccessibility)
{
    const QString text = QStringLiteral("Selected words, nothing else");
    const ToolkitWindow windows[] = {
        {"GTK", DesktopApplication::gtkWindow(), {QStringLiteral("GTK source"), text, QStringLiteral("text")}},
        {"Qt", DesktopApplication::qtWindow(), {QStringLiteral("Qt source"), QStringLiteral("field"), text}},
    };
    for (const ToolkitWindow &window : windows) {
        SCOPED_TRACE(window.toolkit);
        // Ready once the focused element reports selection text, so the read itself never races
        // the toolkit's registration.
        const auto source = startAccessible(window, [](const auto &element) { return element.selection.text.has_value(); });
        ASSERT_TRUE(source);
        EXPECT_EQ(read(), text);
        EXPECT_EQ(reader->captureMethod(), label(source->pid(), " · 系统选区"));
        EXPECT_EQ(clipboardText(), clipboardBefore);
        // A Ctrl+C line would mean that the copy path was taken even though accessibility had the
        // text.
        EXPECT_FALSE(source->lines().contains(QStringLiteral("key Ctrl+C")));
    }
}

TEST_F(SelectedTextReaderX11Test, RefusesAPasswordFieldWithoutCopying)
{
    const ToolkitWindow windows[] = {
        {"GTK", DesktopApplication::gtkWindow(), {QStringLiteral("GTK password"), QStringLiteral("x"), QStringLiteral("password")}},
        {"Qt", DesktopApplication::qtWindow(), {QStringLiteral("Qt password"), QStringLiteral("password")}},
    };
    for (const ToolkitWindow &window : windows) {
        SCOPED_TRACE(window.toolkit);
        const auto source = startAccessible(window, [](const auto &element) { return element.isPassword; });
        ASSERT_TRUE(source);
        EXPECT_EQ(readError(), SelectionError(Code::protectedField));
        EXPECT_EQ(reader->captureMethod(), QString());
        EXPECT_EQ(clipboardText(), clipboardBefore);
        // Only "ready" in the window's log: not even the copy keystroke was sent.
        EXPECT_EQ(source->lines(), QStringList{QStringLiteral("ready")}) << "no keystroke reached it";
    }
}

TEST_F(SelectedTextReaderX11Test, ReadsATerminalsSelectionFromPrimaryAndNeverInterruptsIt)
{
    LoggingTerminal terminal;
    ASSERT_TRUE(bringToFront(terminal.pid()));

    // Nothing selected in the terminal: its only keystrokes would interrupt the program.
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));

    // A double click selects the first word, which the terminal offers as PRIMARY.
    terminal.doubleClick(12, 8);
    // Reading before the terminal owns PRIMARY could fail for lack of a selection instead of
    // testing the PRIMARY path.
    ASSERT_TRUE(waitUntil([&] { return primary.ownerProcessId() == terminal.pid(); }));
    EXPECT_EQ(read(), QStringLiteral("terminalword"));
    EXPECT_EQ(reader->captureMethod(), label(terminal.pid(), " · 系统选区"));
    EXPECT_EQ(clipboardText(), clipboardBefore);
    // The program logs every byte in raw mode, so an empty log shows that no key, not even an
    // interrupt, reached it.
    EXPECT_EQ(terminal.received(), QByteArray()) << "no key was sent to the terminal";

    // PRIMARY taken by another application is not the source's selection.
    DesktopApplication other(DesktopApplication::gtkWindow(),
                             {QStringLiteral("Other"), QStringLiteral("other words"), QStringLiteral("text")});
    ASSERT_TRUE(other.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(bringToFront(other.pid())); // a new window takes the focus; let it, then take it back
    ASSERT_TRUE(waitUntil([&] { return primary.ownerProcessId() == other.pid(); }));
    EXPECT_EQ(await(primary.text(other.pid())).text, QStringLiteral("other words"));
    // While another process owns PRIMARY, asking for the terminal's PRIMARY yields an empty
    // SelectionText, so the read finds nothing.
    EXPECT_EQ(await(primary.text(terminal.pid())), SelectionText{});
    ASSERT_TRUE(bringToFront(terminal.pid()));
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
    EXPECT_EQ(terminal.received(), QByteArray());
}

TEST_F(SelectedTextReaderX11Test, CopiesFromAnApplicationThatOnlyAnswersControlC)
{
    const QString copied = QStringLiteral("copied by the application");
    DesktopApplication source(DesktopApplication::qtWindow(),
                              {QStringLiteral("Copier"), QStringLiteral("copies"), copied});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(bringToFront(source.pid()));
    EXPECT_EQ(read(), copied);
    EXPECT_EQ(reader->captureMethod(), label(source.pid(), " · 自动复制选区（已更新剪贴板）"));
    EXPECT_EQ(clipboardText(), copied) << "the copy stays on the clipboard";
    // Filtering for "key " lines shows exactly one keystroke, the copy.
    EXPECT_EQ(source.lines().filter(QStringLiteral("key ")), QStringList{QStringLiteral("key Ctrl+C")});
}

TEST_F(SelectedTextReaderX11Test, WaitsUntilTheShortcutModifiersAreReleased)
{
    const QString copied = QStringLiteral("copied after the modifiers");
    DesktopApplication source(DesktopApplication::qtWindow(),
                              {QStringLiteral("Copier"), QStringLiteral("copies"), copied});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(bringToFront(source.pid()));
    // The user still holds Control and Alt of the shortcut that opened the panel.
    xdotool({QStringLiteral("keydown"), QStringLiteral("--window"), QStringLiteral("0"), QStringLiteral("ctrl+alt")});
    ASSERT_TRUE(keystroke.modifiersHeld());
    // Released after 400 ms. The read has to wait for this before it sends the keystroke.
    QTimer::singleShot(400ms, [] {
        xdotool({QStringLiteral("keyup"), QStringLiteral("--window"), QStringLiteral("0"), QStringLiteral("ctrl+alt")});
    });
    EXPECT_EQ(read(), copied);
    EXPECT_FALSE(keystroke.modifiersHeld());
    // The copy was sent with the modifiers up, so the application saw plain Ctrl+C.
    EXPECT_EQ(source.lines().filter(QStringLiteral("key ")), QStringList{QStringLiteral("key Ctrl+C")})
        << "not Control+Alt+C";
}

TEST_F(SelectedTextReaderX11Test, AnApplicationIgnoringTheCopyLeavesTheClipboardAlone)
{
    DesktopApplication source(DesktopApplication::qtWindow(), {QStringLiteral("Ignorer"), QStringLiteral("ignores-copy")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(bringToFront(source.pid()));
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
    EXPECT_EQ(clipboardText(), clipboardBefore);
    // The keystroke did arrive, so the unchanged clipboard shows that the reader leaves it alone
    // when nothing is copied.
    EXPECT_TRUE(source.waitForLine(QStringLiteral("key Ctrl+C")));
}

TEST_F(SelectedTextReaderX11Test, TheReadEndsWhenTheApplicationHasTakenTheKeystrokeWithoutCopying)
{
    // It answers the ping that follows the keystroke at once, and copies only long after:
    // the read has ended by then, well within the copy window of two seconds.
    DesktopApplication source(DesktopApplication::qtWindow(),
                              {QStringLiteral("Slow copier"), QStringLiteral("copies-late"), QStringLiteral("late")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(bringToFront(source.pid()));
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
    // The keystroke counts as handled, so the read ended on the ping answer and not at the end of
    // the copy window.
    EXPECT_TRUE(keystroke.keystrokeHandled());
    EXPECT_EQ(clipboardText(), clipboardBefore);
    EXPECT_EQ(source.lines().filter(QStringLiteral("key ")), QStringList{QStringLiteral("key Ctrl+C")});
}

TEST_F(SelectedTextReaderX11Test, SwitchingApplicationsDuringTheCopyStopsTheRead)
{
    DesktopApplication source(DesktopApplication::qtWindow(), {QStringLiteral("Ignorer"), QStringLiteral("ignores-copy")});
    DesktopApplication other(DesktopApplication::qtWindow(), {QStringLiteral("Other")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(other.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(bringToFront(other.pid())); // the newest window takes the focus; let it, then take it back
    ASSERT_TRUE(bringToFront(source.pid()));
    // An application that cannot be pinged is waited for the whole copy window.
    test::runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), source.window(), QStringLiteral("-f"),
                                           QStringLiteral("WM_PROTOCOLS"), QStringLiteral("32a"), QStringLiteral("-set"),
                                           QStringLiteral("WM_PROTOCOLS"), QStringLiteral("WM_DELETE_WINDOW")});
    // The timer lives on the stack until the read has ended, and its lambda captures by reference.
    // At 300 ms it activates the other window while the copy is still awaited.
    QTimer switcher;
    switcher.setSingleShot(true);
    QObject::connect(&switcher, &QTimer::timeout, [&] { watcher.activate(other.pid()); });
    switcher.start(300ms);
    EXPECT_EQ(readError(), SelectionError(Code::sourceChanged));
    EXPECT_EQ(clipboardText(), clipboardBefore);
}

TEST_F(SelectedTextReaderX11Test, WithoutPermissionTheSourceIsNotTouched)
{
    DesktopApplication source(DesktopApplication::qtWindow(),
                              {QStringLiteral("Copier"), QStringLiteral("copies"), QStringLiteral("never copied")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(bringToFront(source.pid()));
    // Turning accessibility off takes the reader's permission away, so the read stops before any
    // keystroke.
    test::X11Desktop::disableAccessibility();
    EXPECT_EQ(readError(), SelectionError(Code::permissionRequired));
    EXPECT_TRUE(reader->needsPermission());
    ASSERT_TRUE(test::X11Desktop::enableAccessibility());
    EXPECT_TRUE(await(reader->refreshPermission()));
    // Across the refused read and the refresh, the window received no key at all.
    EXPECT_EQ(source.lines().filter(QStringLiteral("key ")), QStringList());
    EXPECT_EQ(clipboardText(), clipboardBefore);
}

} // namespace
} // namespace tolvi
