#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tolvi {

enum class RephraseStyle { proofreading, casual, formal };

namespace Rephrasing {

inline constexpr RephraseStyle allStyles[] = {RephraseStyle::proofreading, RephraseStyle::casual,
                                              RephraseStyle::formal};

// The value stored in settings and reports, and back.
QString rawValue(RephraseStyle style);
std::optional<RephraseStyle> styleFromRawValue(const QString &raw);
// The key under which the interface shows the style.
QString title(RephraseStyle style);

QString englishPrompt(RephraseStyle style, const QString &text);
QString chinesePrompt(RephraseStyle style, bool traditional, const QString &text);

// The numbers of a text, grouped integers without their commas, in code-point order.
QStringList numberTokens(const QString &text);

struct MeaningFlags {
    bool negation = false;
    bool obligation = false;
    friend bool operator==(const MeaningFlags &, const MeaningFlags &) = default;
};
MeaningFlags meaningFlags(const QString &text);

} // namespace Rephrasing

} // namespace tolvi
