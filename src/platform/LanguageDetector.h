#pragma once

#include "platform/ScriptConverter.h"

#include <QString>

#include <optional>

namespace tolvi {

// Tells the dominant language of a text.
class LanguageDetector {
public:
    virtual ~LanguageDetector() = default;
    // A language code ("en", "fr", ...; Chinese as "zh-Hans" or "zh-Hant"); absent when
    // the text has nothing to judge, such as digits and punctuation only.
    virtual std::optional<QString> dominantLanguage(const QString &text) const = 0;
};

// CLD2 in best-effort mode, so short sentences get an answer too. Chinese is told
// Simplified or Traditional by its characters: text that reads the same in both
// scripts counts as Simplified.
class Cld2LanguageDetector final : public LanguageDetector {
public:
    explicit Cld2LanguageDetector(const ScriptConverter &converter = OpenCcScriptConverter::shared());
    std::optional<QString> dominantLanguage(const QString &text) const override;

    static const Cld2LanguageDetector &shared();

private:
    QString chineseScript(const QString &text, const QString &guess) const;

    const ScriptConverter &converter_;
};

} // namespace tolvi
