#pragma once

#include "core/TranslationLanguages.h"

#include <QList>
#include <QString>

// The entries of the pickers that the translation and Settings windows share: pure
// functions, tested without widgets.
namespace tolvi::Pickers {

struct Entry {
    QString value;
    QString label;

    friend bool operator==(const Entry &, const Entry &) = default;
};

// A language's label in the interface language.
QString languageLabel(const TranslationLanguage &language, const QString &preference);

// The entries of a language picker: "auto" first when the picker offers detection,
// then the options; a current value that is not among them gets an entry of its own
// ("当前语言不可用"), so the picker never shows an empty choice.
QList<Entry> languages(const QList<TranslationLanguage> &options, const QString &current, bool offersAutoDetect,
                       const QString &preference);
// Without the light model (`lightModel` false: no packaged runtime, or one without it)
// the light model is not part of the installation, and its entry says so.
QList<Entry> engines(const QString &current, const QString &preference, bool lightModel);
QList<Entry> rephraseStyles(const QString &current, const QString &preference);

} // namespace tolvi::Pickers
