/*
 * Builds the value/label entries of the shared pickers, each localised for the interface-language
 * preference. Every list passes through withCurrent, so the stored current value always has an
 * entry even when the options do not contain it.
 */
#include "ui/common/Pickers.h"

#include "core/EngineIdentifiers.h"
#include "localization/AppLocalization.h"
#include "localmodel/HyMTTranslationEngine.h"
#include "localmodel/Rephrasing.h"

namespace tolvi::Pickers {

namespace {

QList<Entry> withCurrent(QList<Entry> entries, const QString &current, const QString &preference)
{
    // The placeholder keeps the current value itself, so the picker can still show and hand back
    // that value while its label says it is unavailable.
    const bool offered =
        std::any_of(entries.begin(), entries.end(), [&current](const Entry &entry) { return entry.value == current; });
    if (!offered)
        entries.append({current, AppLocalization::text(QStringLiteral("当前语言不可用"), preference)});
    return entries;
}

} // namespace

QString languageLabel(const TranslationLanguage &language, const QString &preference)
{
    // Chinese interfaces show the language's name through the translation table; other interfaces
    // name it from its code through the locale.
    return AppLocalization::usesChinese(preference) ? AppLocalization::text(language.name, preference)
                                                    : AppLocalization::languageName(language.code, preference);
}

QList<Entry> languages(const QList<TranslationLanguage> &options, const QString &current, bool offersAutoDetect,
                       const QString &preference)
{
    QList<Entry> entries;
    if (offersAutoDetect)
        entries.append({TranslationLanguages::autoDetect().code, AppLocalization::text(QStringLiteral("自动识别"), preference)});
    for (const TranslationLanguage &language : options)
        entries.append({language.code, languageLabel(language, preference)});
    return withCurrent(std::move(entries), current, preference);
}

QList<Entry> engines(const QString &current, const QString &preference, bool lightModel)
{
    const QString light = HyMTTranslationEngine::displayName(ModelAlias::light);
    // The three engines come in a fixed order. Without the light model its entry is still listed,
    // but its label is formatted with a note that this installation lacks it.
    return withCurrent({{EngineIdentifier::system, AppLocalization::text(QStringLiteral("苹果内置翻译"), preference)},
                        {EngineIdentifier::hymt, lightModel ? light
                                                                 : AppLocalization::format(QStringLiteral("%@（此安装未附带）"),
                                                                                           {light}, preference)},
                        {EngineIdentifier::hymtQ4, HyMTTranslationEngine::displayName(ModelAlias::q4)}},
                       current, preference);
}

QList<Entry> rephraseStyles(const QString &current, const QString &preference)
{
    QList<Entry> entries;
    // Styles follow the order of Rephrasing::allStyles, each stored by its raw value.
    for (const RephraseStyle style : Rephrasing::allStyles)
        entries.append({Rephrasing::rawValue(style), AppLocalization::text(Rephrasing::title(style), preference)});
    return withCurrent(std::move(entries), current, preference);
}

} // namespace tolvi::Pickers
