#include "localization/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using Key = SettingsStore::Key;

TEST(InterfaceLanguage, StoresTheOverrideOrRemovesIt)
{
    QTemporaryDir folder;
    SettingsStore settings(folder.filePath(QStringLiteral("Tolvi.conf")));

    EXPECT_EQ(InterfaceLanguage::apply(QStringLiteral("en"), settings), QStringLiteral("Selection Translation"))
        << "the selection panel's title";
    EXPECT_EQ(settings.stringList(Key::appleLanguages), QStringList{QStringLiteral("en")});
    EXPECT_EQ(QLocale().language(), QLocale::English);

    InterfaceLanguage::apply(QStringLiteral("zh-Hant"), settings);
    EXPECT_EQ(settings.stringList(Key::appleLanguages), QStringList{QStringLiteral("zh-Hant")});
    EXPECT_EQ(QLocale().script(), QLocale::TraditionalChineseScript);

    InterfaceLanguage::apply(QStringLiteral("system"), settings);
    EXPECT_FALSE(settings.contains(Key::appleLanguages));
}

TEST(InterfaceLanguage, LoadsQtsOwnTranslations)
{
    QTemporaryDir folder;
    SettingsStore settings(folder.filePath(QStringLiteral("Tolvi.conf")));
    InterfaceLanguage::apply(QStringLiteral("de"), settings);
    // A text of Qt's own dialogs, from qtbase_de.qm.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    InterfaceLanguage::apply(QStringLiteral("en"), settings);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

} // namespace
} // namespace tolvi
