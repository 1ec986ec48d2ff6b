// The reader against applications as Debian ships them: the web browsers, an office
// document, a terminal on no list, a Qt text edit. Each selection is made as a person
// makes it, with the pointer or the keyboard.
#include "selection/ReaderX11Fixture.h"

#include "platform/Processes.h"
#include "support/WebBrowser.h"

#include <functional>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using Code = SelectionError::Code;
using test::await;
using test::clipboardBefore;
using test::DesktopApplication;
using test::waitUntil;
using test::WebBrowser;
using Browser = WebBrowser::Kind;

class ApplicationSelectionX11Test : public test::ReaderX11Fixture {
protected:
    // Starts the browser and waits until it shows the test page.
    static std::unique_ptr<WebBrowser> open(Browser kind)
    {
        auto browser = std::make_unique<WebBrowser>(kind);
        return browser->waitUntilShown() ? std::move(browser) : nullptr;
    }

    // Repeats the gesture until the condition holds: a browser may not take input yet
    // right after it shows its page.
    static bool repeatUntil(const std::function<void()> &gesture, const std::function<bool()> &condition)
    {
        return waitUntil([&] {
            gesture();
            return waitUntil(condition, 3s);
        }, 30s);
    }

    // Makes a selection until the application's focused element shows `expected`:
    // browsers tell the accessibility bus of a new selection a moment after it was made.
    testing::AssertionResult select(const std::function<void()> &gesture, qint64 pid,
                                    const std::optional<QString> &expected)
    {
        FocusedElementReader::Focus last;
        if (repeatUntil(gesture, [&] {
                // Asked as a screen reader asks, not at every turn of the loop: a browser
                // answers on its main thread, where it also takes its input.
                await(sleepFor(200ms, {}));
                last = await(elements.focus(pid, 1s));
                return last.element && last.element->answersForSelection && last.element->selection.text == expected;
            }))
            return testing::AssertionSuccess();
        if (!last.element)
            return testing::AssertionFailure() << "no focused element; contents hidden: " << last.contentsHidden;
        return testing::AssertionFailure()
            << "the focus shows " << last.element->selection.text.value_or(QStringLiteral("<nothing>")).toStdString()
            << (last.element->answersForSelection ? "" : " (and cannot tell)");
    }

    // The text's lines without blank ones: PRIMARY, which the reader takes when the
    // accessibility bus is slow to answer, may end paragraphs with blank lines.
    static QString lines(const QString &text)
    {
        QStringList kept;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                kept.append(line.trimmed());
        }
        return kept.join(QLatin1Char('\n'));
    }

    bool primaryHoldsText(qint64 pid) { return await(primary.text(pid)).text.has_value(); }

    // The clipboard is kept unless the last read's label says that it copied; a copy is
    // put back, so that the next read is checked on its own.
    void clipboardCopiedOrKept()
    {
        if (reader->captureMethod().endsWith(QStringLiteral(" · 自动复制选区（已更新剪贴板）"))) {
            QGuiApplication::clipboard()->setText(clipboardBefore);
            ASSERT_TRUE(waitUntil([] { return clipboardText() == clipboardBefore; }));
        } else {
            EXPECT_EQ(clipboardText(), clipboardBefore) << "the clipboard is kept unless the label says otherwise";
        }
    }
};

TEST_F(ApplicationSelectionX11Test, WebPagesAreReadWhereTheSelectionLies)
{
    for (const Browser kind : {Browser::firefox, Browser::chromiumAccessible}) {
        SCOPED_TRACE(WebBrowser::name(kind));
        const auto browser = open(kind);
        ASSERT_TRUE(browser);

        // A paragraph, chosen with three clicks.
        ASSERT_TRUE(select([&] { browser->tripleClick(WebBrowser::firstParagraph); }, browser->pid(),
                           WebBrowser::firstSentence));
        EXPECT_EQ(lines(read()), WebBrowser::firstSentence);
        // Chromium may not show its focus to the bus within the read's time on a loaded
        // machine: the reader then copies, never reading PRIMARY, and its label says so.
        const bool copied = reader->captureMethod() == label(browser->pid(), " · 自动复制选区（已更新剪贴板）");
        if (kind == Browser::firefox || !copied) {
            EXPECT_EQ(reader->captureMethod(), label(browser->pid(), " · 系统选区"));
        }
        clipboardCopiedOrKept();

        // Two paragraphs and the link inside the second, dragged over: each on its line.
        const QString both = WebBrowser::firstSentence + QLatin1Char('\n') + WebBrowser::secondSentence;
        // A press inside a selection would drag the selected text away: a click ends it first.
        ASSERT_TRUE(select([&] {
            browser->click(WebBrowser::emptySpace);
            browser->drag(WebBrowser::firstParagraphStart, WebBrowser::pastSecondParagraph);
        }, browser->pid(), both));
        EXPECT_EQ(lines(read()), both);
        clipboardCopiedOrKept();

        // A click elsewhere ends the selection; the browser keeps PRIMARY all the same.
        ASSERT_TRUE(select([&] { browser->click(WebBrowser::emptySpace); }, browser->pid(), std::nullopt));
        EXPECT_TRUE(primaryHoldsText(browser->pid())) << "the older selection is still there";
        EXPECT_EQ(readError(), SelectionError(Code::noSelection));

        // A field, selected with the keyboard.
        ASSERT_TRUE(select([&] {
            browser->click(WebBrowser::textField);
            browser->keys(QStringLiteral("ctrl+a"));
        }, browser->pid(), WebBrowser::fieldText));
        EXPECT_EQ(lines(read()), WebBrowser::fieldText);
        clipboardCopiedOrKept();
        EXPECT_EQ(watcher.frontmost()->processId, browser->pid()) << "the browser keeps the keyboard";
    }
}

TEST_F(ApplicationSelectionX11Test, APasswordIsNeverRead)
{
    for (const Browser kind : {Browser::firefox, Browser::chromium, Browser::chromiumAccessible}) {
        SCOPED_TRACE(WebBrowser::name(kind));
        const auto browser = open(kind);
        ASSERT_TRUE(browser);
        const auto selectPassword = [&] {
            browser->click(WebBrowser::passwordField);
            browser->keys(QStringLiteral("ctrl+a"));
        };
        if (kind == Browser::chromium) {
            // Without its accessibility on, this browser puts the password itself there.
            ASSERT_TRUE(repeatUntil(selectPassword, [&] {
                return await(primary.text(browser->pid())).text == WebBrowser::password;
            }));
            EXPECT_EQ(readError(), SelectionError(Code::noSelection)) << "it copies no password";
        } else {
            ASSERT_TRUE(repeatUntil(selectPassword, [&] {
                await(sleepFor(200ms, {}));
                const auto element = await(elements.focus(browser->pid(), 1s)).element;
                return element && element->isPassword;
            }));
            EXPECT_EQ(readError(), SelectionError(Code::protectedField));
        }
        EXPECT_EQ(reader->captureMethod(), QString());
        EXPECT_EQ(clipboardText(), clipboardBefore);
    }
}

TEST_F(ApplicationSelectionX11Test, ABrowserThatHidesItsPagesIsReadByCopying)
{
    const auto browser = open(Browser::chromium);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(waitUntil([&] { return await(elements.focus(browser->pid(), 1s)).contentsHidden; }, 20s));

    ASSERT_TRUE(repeatUntil([&] { browser->tripleClick(WebBrowser::firstParagraph); },
                            [&] { return primaryHoldsText(browser->pid()); }));
    EXPECT_EQ(lines(read()), WebBrowser::firstSentence);
    EXPECT_EQ(reader->captureMethod(), label(browser->pid(), " · 自动复制选区（已更新剪贴板）"));

    browser->click(WebBrowser::emptySpace);
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
    EXPECT_EQ(clipboardText().trimmed(), WebBrowser::firstSentence) << "nothing new was copied";
}

TEST_F(ApplicationSelectionX11Test, AnOfficeDocumentsParagraphsAreReadTogether)
{
    QTemporaryDir folder;
    const QString document = folder.filePath(QStringLiteral("letter.txt"));
    test::writeFile(document, "Good morning, my friend.\nThe weather is nice today.\nThird line here.\n");
    // The GTK front end, which desktops choose; a bare X session would get the generic one.
    qputenv("SAL_USE_VCLPLUGIN", "gtk3");
    DesktopApplication writer(QStringLiteral("libreoffice"),
                              {QStringLiteral("--nologo"), QStringLiteral("--norestore"),
                               QStringLiteral("-env:UserInstallation=file://") + folder.filePath(QStringLiteral("profile")),
                               QStringLiteral("--writer"), document});
    const auto keys = [](const QString &keys) {
        test::xdotool(QStringList{QStringLiteral("key")} + keys.split(QLatin1Char(' ')));
    };
    // Its window belongs to a process that its launcher started.
    ASSERT_TRUE(waitUntil([&] {
        return watcher.frontmost() && watcher.frontmost()->identifier.startsWith(QStringLiteral("libreoffice"));
    }, 90s));
    const qint64 pid = watcher.frontmost()->processId;

    ASSERT_TRUE(select([&] { keys(QStringLiteral("ctrl+Home shift+End")); }, pid,
                       QStringLiteral("Good morning, my friend.")));
    EXPECT_EQ(lines(read()), QStringLiteral("Good morning, my friend."));
    EXPECT_EQ(reader->captureMethod(), label(pid, " · 系统选区"));

    // The caret's paragraph holds only its part of a selection over two.
    const QString both = QStringLiteral("Good morning, my friend.\nThe weather is nice today.");
    ASSERT_TRUE(select([&] { keys(QStringLiteral("ctrl+Home shift+Down shift+End")); }, pid, both));
    EXPECT_EQ(lines(read()), both);

    ASSERT_TRUE(select([&] { keys(QStringLiteral("Right")); }, pid, std::nullopt));
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
    EXPECT_EQ(clipboardText(), clipboardBefore);
}

TEST_F(ApplicationSelectionX11Test, ATerminalOnNoListIsNeverInterrupted)
{
    // mlterm copies with no keystroke Tolvi knows, and is on no list of terminals.
    test::LoggingTerminal terminal(QStringLiteral("mlterm"));
    ASSERT_TRUE(bringToFront(terminal.pid()));
    ASSERT_TRUE(waitUntil([&] { return terminal.received().isEmpty() && Processes::holdsPseudoTerminal(terminal.pid()) == true; }));
    EXPECT_EQ(readError(), SelectionError(Code::noSelection));
    // A key that reached it would have reached its program; a marker typed afterwards proves
    // that everything before it arrived. (A window of an earlier test's application that
    // comes late on a loaded machine may have taken the keyboard meanwhile.)
    ASSERT_TRUE(bringToFront(terminal.pid()));
    test::xdotool({QStringLiteral("type"), QStringLiteral("x")});
    ASSERT_TRUE(waitUntil([&] { return terminal.received().endsWith('x'); }, 30s));
    EXPECT_EQ(terminal.received(), QByteArray("x")) << "no interrupt (0x03) and no other key";
}

TEST_F(ApplicationSelectionX11Test, AQtTextEditsParagraphsAreReadOnTheirLines)
{
    const QString text = QStringLiteral("First paragraph of the note.\nSecond paragraph of the note.");
    DesktopApplication source(DesktopApplication::qtWindow(), {QStringLiteral("Note"), QStringLiteral("document"), text});
    ASSERT_TRUE(source.waitForLine(QStringLiteral("ready")));
    ASSERT_TRUE(bringToFront(source.pid()));
    ASSERT_TRUE(select([] {}, source.pid(), text));
    EXPECT_EQ(read(), text);
    EXPECT_EQ(clipboardText(), clipboardBefore);
}

} // namespace
} // namespace tolvi
