/*
 * Checks SettingsStore over an INI file in a temporary folder. It covers defaults for absent keys,
 * values that survive a reopen and emit changed, malformed values that read as defaults, removal
 * that restores a default, and writes the file system refuses. Each store is built from the file
 * path. Values read back by a fresh store show what reached the file.
 */
#include "core/SettingsStore.h"

#include "support/TestEnvironment.h"
#include "support/UnprivilegedFiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using Key = SettingsStore::Key;

class SettingsStoreTest : public testing::Test {
protected:
    QTemporaryDir folder;
    // Lies inside the per-test temporary folder, so each test starts with no settings file.
    QString file = folder.filePath(QStringLiteral("Tolvi.conf"));
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheirDefaults)
{
    // A fresh store over a file that does not exist yet.
    const SettingsStore store(file);
    const struct {
        Key key;
        const char *value;
    } strings[] = {
        {Key::translationEngine, "apple"},  {Key::translationSource, "en"},       {Key::translationTarget, "zh-Hans"},
        {Key::interfaceLanguage, "zh-Hans"}, {Key::translationTheme, "system"}, {Key::translationShortcut, "none"},
        {Key::rephraseStyle, "proofreading"}, {Key::localModelServer, ""}, {Key::regionShortcut, "none"},
    };
    for (const auto &c : strings)
        EXPECT_EQ(store.string(c.key), QLatin1String(c.value)) << SettingsStore::name(c.key).toStdString();
    EXPECT_EQ(store.number(Key::translationFontSize), 14.0);
    EXPECT_TRUE(store.boolean(Key::translationAutoTranslate));
    EXPECT_FALSE(store.boolean(Key::selectionWindowAlwaysOnTop));
    EXPECT_FALSE(store.boolean(Key::anonymousCrashReportsEnabled));
    EXPECT_EQ(store.date(Key::anonymousCrashReportsConsentSince), std::nullopt);
    EXPECT_EQ(store.stringList(Key::appleLanguages), std::nullopt);
    // name gives the key as written in the file; this one is capitalised, unlike names such as
    // translationTheme.
    EXPECT_EQ(SettingsStore::name(Key::appleLanguages), QStringLiteral("AppleLanguages"));
}

TEST_F(SettingsStoreTest, ValuesSurviveAReopenAndSignalChanges)
{
    {
        SettingsStore store(file);
        // Each of the five setters below emits changed once.
        QSignalSpy changes(&store, &SettingsStore::changed);
        store.setString(Key::translationEngine, QStringLiteral("hymt-q4"));
        store.setNumber(Key::translationFontSize, 17.5);
        store.setBoolean(Key::translationAutoTranslate, false);
        // Written as 10:30 at UTC+1, read back as 09:30 UTC, and stored as ISO text with
        // milliseconds and a Z suffix, as the file check shows.
        store.setDate(Key::anonymousCrashReportsConsentSince,
                      QDateTime(QDate(2026, 12, 13), QTime(10, 30), QTimeZone(3600)));
        store.setStringList(Key::appleLanguages, {QStringLiteral("en")});
        EXPECT_EQ(changes.size(), 5);
    }
    const SettingsStore store(file);
    EXPECT_EQ(store.string(Key::translationEngine), QStringLiteral("hymt-q4"));
    EXPECT_EQ(store.number(Key::translationFontSize), 17.5);
    EXPECT_FALSE(store.boolean(Key::translationAutoTranslate));
    EXPECT_EQ(store.date(Key::anonymousCrashReportsConsentSince),
              QDateTime(QDate(2026, 12, 13), QTime(9, 30), QTimeZone::utc()));
    EXPECT_EQ(store.stringList(Key::appleLanguages), QStringList{QStringLiteral("en")});

    QFile ini(file);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("anonymousCrashReportsConsentSince=2026-12-13T09:30:00.000Z"));
}

TEST_F(SettingsStoreTest, ValuesOfAnotherTypeReadAsTheDefault)
{
    // Text that is not a number, not a boolean and not a date.
    test::writeFile(file, "[General]\ntranslationFontSize=large\ntranslationAutoTranslate=maybe\n"
                          "anonymousCrashReportsConsentSince=yesterday\n");
    const SettingsStore store(file);
    EXPECT_EQ(store.number(Key::translationFontSize), 14.0);
    // "maybe" reads as the default true, not as false.
    EXPECT_TRUE(store.boolean(Key::translationAutoTranslate));
    EXPECT_EQ(store.date(Key::anonymousCrashReportsConsentSince), std::nullopt);
}

TEST_F(SettingsStoreTest, RemovingAKeyRestoresItsDefault)
{
    SettingsStore store(file);
    store.setString(Key::interfaceLanguage, QStringLiteral("en"));
    EXPECT_TRUE(store.contains(Key::interfaceLanguage));
    store.remove(Key::interfaceLanguage);
    EXPECT_FALSE(store.contains(Key::interfaceLanguage));
    EXPECT_EQ(store.string(Key::interfaceLanguage), QStringLiteral("zh-Hans"));
}

// A settings file that can be read but not written: changes hold in the process, are
// reported, and go into the file with the first write that succeeds again.
TEST_F(SettingsStoreTest, AChangeThatCannotBeWrittenIsReportedAndWrittenWithTheNextThatCan)
{
    // An ordinary user may enter the test's folder, and is refused the writes below.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther));
    SettingsStore store(file);
    // Both writes succeed while the file is writable, so nothing is left unsaved.
    ASSERT_TRUE(store.setString(Key::translationTheme, QStringLiteral("dark")));
    ASSERT_TRUE(store.setString(Key::translationEngine, QStringLiteral("hymt")));
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_TRUE(store.isWritable());
    QSignalSpy unsaved(&store, &SettingsStore::hasUnsavedChangesChanged);
    QSignalSpy changes(&store, &SettingsStore::changed);

    // The file is made read-only. While the UnprivilegedFiles object is in scope, the set and the
    // remove both return false.
    ASSERT_TRUE(test::setReadOnly(file, true));
    {
        const test::UnprivilegedFiles unprivileged;
        EXPECT_FALSE(store.isWritable());
        EXPECT_FALSE(store.setString(Key::translationTheme, QStringLiteral("light")));
        EXPECT_FALSE(store.remove(Key::translationSource));
    }
    // The refused changes still hold in the process. The theme reads "light", and changed fired
    // for both the set and the remove. hasUnsavedChangesChanged fired once, at the first refusal.
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(store.string(Key::translationTheme), QStringLiteral("light")) << "it holds until Tolvi quits";
    EXPECT_EQ(store.string(Key::translationEngine), QStringLiteral("hymt"));
    EXPECT_EQ(unsaved.size(), 1);
    EXPECT_EQ(changes.size(), 2);
    EXPECT_TRUE(test::readFile(file).contains("translationTheme=dark")) << "the file is as it was";

    ASSERT_TRUE(test::setReadOnly(file, false));
    // The next successful write also saves the held theme change. The file gains both values, and
    // the unsaved state clears with a second signal.
    EXPECT_TRUE(store.setBoolean(Key::translationAutoTranslate, false));
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_EQ(unsaved.size(), 2);
    const QByteArray written = test::readFile(file);
    EXPECT_TRUE(written.contains("translationTheme=light")) << written.toStdString();
    EXPECT_TRUE(written.contains("translationAutoTranslate=false")) << written.toStdString();
}

} // namespace
} // namespace tolvi
