// The desktop services of a Wayland session, in a headless sway session of its own
// (run-in-wayland-session.sh) with the accessibility bus on, against real GTK windows.
#include "platform/DesktopSession.h"
#include "platform/atspi/AtspiApplicationWatcher.h"
#include "platform/wayland/WaylandPrimarySelection.h"
#include "selection/SelectedTextReader.h"

#include "support/DesktopApplication.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::DesktopApplication;
using test::waitUntil;

// Gives the window of the process the keyboard focus, as a person clicking it would.
bool focus(qint64 processId)
{
    return QProcess::execute(QStringLiteral("swaymsg"),
                             {QStringLiteral("[pid=%1] focus").arg(processId)}) == 0;
}

// Sets the PRIMARY selection as another application would; absent text clears it.
void selectElsewhere(const std::optional<QByteArray> &text)
{
    QProcess copy;
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(QStringLiteral("wl-copy"), text ? QStringList{QStringLiteral("--primary")}
                                               : QStringList{QStringLiteral("--primary"), QStringLiteral("--clear")});
    if (text)
        copy.write(*text);
    copy.closeWriteChannel();
    // wl-copy goes on serving the selection from a process of its own.
    ASSERT_TRUE(copy.waitForFinished(10'000));
}

std::unique_ptr<DesktopApplication> gtkWindow(const QString &title, const QString &text, const QString &field)
{
    auto window = std::make_unique<DesktopApplication>(DesktopApplication::gtkWindow(), QStringList{title, text, field});
    EXPECT_TRUE(window->waitForLine(QStringLiteral("ready")));
    return window;
}

TEST(WaylandDesktopTest, TheSessionIsWaylandsWithoutX11OrKeystrokes)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY"));
    DesktopSession session(QStringLiteral("Tolvi"));
    EXPECT_EQ(session.kind(), DesktopSession::Kind::wayland);
    EXPECT_FALSE(session.keystroke().isAvailable());
    EXPECT_FALSE(session.applications().activate(QCoreApplication::applicationPid()));
}

// Whether the watcher comes to see the process at the front; the focus is given again
// while waiting, since a window that maps late takes it once more.
bool becomesFrontmost(const AtspiApplicationWatcher &watcher, qint64 processId)
{
    return waitUntil([&] {
        if (watcher.frontmost() && watcher.frontmost()->processId == processId)
            return true;
        focus(processId);
        return false;
    }, 30s);
}

// The applications announced, each run of one application's announcements as one: a
// window that loses the focus for a moment and gets it back is announced again.
QList<qint64> announced(const QSignalSpy &activations)
{
    QList<qint64> processIds;
    for (const QList<QVariant> &activation : activations) {
        const qint64 processId = activation.first().toLongLong();
        if (processIds.isEmpty() || processIds.last() != processId)
            processIds.append(processId);
    }
    return processIds;
}

TEST(WaylandDesktopTest, TheFrontmostApplicationFollowsActivation)
{
    AtspiApplicationWatcher watcher(QStringLiteral("Tolvi"));
    QSignalSpy activations(&watcher, &ApplicationWatcher::activated);
    const auto first = gtkWindow(QStringLiteral("First"), QStringLiteral("one"), QStringLiteral("text"));
    ASSERT_TRUE(becomesFrontmost(watcher, first->pid()));
    EXPECT_EQ(watcher.frontmost()->name, QStringLiteral("gtk-window.py")) << "the application's accessible name";
    const auto second = gtkWindow(QStringLiteral("Second"), QStringLiteral("two"), QStringLiteral("text"));
    ASSERT_TRUE(becomesFrontmost(watcher, second->pid()));
    ASSERT_TRUE(becomesFrontmost(watcher, first->pid()));
    // Each application reports its own activations, the slower one later: on a loaded
    // machine another activation of the second may come between.
    const QList<qint64> order = announced(activations);
    ASSERT_GE(order.size(), 3);
    EXPECT_EQ(order.mid(0, 2), (QList<qint64>{first->pid(), second->pid()}));
    EXPECT_EQ(order.last(), first->pid());

    AtspiApplicationWatcher later(QStringLiteral("Tolvi"));
    EXPECT_TRUE(waitUntil([&] { return later.frontmost() && later.frontmost()->processId == first->pid(); }))
        << "the window active at the start is found";

    const qint64 gone = second->pid();
    second->stop();
    EXPECT_TRUE(watcher.isTerminated(gone));
    EXPECT_EQ(watcher.application(gone), std::nullopt);
}

// The application in front, as the test says.
class ScriptedFront final : public ApplicationWatcher {
public:
    std::optional<RunningApplication> frontmost() const override { return application(front); }
    std::optional<RunningApplication> application(qint64 processId) const override
    {
        return RunningApplication{processId, QStringLiteral("app"), QStringLiteral("App")};
    }
    bool isTerminated(qint64) const override { return false; }
    bool activate(qint64) override { return false; }
    qint64 ownProcessId() const override { return 1; }
    QString ownIdentifier() const override { return QStringLiteral("Tolvi"); }
    QString settingsIdentifier() const override { return {}; }

    qint64 front = 0;
};

TEST(WaylandDesktopTest, PrimaryIsReadThroughDataControlForTheApplicationThatSelected)
{
    selectElsewhere(QByteArray("there before Tolvi"));
    ScriptedFront applications;
    WaylandPrimarySelection primary(applications);
    ASSERT_EQ(primary.path(), WaylandPrimarySelection::Path::dataControl) << "sway offers data-control";
    ASSERT_TRUE(waitUntil([&] { return primary.followsChanges(); })) << "the selection there before is reported";
    const qint64 source = 4242;
    const qint64 other = 4343;
    EXPECT_EQ(test::await(primary.text(source)), SelectionText{}) << "whose selection this is, nobody can tell";

    struct Case {
        const char *name;
        QByteArray selected;
        SelectionText expected;
    };
    const QByteArray largest(maximumSelectionBytes, 'a');
    const Case cases[] = {
        {"a line", QByteArray("Guten Morgen"), {QStringLiteral("Guten Morgen"), false}},
        {"UTF-8 text", QByteArray("早上好，朋友"), {QStringLiteral("早上好，朋友"), false}},
        {"the largest selection read", largest, {QString::fromLatin1(largest), false}},
        {"one byte more is refused", largest + 'a', {std::nullopt, true}},
    };
    applications.front = source;
    for (const Case &selection : cases) {
        SCOPED_TRACE(selection.name);
        selectElsewhere(selection.selected);
        EXPECT_TRUE(waitUntil([&] { return test::await(primary.text(source)) == selection.expected; }));
    }
    selectElsewhere(std::nullopt);
    EXPECT_EQ(test::await(primary.text(source)), SelectionText{}) << "nothing selected";

    // Selected while another application was in front: not the source's selection.
    applications.front = other;
    selectElsewhere(QByteArray("the other application's words"));
    ASSERT_TRUE(waitUntil([&] { return primary.lastChangedWith() == other; }));
    applications.front = source;
    EXPECT_EQ(test::await(primary.text(source)), SelectionText{});
    EXPECT_EQ(test::await(primary.text(other)).text, QStringLiteral("the other application's words"));
    EXPECT_EQ(test::await(primary.text(0)), SelectionText{}) << "read only for a known source application";
}

class WaylandReaderTest : public testing::Test {
protected:
    bool becomesSource(qint64 processId)
    {
        return waitUntil([&] {
            if (reader.sourceApplication() && reader.sourceApplication()->processId == processId)
                return true;
            focus(processId);
            return false;
        }, 30s);
    }

    QString read()
    {
        return test::await(reader.readSelection(CancellationToken()));
    }

    // Whether the accessibility bus tells, without doubt, what the application's focus
    // holds, and that passes `holds`. A window that just opened builds its accessible tree
    // meanwhile, and a person selects and presses the shortcut only once it is shown.
    bool exposesItsFocus(qint64 processId, const std::function<bool(const FocusedElementReader::Focus &)> &holds)
    {
        return waitUntil([&] {
            const FocusedElementReader::Focus focus = test::await(session.elements().focus(processId, 5s));
            return !focus.contentsHidden && holds(focus);
        }, 30s);
    }

    DesktopSession session{QStringLiteral("Tolvi")};
    SelectedTextReader reader{{session.applications(), session.permission(), session.elements(), session.primary(),
                               session.clipboard(), session.keystroke()}};
};

TEST_F(WaylandReaderTest, AGtkSelectionIsReadThroughAccessibility)
{
    selectElsewhere(std::nullopt);
    const auto source = gtkWindow(QStringLiteral("Source"), QStringLiteral("Good morning"), QStringLiteral("text"));
    ASSERT_TRUE(becomesSource(source->pid()));
    ASSERT_TRUE(exposesItsFocus(source->pid(), [](const FocusedElementReader::Focus &focus) {
        return focus.element && !focus.element->selection.text.value_or(QString()).isEmpty();
    }));
    EXPECT_EQ(read(), QStringLiteral("Good morning"));
    EXPECT_TRUE(reader.captureMethod().endsWith(QStringLiteral(" · 系统选区"))) << reader.captureMethod().toStdString();
}

TEST_F(WaylandReaderTest, ASelectionStaysReadableAfterTheApplicationLosesTheKeyboard)
{
    // The compositor gives the keyboard to Tolvi's window as it opens.
    const auto source = gtkWindow(QStringLiteral("Source"), QStringLiteral("Good morning"), QStringLiteral("text"));
    ASSERT_TRUE(becomesSource(source->pid()));
    const auto other = gtkWindow(QStringLiteral("Other"), QStringLiteral("elsewhere"), QStringLiteral("button"));
    ASSERT_TRUE(waitUntil([&] {
        focus(other->pid());
        return session.applications().frontmost() && session.applications().frontmost()->processId == other->pid();
    }));
    // A loaded machine may keep an answer from the accessibility bus past one read's limit.
    std::optional<FocusedElementReader::Element> element;
    ASSERT_TRUE(waitUntil([&] {
        element = test::await(session.elements().focus(source->pid(), 5s)).element;
        return element.has_value();
    }, 30s));
    EXPECT_EQ(element->selection.text, QStringLiteral("Good morning"));
}

TEST_F(WaylandReaderTest, WithoutASelectionTheReaderNeverCopies)
{
    const auto source = gtkWindow(QStringLiteral("Source"), QStringLiteral("nothing selected here"),
                                  QStringLiteral("unselected"));
    ASSERT_TRUE(becomesSource(source->pid()));
    selectElsewhere(std::nullopt);
    const quint64 clipboardBefore = session.clipboard().changeCount();

    // The field says that nothing is selected in it: that answer stands.
    const auto error = test::awaitError<SelectionError>(reader.readSelection(CancellationToken()));
    EXPECT_EQ(error.code(), SelectionError::Code::noSelection);
    EXPECT_EQ(session.clipboard().changeCount(), clipboardBefore);
}

TEST_F(WaylandReaderTest, APrimarySelectionIsReadOnlyForTheApplicationThatMadeIt)
{
    // A terminal or a toolkit without accessible text still sets PRIMARY: the source's
    // focus is a button, which holds no text to answer for.
    const auto source = gtkWindow(QStringLiteral("Source"), QStringLiteral("nothing selected here"),
                                  QStringLiteral("button"));
    const auto other = gtkWindow(QStringLiteral("Other"), QStringLiteral("elsewhere"), QStringLiteral("button"));
    auto &primary = static_cast<WaylandPrimarySelection &>(session.primary());
    // The session's watch may still be starting: a change it could not see yet stays
    // without an application, so the selection is made again until one is seen.
    // A window's activation may also reach Tolvi late: the application is put in front again.
    const auto selectIn = [&](qint64 application, const QByteArray &text) {
        return waitUntil([&] {
            const auto front = session.applications().frontmost();
            if (!front || front->processId != application) {
                focus(application);
                return false;
            }
            selectElsewhere(text);
            return waitUntil([&] { return primary.lastChangedWith() == application; }, 2s);
        }, 30s);
    };
    ASSERT_TRUE(becomesSource(source->pid()));
    ASSERT_TRUE(exposesItsFocus(source->pid(), [](const FocusedElementReader::Focus &focus) {
        return !focus.element || !focus.element->answersForSelection;
    })) << "the focused button holds no text";
    ASSERT_TRUE(selectIn(source->pid(), QByteArray("selected in a terminal")));
    EXPECT_EQ(read(), QStringLiteral("selected in a terminal"));

    // Selected in the other application; its user then went back to the source.
    ASSERT_TRUE(becomesSource(other->pid()));
    ASSERT_TRUE(selectIn(other->pid(), QByteArray("selected in the other application")));
    ASSERT_TRUE(becomesSource(source->pid()));
    EXPECT_EQ(test::awaitError<SelectionError>(reader.readSelection(CancellationToken())).code(),
              SelectionError::Code::noSelection);
}

} // namespace
} // namespace tolvi
