// The Settings window's update controls and the menu's check item, offscreen, over a
// scripted updater: a build without a channel says so; with one, the switches and the
// check follow the updater.
#include "app/UpdateCommands.h"
#include "core/SettingsStore.h"
#include "localization/AppLocalization.h"
#include "ui/settings/UpdateSettingsView.h"
#include "updates/AppUpdater.h"

#include "support/ScriptedUpdater.h"
#include "support/TestEnvironment.h"
#include "support/WidgetInspection.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

namespace tolvi {
namespace {

using test::named;
using test::waitUntil;

// The channel every configured updater in these tests is built from; the tests need nothing from
// its 32-byte second value beyond the updater accepting the pair.
const UpdateConfiguration channel{QUrl(QStringLiteral("https://updates.tolvi.org/appcast.xml")), QByteArray(32, 'k')};

// Each test gets a fresh temporary configuration directory and settings store, so
// interface-language and update switches set in one test never carry into the next.
class UpdateControlsTest : public testing::Test {
protected:
    // Builds an updater on the shared channel whose factory returns the scripted updater. Calling
    // it again replaces the earlier updater, so nothing built on that one may be used afterwards.
    AppUpdater &configured()
    {
        updater = std::make_unique<AppUpdater>(channel, QStringList(), [this](const UpdateConfiguration &) { return scripted; });
        // The wait polls, so the updater may become ready after its constructor returns. EXPECT
        // records a failure if it never does but lets the test go on.
        EXPECT_TRUE(waitUntil([this] { return updater->canCheckForUpdates(); }));
        return *updater;
    }

    QTemporaryDir configuration;
    // Declared after configuration: members initialise in declaration order, so the directory
    // exists before the store takes a file path inside it.
    SettingsStore settings{configuration.filePath(QStringLiteral("Tolvi.conf"))};
    // Shared with the factory lambda, so the test reads back the very flags and counters the
    // updater drives.
    std::shared_ptr<test::ScriptedUpdater> scripted = std::make_shared<test::ScriptedUpdater>();
    std::unique_ptr<AppUpdater> updater;
};

TEST_F(UpdateControlsTest, ABuildWithoutAChannelSaysSoAndCannotCheck)
{
    // No channel, no arguments and no factory: the updater a build without an update channel has.
    AppUpdater inert(std::nullopt, {}, {});
    UpdateSettingsView view(inert, settings);
    view.show();
    QLabel *line = named<QLabel>(view, QStringLiteral("应用更新渠道尚未配置；当前使用本机编译版本。"));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isVisible());
    QAbstractButton *check = named<QAbstractButton>(view, QStringLiteral("检查更新…"));
    ASSERT_TRUE(check);
    EXPECT_FALSE(check->isEnabled());
    // Without a channel the automatic-check switch is hidden, not merely disabled.
    EXPECT_FALSE(named<QCheckBox>(view, QStringLiteral("自动检查更新"))->isVisible());
}

TEST_F(UpdateControlsTest, TheSwitchesAndTheCheckFollowTheUpdater)
{
    UpdateSettingsView view(configured(), settings);
    view.show();
    EXPECT_FALSE(named<QLabel>(view, QStringLiteral("应用更新渠道尚未配置；当前使用本机编译版本。"))->isVisible());
    QCheckBox *checks = named<QCheckBox>(view, QStringLiteral("自动检查更新"));
    QCheckBox *downloads = named<QCheckBox>(view, QStringLiteral("自动下载并安装更新"));
    EXPECT_TRUE(checks->isChecked());
    EXPECT_TRUE(downloads->isEnabled());
    downloads->click();
    // The click reaches the updater asynchronously, so the box state and the scripted download
    // flag are polled together.
    ASSERT_TRUE(waitUntil([&] { return downloads->isChecked() && scripted->downloads; }));

    // Turning automatic checks off disables the other switch and leaves its value.
    checks->click();
    ASSERT_TRUE(waitUntil([&] { return !downloads->isEnabled(); }));
    EXPECT_TRUE(downloads->isChecked());
    EXPECT_TRUE(scripted->downloads);

    named<QAbstractButton>(view, QStringLiteral("检查更新…"))->click();
    // The count is read straight after the click, so asking for a check is synchronous.
    EXPECT_EQ(scripted->checksAsked, 1);
    // Withdrawing the ability to check on the updater side must disable the button with no user
    // action.
    scripted->setCanCheck(false);
    EXPECT_TRUE(waitUntil([&] { return !named<QAbstractButton>(view, QStringLiteral("检查更新…"))->isEnabled(); }));
}

TEST_F(UpdateControlsTest, AFailedStartShowsInRed)
{
    scripted->startFailure = QStringLiteral("Cannot create /nowhere/updates");
    UpdateSettingsView view(configured(), settings);
    view.show();
    QLabel *error = named<QLabel>(view, QStringLiteral("Cannot create /nowhere/updates"));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->isVisible());
    // A red component above 150 is taken as the error colour.
    EXPECT_GT(error->palette().color(QPalette::WindowText).red(), 150);
}

TEST_F(UpdateControlsTest, TheMenuItemComesAfterAboutInTheInterfaceLanguage)
{
    QMenu menu;
    QAction *about = menu.addAction(QStringLiteral("About"));
    QAction *quit = menu.addAction(QStringLiteral("Quit"));
    AppUpdater inert(std::nullopt, {}, {});
    UpdateCommands commands(menu, about, inert, settings);
    // The new action goes directly after the given About action and before the existing Quit.
    EXPECT_EQ(menu.actions(), (QList<QAction *>{about, commands.action(), quit}));
    EXPECT_EQ(commands.action()->text(), QStringLiteral("检查更新…"));
    EXPECT_FALSE(commands.action()->isEnabled());
    // A change to the stored interface language retitles the existing action at once, without
    // rebuilding the menu.
    settings.setString(SettingsStore::Key::interfaceLanguage, QStringLiteral("en"));
    // The English title is compared with the localization table's entry rather than a literal.
    EXPECT_EQ(commands.action()->text(), AppLocalization::text(QStringLiteral("检查更新…"), QStringLiteral("en")));
    settings.setString(SettingsStore::Key::interfaceLanguage, QStringLiteral("ja"));
    EXPECT_EQ(commands.action()->text(), QStringLiteral("アップデートを確認…"));

    QMenu configuredMenu;
    QAction *first = configuredMenu.addAction(QStringLiteral("About"));
    // Unlike the inert updater above, this one can check, so the item is enabled and one trigger
    // counts as one check.
    UpdateCommands enabled(configuredMenu, first, configured(), settings);
    EXPECT_TRUE(enabled.action()->isEnabled());
    enabled.action()->trigger();
    EXPECT_EQ(scripted->checksAsked, 1);
}

} // namespace
} // namespace tolvi
