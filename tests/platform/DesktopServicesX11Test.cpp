// The X11 and AT-SPI desktop services against real applications, in a desktop session
// of its own (run-in-x11-session.sh).
#include "support/DesktopApplication.h"
#include "support/TestEnvironment.h"
#include "support/X11Desktop.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <list>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::DesktopApplication;
using test::waitUntil;

class DesktopServicesX11Test : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(test::X11Desktop::enableAccessibility()); }

    bool bringToFront(qint64 pid) { return desktop.bringToFront(pid); }

    test::X11Desktop desktop;
    X11ApplicationWatcher &watcher = desktop.watcher;
};

// Counts the main thread's timer ticks while it lives: a caller that blocks the main
// thread stops them.
class MainThreadTicks {
public:
    MainThreadTicks()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { ++ticks_; });
        timer_.start(20);
    }
    int ticks() const { return ticks_; }

private:
    QTimer timer_;
    int ticks_ = 0;
};

TEST_F(DesktopServicesX11Test, FocusedElementsOfUnknownSilentOrStoppedApplications)
{
    AtspiFocusedElementReader elements;
    EXPECT_EQ(test::await(elements.focus(999999, 1s)).element, std::nullopt) << "no such process";
    DesktopApplication terminal(QStringLiteral("xterm"), {});
    ASSERT_TRUE(bringToFront(terminal.pid()));
    const FocusedElementReader::Focus terminalFocus = test::await(elements.focus(terminal.pid(), 1s));
    EXPECT_EQ(terminalFocus.element, std::nullopt) << "no accessible tree";
    EXPECT_FALSE(terminalFocus.contentsHidden) << "not on the bus at all";

    DesktopApplication source(DesktopApplication::gtkWindow(),
                              {QStringLiteral("Stopped"), QStringLiteral("words"), QStringLiteral("text")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(bringToFront(source.pid()));
    ASSERT_TRUE(waitUntil([&] { return test::await(elements.focus(source.pid(), 1s)).element.has_value(); }));
    // An application that stops answering costs the timeout, not more, and the main
    // thread goes on meanwhile.
    ::kill(pid_t(source.pid()), SIGSTOP);
    QElapsedTimer elapsed;
    elapsed.start();
    const MainThreadTicks ticks;
    const FocusedElementReader::Focus silent = test::await(elements.focus(source.pid(), 500ms));
    const qint64 waited = elapsed.elapsed();
    ::kill(pid_t(source.pid()), SIGCONT);
    EXPECT_EQ(silent.element, std::nullopt);
    // It could be a browser that puts a password field's selection into PRIMARY.
    EXPECT_TRUE(silent.contentsHidden) << "an application that does not answer may hide its fields";
    EXPECT_LT(waited, 5000);
    EXPECT_GE(ticks.ticks(), int(waited / 20 / 2)) << "the main thread stood still for " << waited << " ms";
}

TEST_F(DesktopServicesX11Test, PrimarySelectionBelongsToItsOwnerAndMayBeLong)
{
    X11PrimarySelection primary;
    // Long enough that the owner hands it over in parts.
    QString text;
    for (int i = 0; text.size() < 600 * 1024; ++i)
        text += QStringLiteral("line %1 with ünïcödé 中文\n").arg(i);
    QTemporaryDir directory;
    const QString file = directory.filePath(QStringLiteral("text"));
    test::writeFile(file, text.toUtf8());

    DesktopApplication source(DesktopApplication::gtkWindow(),
                              {QStringLiteral("Long"), QLatin1Char('@') + file, QStringLiteral("textview")});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(waitUntil([&] { return primary.ownerProcessId() == source.pid(); }));
    EXPECT_EQ(test::await(primary.text(source.pid())), SelectionText{text});
    EXPECT_EQ(test::await(primary.text(source.pid() + 1)), SelectionText{}) << "another process's selection";

    // An owner that stops answering costs the timeout, and the main thread goes on.
    ::kill(pid_t(source.pid()), SIGSTOP);
    QElapsedTimer elapsed;
    elapsed.start();
    const MainThreadTicks ticks;
    EXPECT_EQ(test::await(primary.text(source.pid())), SelectionText{});
    const qint64 waited = elapsed.elapsed();
    ::kill(pid_t(source.pid()), SIGCONT);
    EXPECT_GE(waited, 900);
    EXPECT_GE(ticks.ticks(), int(waited / 20 / 2)) << "the main thread stood still for " << waited << " ms";

    source.stop();
    ASSERT_TRUE(waitUntil([&] { return !primary.ownerProcessId().has_value(); }));
    EXPECT_EQ(test::await(primary.text(source.pid())), SelectionText{});
}

// The owner is a small X client of the test's own that serves the bytes without laying
// them out, in parts as toolkits send large texts, or whole in one property.
TEST_F(DesktopServicesX11Test, APrimarySelectionOverTheLimitIsRefused)
{
    X11PrimarySelection primary;
    QTemporaryDir directory;
    const QString file = directory.filePath(QStringLiteral("text"));
    const struct {
        qsizetype bytes;
        bool tooLarge;
    } cases[] = {{maximumSelectionBytes, false}, {maximumSelectionBytes + 100, true}, {3 * maximumSelectionBytes, true}};
    for (const bool whole : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.bytes << (whole ? " bytes in one property" : " bytes in parts"));
            test::writeFile(file, QByteArray(c.bytes, 'a'));
            QStringList arguments{file};
            if (whole)
                arguments.append(QStringLiteral("--whole"));
            DesktopApplication source(DesktopApplication::primaryOwner(), arguments);
            ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
            ASSERT_TRUE(waitUntil([&] { return primary.ownerProcessId() == source.pid(); }));
            const SelectionText selection = test::await(primary.text(source.pid()));
            EXPECT_EQ(selection.tooLarge, c.tooLarge);
            EXPECT_EQ(selection.text.value_or(QString()).size(), c.tooLarge ? 0 : c.bytes);
        }
    }
}

TEST_F(DesktopServicesX11Test, ClipboardCountsEachCopyOnce)
{
    QtClipboard clipboard;
    X11CopyKeystroke keystroke;
    // Another application copies `text` when it gets Control+C. The copiers stay until
    // the end: an owner that goes changes the clipboard too.
    std::list<DesktopApplication> copiers;
    const auto copiedBy = [&](const char *title, const QString &text) {
        DesktopApplication &copier = copiers.emplace_back(
            DesktopApplication::qtWindow(), QStringList{QString::fromUtf8(title), QStringLiteral("copies"), text});
        return copier.waitForLine(QStringLiteral("ready")) && bringToFront(copier.pid())
            && keystroke.send(*watcher.application(copier.pid()), false)
            && waitUntil([&] { return clipboard.text() == text; });
    };
    const quint64 start = clipboard.changeCount();
    ASSERT_TRUE(copiedBy("Copier", QStringLiteral("copied text")));
    // A later copy's announcement comes after every one of the first: once it is
    // counted, so is everything before it.
    ASSERT_TRUE(copiedBy("Marker", QStringLiteral("marker")));
    EXPECT_EQ(clipboard.changeCount(), start + 2) << "one count for each copy";

    // Changes of the PRIMARY selection are not the clipboard's.
    X11PrimarySelection primary;
    DesktopApplication selector(DesktopApplication::gtkWindow(),
                                {QStringLiteral("Selector"), QStringLiteral("selected"), QStringLiteral("text")});
    ASSERT_TRUE(selector.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(waitUntil([&] { return primary.ownerProcessId() == selector.pid(); })) << "it selected";
    ASSERT_TRUE(copiedBy("Second marker", QStringLiteral("second marker")));
    EXPECT_EQ(clipboard.changeCount(), start + 3);
}

TEST_F(DesktopServicesX11Test, KeystrokeWaitsForNoModifierAndSuitsTheApplication)
{
    X11CopyKeystroke keystroke;
    EXPECT_FALSE(keystroke.modifiersHeld());
    test::xdotool({QStringLiteral("keydown"), QStringLiteral("shift")});
    EXPECT_TRUE(keystroke.modifiersHeld());
    test::xdotool({QStringLiteral("keyup"), QStringLiteral("shift")});
    EXPECT_FALSE(keystroke.modifiersHeld());

    DesktopApplication receiver(DesktopApplication::qtWindow(), {QStringLiteral("Receiver"), QStringLiteral("ignores-copy")});
    ASSERT_TRUE(receiver.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(bringToFront(receiver.pid()));
    const RunningApplication application = *watcher.application(receiver.pid());
    auto as = [&](const char *windowClass) {
        RunningApplication renamed = application;
        renamed.identifier = QString::fromUtf8(windowClass);
        return renamed;
    };
    EXPECT_TRUE(keystroke.send(application, false));
    EXPECT_TRUE(keystroke.send(application, true)) << "a focused terminal";
    EXPECT_TRUE(keystroke.send(as("Konsole"), false));
    EXPECT_FALSE(keystroke.send(as("XTerm"), false));
    EXPECT_FALSE(keystroke.send(as("URxvt"), true));
    // A key typed after them arrives after them: once it is there, so is everything sent.
    test::xdotool({QStringLiteral("key"), QStringLiteral("F5")});
    ASSERT_TRUE(waitUntil([&] { return receiver.lines().contains(QStringLiteral("key F5")); }));
    EXPECT_EQ(receiver.lines().filter(QStringLiteral("key ")),
              test::strings({"key Ctrl+C", "key Ctrl+Shift+C", "key Ctrl+Shift+C", "key F5"}));
}

TEST_F(DesktopServicesX11Test, AccessibilityPermissionFollowsTheBus)
{
    AtspiAccessibilityPermission permission;
    EXPECT_TRUE(test::await(permission.isTrusted()));
    test::X11Desktop::disableAccessibility();
    EXPECT_FALSE(test::await(permission.isTrusted()));
    test::await(permission.request());
    EXPECT_TRUE(test::await(permission.isTrusted()));
}

} // namespace
} // namespace tolvi
