// The real program in a GNOME Wayland session of its own (run-in-mutter-session.sh):
// Debian 12's mutter (GNOME 43) and xdg-desktop-portal with GNOME's backend, which
// offers applications no global shortcuts. Keys come through mutter's RemoteDesktop
// interface, as a person's would; what Tolvi shows is read through AT-SPI.
#include "app/RunningTolvi.h"
#include "support/AccessibleTree.h"
#include "support/DesktopApplication.h"
#include "support/MutterKeyboard.h"
#include "support/TestEnvironment.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <gtest/gtest.h>

#include <optional>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::DesktopApplication;
using test::MutterKeyboard;
using test::waitUntil;

const QString notOffered = QStringLiteral("此桌面不向应用提供全局快捷键。请在桌面的键盘设置中，为“翻译选中文字”操作或命令 tolvi --translate-selection 设置快捷键。");

int linesOf(DesktopApplication &application, const QString &line)
{
    return int(application.lines().count(line));
}

class ApplicationMutterTest : public testing::Test {
protected:
    // A GTK window whose text field holds the selection; mutter gives new windows the
    // keyboard, once its seat has one.
    void showSource()
    {
        keyboard.press({MutterKeyboard::shift});
        source.emplace(DesktopApplication::gtkWindow(),
                       QStringList{QStringLiteral("Source"), QStringLiteral("Good morning, my friend"), QStringLiteral("text"),
                                   QStringLiteral("keyboard")});
        ASSERT_TRUE(source->waitForLine(QStringLiteral("ready")));
        ASSERT_TRUE(waitUntil([&] { return linesOf(*source, QStringLiteral("focus in")) > 0; }))
            << "the GTK window has the keyboard";
    }

    MutterKeyboard keyboard;
    std::optional<DesktopApplication> source;
    test::RunningTolvi tolvi;
};

TEST_F(ApplicationMutterTest, SettingsSaysTheDesktopOffersNoShortcutAndTheCommandOpensThePanelTranslated)
{
    ASSERT_TRUE(qEnvironmentVariableIsEmpty("DISPLAY")) << "no X server in this session";
    showSource();
    ASSERT_TRUE(tolvi.start("translationTarget=es\ntranslationShortcut=t\n"));

    // The desktop's own keyboard settings run the command.
    EXPECT_EQ(tolvi.request({QStringLiteral("--translate-selection")}), 0);
    ASSERT_TRUE(tolvi.translates(QStringLiteral("Buenos días, mi amigo"))) << tolvi.panes();
    EXPECT_EQ(tolvi.shown(QStringLiteral("选中的原文")), QStringLiteral("Good morning, my friend"));

    QDBusMessage open = QDBusMessage::createMethodCall(QStringLiteral("org.tolvi.Tolvi"), QStringLiteral("/org/tolvi/Tolvi"),
                                                       QStringLiteral("org.tolvi.Tolvi"), QStringLiteral("OpenSettings"));
    ASSERT_EQ(QDBusConnection::sessionBus().call(open).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitUntil([&] { return test::AccessibleTree::count(tolvi.pid(), notOffered) == 1; }, 20s))
        << "Settings says how to bind the command instead";
}

TEST_F(ApplicationMutterTest, ThePanelTakesTheKeyboardAndEscapeGivesItBackToTheSourceWindow)
{
    showSource();
    ASSERT_TRUE(tolvi.start("translationTarget=es\n"));
    EXPECT_EQ(tolvi.request({QStringLiteral("--translate-selection")}), 0);
    ASSERT_TRUE(tolvi.translates(QStringLiteral("Buenos días, mi amigo"))) << tolvi.panes();

    ASSERT_TRUE(waitUntil([&] { return linesOf(*source, QStringLiteral("focus out")) == 1; }))
        << "mutter gives the panel the keyboard";
    keyboard.press({MutterKeyboard::escape});
    ASSERT_TRUE(waitUntil([&] { return linesOf(*source, QStringLiteral("focus in")) == 2; })) << "Escape gives it back";
    EXPECT_EQ(linesOf(*source, QStringLiteral("key Escape")), 0) << "the panel had the Escape key";
    const int shifts = linesOf(*source, QStringLiteral("key Shift_L"));
    keyboard.press({MutterKeyboard::shift});
    EXPECT_TRUE(waitUntil([&] { return linesOf(*source, QStringLiteral("key Shift_L")) > shifts; }));
}

} // namespace
} // namespace tolvi
