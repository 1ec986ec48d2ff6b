// The reader's logic over a scripted desktop; the X11 services are tested for real
// under Xvfb on their own.
#include "selection/SelectedTextReader.h"

#include "support/ScriptedDesktop.h"
#include "support/TestEnvironment.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using Code = SelectionError::Code;
using test::await;
using test::awaitError;
using test::ScriptedDesktop;
using test::editor;
using test::settingsApp;
using test::terminal;
using test::tolviItself;

// Each test sets the fields of one ScriptedDesktop, builds the reader with makeReader and reads;
// some tests change the script between reads. A test then checks the result and the desktop's
// counters: element and PRIMARY reads, activations, copies and the clipboard.
class SelectedTextReaderTest : public testing::Test {
protected:
    // Call this only after the script is set. The tests show that the reader's source is the
    // frontmost application at construction, and that Tolvi coming to the front afterwards (the
    // panel opening) leaves that source in place.
    SelectedTextReader &makeReader()
    {
        // The same scripted desktop is passed as all six services, so every call the reader makes
        // lands on one object whose fields and counters the test can see.
        reader = std::make_unique<SelectedTextReader>(
            SelectedTextReader::Services{desktop, desktop, desktop, desktop, desktop, desktop});
        return *reader;
    }

    // Awaits a read that is expected to fail and returns its SelectionError. The cancellation
    // token is empty, so nothing else can end the read.
    SelectionError readError() { return awaitError<SelectionError>(reader->readSelection({})); }

    // Declared before the reader. Members are destroyed in reverse order, so the reader, which
    // holds references to this object, goes first.
    ScriptedDesktop desktop;
    std::unique_ptr<SelectedTextReader> reader;
};

// Without permission, the read ends before the focused element is asked and before any copy is
// made. A refresh announces only a real change.
TEST_F(SelectedTextReaderTest, WithoutPermissionNothingIsTouched)
{
    desktop.trusted = false;
    desktop.frontmostId = editor.processId;
    auto &reader = makeReader();
    EXPECT_TRUE(reader.needsPermission());
    EXPECT_EQ(readError(), SelectionError(Code::permissionRequired));
    EXPECT_EQ(desktop.elementReads, 0);
    EXPECT_TRUE(desktop.copies.isEmpty());

    // The spy is attached after construction, so it counts only the change that refreshPermission
    // finds.
    QSignalSpy changes(&reader, &SelectedTextReader::needsPermissionChanged);
    desktop.trusted = true;
    EXPECT_TRUE(await(reader.refreshPermission()));
    // The second refresh finds the same trust as the first, so it emits nothing. That keeps the
    // count at one.
    EXPECT_TRUE(await(reader.refreshPermission()));
    EXPECT_FALSE(reader.needsPermission());
    EXPECT_EQ(changes.size(), 1) << "observers hear of a change only";
}

// Tolvi itself never counts as a source. When the last source has ended, Tolvi's own frontmost
// window does not take its place either.
TEST_F(SelectedTextReaderTest, ASourceIsNeededAndMustStillRun)
{
    desktop.frontmostId = tolviItself.processId;
    makeReader();
    EXPECT_EQ(readError(), SelectionError(Code::noSource));

    // The editor becomes the source and Tolvi then comes to the front. Once the editor is marked
    // as ended, there is no running source left.
    desktop.bringToFront(editor.processId);
    desktop.bringToFront(tolviItself.processId);
    desktop.terminated.insert(editor.processId);
    EXPECT_EQ(readError(), SelectionError(Code::noSource));
}

TEST_F(SelectedTextReaderTest, ReadsTheAccessibleSelectionAsIs)
{
    desktop.frontmostId = editor.processId;
    desktop.elements.insert(editor.processId, {.isPassword = false, .isTerminal = false, .selection = {QStringLiteral("  selected text\n")}});
    auto &reader = makeReader();
    desktop.bringToFront(tolviItself.processId); // the panel opens
    // Leading spaces and the trailing newline survive: the accessible text is neither trimmed nor
    // copied.
    EXPECT_EQ(await(reader.readSelection({})), QStringLiteral("  selected text\n"));
    EXPECT_EQ(reader.captureMethod(), QStringLiteral("Kate · 系统选区"));
    EXPECT_TRUE(desktop.copies.isEmpty());
}

TEST_F(SelectedTextReaderTest, NeverReadsAPasswordField)
{
    desktop.frontmostId = editor.processId;
    desktop.elements.insert(editor.processId, {.isPassword = true, .isTerminal = false, .selection = {}});
    desktop.primary.insert(editor.processId, {QStringLiteral("secret")});
    makeReader();
    // The password field stops the read even though PRIMARY holds text for the same process. No
    // copy is made and no label is set.
    EXPECT_EQ(readError(), SelectionError(Code::protectedField));
    EXPECT_TRUE(desktop.copies.isEmpty());
    EXPECT_EQ(reader->captureMethod(), QString());
}

// An accessible selection of spaces alone counts as none, so the read falls through to PRIMARY. It
// takes only the PRIMARY entry of the source process; the editor's entry is ignored.
TEST_F(SelectedTextReaderTest, TakesThePrimarySelectionOfTheSourceWithoutCopying)
{
    desktop.frontmostId = terminal.processId;
    // only spaces: not a selection
    desktop.elements.insert(terminal.processId, {.isPassword = false, .isTerminal = true, .selection = {QStringLiteral("   ")}});
    desktop.primary.insert(terminal.processId, {QStringLiteral("ls -la")});
    desktop.primary.insert(editor.processId, {QStringLiteral("not the source's")});
    auto &reader = makeReader();
    EXPECT_EQ(await(reader.readSelection({})), QStringLiteral("ls -la"));
    // The terminal has no name, so the label's name part is a fallback word.
    EXPECT_EQ(reader.captureMethod(), QStringLiteral("原应用 · 系统选区")) << "an application without a name";
    EXPECT_TRUE(desktop.copies.isEmpty());
    EXPECT_EQ(desktop.clipboardText, QStringLiteral("old clipboard"));
}

TEST_F(SelectedTextReaderTest, AFocusedElementWithNothingSelectedIsTheAnswer)
{
    // Browsers and terminals keep owning PRIMARY after their selection is gone.
    desktop.frontmostId = editor.processId;
    desktop.primary.insert(editor.processId, {QStringLiteral("an older selection")});
    desktop.copyAnswer = QStringLiteral("copied");
    desktop.elements.insert(editor.processId, {.selection = {}, .answersForSelection = true});
    auto &reader = makeReader();
    // An element that answers for its selection and reports none ends the read at once. Neither
    // PRIMARY nor the copy is tried, even though both would give text.
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
    EXPECT_EQ(desktop.primaryReads, 0);
    EXPECT_TRUE(desktop.copies.isEmpty());
    EXPECT_EQ(reader.captureMethod(), QString());

    // An element that cannot tell (no text of its own) leaves the other paths open.
    desktop.elements.insert(editor.processId, {.selection = {}, .answersForSelection = false});
    EXPECT_EQ(await(reader.readSelection({})), QStringLiteral("an older selection"));
}

TEST_F(SelectedTextReaderTest, PrimaryIsNeverReadFromAnApplicationThatHidesItsFields)
{
    // Such a browser puts a selected password into PRIMARY, but never copies one.
    desktop.frontmostId = editor.processId;
    // For a process that hides its contents, PRIMARY is skipped, so primaryReads stays 0 and the
    // text comes from the copy.
    desktop.hidingContents.insert(editor.processId);
    desktop.primary.insert(editor.processId, {QStringLiteral("hunter2")});
    desktop.copyAnswer = QStringLiteral("copied words");
    auto &reader = makeReader();
    EXPECT_EQ(await(reader.readSelection({})), QStringLiteral("copied words"));
    EXPECT_EQ(reader.captureMethod(), QStringLiteral("Kate · 自动复制选区（已更新剪贴板）"));
    EXPECT_EQ(desktop.primaryReads, 0);
}

TEST_F(SelectedTextReaderTest, AnApplicationThatTookTheKeystrokeWithoutCopyingEndsTheWait)
{
    desktop.frontmostId = editor.processId;
    // The application answers the ping that follows the keystroke at once. From then on, only a
    // copy that arrives shortly afterwards is waited for.
    desktop.pingAnswer = 0ms;
    makeReader();

    // A copy that comes soon after the answer (a browser hands the keys to its page) counts.
    desktop.copyAnswer = QStringLiteral("copied by the page");
    desktop.copyDelay = 50ms;
    EXPECT_EQ(await(reader->readSelection({})), QStringLiteral("copied by the page"));

    // One that comes long after does not: the read ended without the copy window's 2 s.
    desktop.copyAnswer = QStringLiteral("far too late");
    desktop.copyDelay = 1500ms;
    // The read fails well before the 1.5 s delay has passed. The clipboard therefore still holds
    // the first read's copy when it is checked.
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
    EXPECT_EQ(desktop.clipboardText, QStringLiteral("copied by the page"));
}

TEST_F(SelectedTextReaderTest, RefusesSelectionsTooLargeToTake)
{
    // The text is ASCII, so in UTF-8 it takes maximumSelectionBytes + 1 bytes, one over the limit.
    const QString large(maximumSelectionBytes + 1, QLatin1Char('a'));
    // Each row gives one path an oversized selection. In the accessibility row, PRIMARY still
    // holds a readable "x", so the expected error shows that an oversized accessible answer ends
    // the read instead of falling through. Only the copy row may send a keystroke.
    const struct {
        const char *path;
        std::optional<FocusedElementReader::Element> element;
        SelectionText primary;
        std::optional<QString> copied;
        bool copies;
    } cases[] = {
        {"accessibility", FocusedElementReader::Element{false, false, {std::nullopt, true}, true}, {QStringLiteral("x")},
         std::nullopt, false},
        {"PRIMARY", std::nullopt, {std::nullopt, true}, std::nullopt, false},
        {"copy", std::nullopt, {}, large, true},
    };
    for (const auto &c : cases) {
        // A fresh desktop and reader per row, so no counter carries over from one row to the next.
        // The reader is declared after the desktop and so is destroyed first.
        ScriptedDesktop scripted;
        scripted.frontmostId = editor.processId;
        if (c.element)
            scripted.elements.insert(editor.processId, *c.element);
        scripted.primary.insert(editor.processId, c.primary);
        scripted.copyAnswer = c.copied;
        SelectedTextReader reader({scripted, scripted, scripted, scripted, scripted, scripted});
        EXPECT_EQ(awaitError<SelectionError>(reader.readSelection({})), SelectionError(Code::noSelection)) << c.path;
        EXPECT_EQ(scripted.copies.isEmpty(), !c.copies) << c.path;
    }
}

TEST_F(SelectedTextReaderTest, CopiesWhenNothingElseGivesText)
{
    desktop.frontmostId = editor.processId;
    desktop.copyAnswer = QStringLiteral("copied text");
    auto &reader = makeReader();
    desktop.bringToFront(tolviItself.processId);
    EXPECT_EQ(await(reader.readSelection({})), QStringLiteral("copied text"));
    EXPECT_EQ(reader.captureMethod(), QStringLiteral("Kate · 自动复制选区（已更新剪贴板）"));
    // Tolvi is at the front, so the reader activates the editor once before sending the single
    // copy keystroke.
    EXPECT_EQ(desktop.activations, QList<qint64>{editor.processId});
    EXPECT_EQ(desktop.copies, QList<qint64>{editor.processId});
    EXPECT_EQ(desktop.clipboardText, QStringLiteral("copied text")) << "the copy stays on the clipboard";
}

// Where nothing may type into other applications, nothing that could be copied is
// either; the message says what works instead.
TEST_F(SelectedTextReaderTest, WhereNoKeystrokeIsAllowedTheReaderSaysWhatWorksInstead)
{
    desktop.frontmostId = editor.processId;
    // With keystrokes forbidden, the source is neither activated nor sent a copy. The error's
    // description names the paths that still work.
    desktop.keystrokesAllowed = false;
    desktop.copyAnswer = QStringLiteral("copied text");
    auto &reader = makeReader();
    const auto error = awaitError<SelectionError>(reader.readSelection({}));
    EXPECT_EQ(error.code(), SelectionError::Code::noSelection);
    EXPECT_EQ(error.description(),
              QStringLiteral("没有读取到选中文字。此桌面不允许自动复制：请在支持辅助功能的应用中选中文字，或复制文字后在主窗口中翻译。"));
    EXPECT_TRUE(desktop.copies.isEmpty());
    EXPECT_TRUE(desktop.activations.isEmpty());
}

TEST_F(SelectedTextReaderTest, WaitsOutTheShortcutModifiersBeforeCopying)
{
    desktop.frontmostId = editor.processId;
    desktop.copyAnswer = QStringLiteral("copied text");
    desktop.modifiersDown = true;
    makeReader();
    // The modifiers are released at 300 ms. The copy must be sent only after that, so
    // copiesWithModifiersHeld stays 0.
    QTimer::singleShot(300ms, [this] { desktop.modifiersDown = false; });
    EXPECT_EQ(await(reader->readSelection({})), QStringLiteral("copied text"));
    EXPECT_EQ(desktop.copiesWithModifiersHeld, 0);

    // Still held when the activation deadline passes: no keystroke at all.
    desktop.modifiersDown = true;
    desktop.copies.clear();
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
    // Held throughout, the modifiers keep the reader waiting for at least 0.9 s. The read then
    // ends with no keystroke.
    EXPECT_GE(elapsed.elapsed(), 900);
    EXPECT_TRUE(desktop.copies.isEmpty());
}

TEST_F(SelectedTextReaderTest, TellsTheKeystrokeAboutAFocusedTerminal)
{
    desktop.frontmostId = terminal.processId;
    desktop.elements.insert(terminal.processId, {.isPassword = false, .isTerminal = true, .selection = {}});
    desktop.copyAnswer = QStringLiteral("copied from the terminal");
    makeReader();
    EXPECT_EQ(await(reader->readSelection({})), QStringLiteral("copied from the terminal"));
    // copiesToTerminals records the terminal flag given with each copy. The focused element
    // reports a terminal, so that flag is true.
    EXPECT_EQ(desktop.copiesToTerminals, QList<bool>{true});

    // A terminal without a safe copy keystroke gets none.
    desktop.keystrokePossible = false;
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
}

TEST_F(SelectedTextReaderTest, AnApplicationThatIgnoresTheCopyGivesNoSelection)
{
    desktop.frontmostId = editor.processId;
    makeReader();
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
    // Nothing ever copies and no ping answer is scripted, so the read waits out the whole copy
    // window of about 2 s. The clipboard is left as it was.
    EXPECT_GE(elapsed.elapsed(), 1900);
    EXPECT_EQ(desktop.clipboardText, QStringLiteral("old clipboard"));

    desktop.copyAnswer = QStringLiteral(" \n ");
    EXPECT_EQ(readError(), SelectionError(Code::noSelection)) << "a blank copy";
}

TEST_F(SelectedTextReaderTest, ChangesDuringTheReadStopIt)
{
    desktop.frontmostId = editor.processId;
    makeReader();
    // Another application comes to the front while the copy is awaited.
    QTimer::singleShot(100ms, [this] { desktop.bringToFront(terminal.processId); });
    EXPECT_EQ(readError(), SelectionError(Code::sourceChanged));

    // The clipboard changes again while it is read.
    desktop.bringToFront(editor.processId);
    desktop.copyAnswer = QStringLiteral("copied");
    desktop.changesWhileRead = true;
    EXPECT_EQ(readError(), SelectionError(Code::sourceChanged));

    // The source does not come to the front within a second.
    desktop.changesWhileRead = false;
    desktop.bringToFront(editor.processId);
    // The source is the editor, but Tolvi is frontmost and activation never comes true. The read
    // gives up rather than type into the wrong window.
    desktop.frontmostId = tolviItself.processId;
    desktop.activationComesTrue = false;
    EXPECT_EQ(readError(), SelectionError(Code::sourceChanged));

    // The source cannot be asked to activate.
    desktop.activationSucceeds = false;
    EXPECT_EQ(readError(), SelectionError(Code::sourceChanged));
}

// Once the settings have been opened for permission, the settings application's next turn at the
// front leaves the source alone. A later turn, after another application has been frontmost,
// replaces it.
TEST_F(SelectedTextReaderTest, TheSettingsApplicationDoesNotReplaceTheSourceWhileGrantingPermission)
{
    desktop.trusted = false;
    desktop.frontmostId = editor.processId;
    auto &reader = makeReader();
    await(reader.openPermissionSettings());
    EXPECT_EQ(desktop.permissionRequests, 1);
    EXPECT_EQ(desktop.settingsOpened, 1);
    desktop.bringToFront(settingsApp.processId);
    EXPECT_EQ(reader.sourceApplication(), editor);
    desktop.bringToFront(terminal.processId);
    EXPECT_EQ(reader.sourceApplication(), terminal);
    desktop.bringToFront(settingsApp.processId);
    EXPECT_EQ(reader.sourceApplication(), settingsApp) << "only while the settings are being opened";
}

TEST_F(SelectedTextReaderTest, CancellationEndsTheRead)
{
    desktop.frontmostId = editor.processId;
    makeReader();
    CancellationSource source;
    // The copy is never answered, so the read is still waiting when the cancellation comes at 100
    // ms. It ends with CancelledError instead of a SelectionError.
    QTimer::singleShot(100ms, [&source] { source.cancel(); });
    awaitError<CancelledError>(reader->readSelection(source.token()));
}

} // namespace
} // namespace tolvi
