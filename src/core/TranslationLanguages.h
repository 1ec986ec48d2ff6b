#pragma once

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace tolvi {

struct TranslationLanguage {
    QString code;             // used in settings, engine configuration and locale look-ups
    QString name;             // Simplified Chinese name, the catalogue's own label
    QString promptTargetName; // what the local model's prompt calls the target

    friend bool operator==(const TranslationLanguage &, const TranslationLanguage &) = default;
};

namespace TranslationLanguages {

// The 33 offered languages, in picker order.
const QList<TranslationLanguage> &all();

// "auto": lets an engine detect the source itself. Not part of `all`, never a target.
const TranslationLanguage &autoDetect();

// Exact, case-sensitive look-up of a catalogue code.
std::optional<QString> promptTargetName(const QString &code);

// The languages a picker offers for an engine: with the system engine only those whose
// code the system supports, in catalogue order; with any other engine the whole catalogue.
QList<TranslationLanguage> offeredFor(const QString &engineIdentifier, const QSet<QString> &systemLanguageCodes);

} // namespace TranslationLanguages

} // namespace tolvi
