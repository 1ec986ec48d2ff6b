/*
 * Tests InterfaceLanguage::apply, which stores the chosen language in a SettingsStore and switches
 * the default QLocale and Qt's own translations. Each test writes its settings into a fresh
 * temporary folder. The second test depends on the qtbase translation files installed under
 * QLibraryInfo's translations path, so what it covers follows the installed packages.
 */
#include "localization/InterfaceLanguage.h"

#include "localization/AppLocalization.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using Key = SettingsStore::Key;

TEST(InterfaceLanguage, StoresTheOverrideOrRemovesIt)
{
    QTemporaryDir folder;
    SettingsStore settings(folder.filePath(QStringLiteral("Tolvi.conf")));

    // Each call stores the list holding just the chosen code and switches the default QLocale to
    // it.
    EXPECT_EQ(InterfaceLanguage::apply(QStringLiteral("en"), settings), QStringLiteral("Selection Translation"))
        << "the selection panel's title";
    EXPECT_EQ(settings.stringList(Key::appleLanguages), QStringList{QStringLiteral("en")});
    EXPECT_EQ(QLocale().language(), QLocale::English);

    InterfaceLanguage::apply(QStringLiteral("zh-Hant"), settings);
    EXPECT_EQ(settings.stringList(Key::appleLanguages), QStringList{QStringLiteral("zh-Hant")});
    EXPECT_EQ(QLocale().script(), QLocale::TraditionalChineseScript);

    // "system" removes the key rather than storing it, so the system's own preference applies
    // again.
    InterfaceLanguage::apply(QStringLiteral("system"), settings);
    EXPECT_FALSE(settings.contains(Key::appleLanguages));
}

// The interface code whose texts a qtbase_<name>.qm file Debian ships carries.
QString interfaceCodeOf(const QString &fileName)
{
    // Strips the "qtbase_" prefix and the ".qm" suffix: "qtbase_zh_CN.qm" gives "zh-Hans",
    // "qtbase_zh_TW.qm" gives "zh-Hant", and "qtbase_pt_BR.qm" gives "pt".
    const QString locale = fileName.mid(int(qstrlen("qtbase_"))).chopped(int(qstrlen(".qm")));
    if (locale == QLatin1String("zh_CN"))
        return QStringLiteral("zh-Hans");
    if (locale == QLatin1String("zh_TW"))
        return QStringLiteral("zh-Hant");
    return locale.section(QLatin1Char('_'), 0, 0);
}

TEST(InterfaceLanguage, LoadsQtsOwnTranslationsForEveryLanguageTheyExistFor)
{
    QTemporaryDir folder;
    SettingsStore settings(folder.filePath(QStringLiteral("Tolvi.conf")));
    const QDir shipped(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QStringList covered;
    for (const QString &file : shipped.entryList({QStringLiteral("qtbase_*.qm")})) {
        const QString code = interfaceCodeOf(file);
        // English is skipped because its "Cancel" equals the source text, and languages the app
        // does not offer are skipped too.
        if (code == QLatin1String("en") || !AppLocalization::supportedInterfaceLanguages().contains(code))
            continue;
        InterfaceLanguage::apply(code, settings);
        // A text of Qt's own standard dialogs.
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel")) << file.toStdString();
        covered.append(code);
    }
    EXPECT_GE(covered.size(), 15) << "Debian ships Qt's translations for most interface languages";
    InterfaceLanguage::apply(QStringLiteral("de"), settings);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // Switching back to English must remove the previous translator, or "Cancel" would stay in
    // German.
    InterfaceLanguage::apply(QStringLiteral("en"), settings);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    InterfaceLanguage::apply(QStringLiteral("km"), settings);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"))
        << "a language Qt has no translation for keeps Qt's English texts";
}

} // namespace
} // namespace tolvi
