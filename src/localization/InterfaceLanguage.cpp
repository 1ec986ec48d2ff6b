/*
 * Applies an interface-language preference to the process. It stores the resolved language in the
 * settings, or removes it for "system", swaps Qt's own qtbase translations and sets the default
 * QLocale. It then returns one text in the new language.
 */
#include "localization/InterfaceLanguage.h"

#include "localization/AppLocalization.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace tolvi::InterfaceLanguage {

QString apply(const QString &preference, SettingsStore &settings)
{
    const QString language = AppLocalization::resolvedLanguage(preference, AppLocalization::systemPreferredLanguages());
    if (preference == QLatin1String("system"))
        settings.remove(SettingsStore::Key::appleLanguages);
    else
        settings.setStringList(SettingsStore::Key::appleLanguages, {language});

    // The static keeps the installed translator alive between calls, and the previous one is
    // removed from the application before the reset destroys it.
    static std::unique_ptr<QTranslator> qtTranslations;
    if (qtTranslations)
        QCoreApplication::removeTranslator(qtTranslations.get());
    qtTranslations = std::make_unique<QTranslator>();
    if (qtTranslations->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTranslations.get());
    QLocale::setDefault(QLocale(language));

    return AppLocalization::text(QStringLiteral("选区翻译"), preference);
}

} // namespace tolvi::InterfaceLanguage
