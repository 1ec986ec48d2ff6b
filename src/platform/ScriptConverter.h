#pragma once

#include <QString>

#include <optional>

namespace tolvi {

// Converts Chinese text between Simplified and Traditional characters.
class ScriptConverter {
public:
    enum class Direction { simplifiedToTraditional, traditionalToSimplified };

    virtual ~ScriptConverter() = default;
    // The converted text; absent when the conversion is unavailable or fails.
    virtual std::optional<QString> convert(const QString &text, Direction direction) const = 0;
};

// OpenCC with its "s2t.json" and "t2s.json" configurations, loaded on first use.
class OpenCcScriptConverter final : public ScriptConverter {
public:
    std::optional<QString> convert(const QString &text, Direction direction) const override;

    // The process-wide converter.
    static const OpenCcScriptConverter &shared();
};

} // namespace tolvi
