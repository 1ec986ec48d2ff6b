#include "crashreporting/CrashReportExtraction.h"

#include "core/Error.h"
#include "core/JsonDecoding.h"
#include "crashreporting/JsonNesting.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tolvi {

namespace {

constexpr qsizetype maximumJsonBytes = 1024 * 1024;
constexpr int maximumNesting = 140;
constexpr qsizetype maximumCallStacks = 256;
constexpr int maximumFrameDepth = 64; // depths 0 to 64 are visited
constexpr int maximumVisits = 4096;
constexpr qsizetype maximumOsVersionLength = 128;

// A whole number from 0 to `bound`. Booleans are not numbers here, and neither are
// fractions, negative numbers or anything larger.
std::optional<qint64> boundedInteger(const QJsonValue &value, qint64 bound)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || number < 0 || number > double(bound) || std::trunc(number) != number)
        return std::nullopt;
    return qint64(number);
}

// "macOS 14.5 (23F79)" → "14.5.0", "Version 15.1.2" → "15.1.2"; nothing for any other
// shape ("Mac OS X 10.15", "macOS 14").
std::optional<QString> normalisedOsVersion(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral(
        "\\A(?:(?:macOS|Version) )?([0-9]{1,3}\\.[0-9]{1,3}(?:\\.[0-9]{1,3})?)(?= |\\z)"));
    if (text.size() > maximumOsVersionLength)
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QString version = match.captured(1);
    if (version.count(QLatin1Char('.')) == 1)
        version += QLatin1String(".0");
    return version;
}

// The module of a binary whose frames may be kept: our executable under either of its
// names, or the updater framework. Names compare exactly.
std::optional<QString> moduleOf(const QString &binaryName)
{
    if (binaryName == QLatin1String("Tolvi") || binaryName == QLatin1String("Selvane"))
        return QStringLiteral("app");
    if (binaryName == QLatin1String("Sparkle"))
        return QStringLiteral("sparkle");
    return std::nullopt;
}

bool isArrayOfObjects(const QJsonValue &value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(), [](const QJsonValue &element) { return element.isObject(); });
}

std::optional<CrashReport::Frame> keptFrame(const QJsonObject &frame)
{
    // A missing or non-string name reads as "", which no binary is allowed to have.
    const std::optional<QString> module = moduleOf(frame.value(QLatin1String("binaryName")).toString());
    if (!module)
        return std::nullopt;
    const std::optional<qint64> offset =
        boundedInteger(frame.value(QLatin1String("offsetIntoBinaryTextSegment")), CrashReport::maximumOffset);
    if (!offset)
        return std::nullopt;
    CrashReport::Frame kept{frame.value(QLatin1String("binaryUUID")).toString(), *offset, *module};
    if (!isValid(kept))
        return std::nullopt;
    // Only ASCII hexadecimal digits and dashes got here, so lowering keeps the shape.
    kept.binaryUUID = kept.binaryUUID.toLower();
    return kept;
}

// The kept frames of the attributed threads in depth-first pre-order. One frame list
// and one visit counter span all call stacks of a report.
class FrameCollector {
public:
    bool isDone() const { return frames_.size() >= CrashReport::maximumFrames || visits_ >= maximumVisits; }

    void collect(const QJsonArray &list, int depth)
    {
        if (depth > maximumFrameDepth)
            return;
        for (qsizetype i = 0; i < list.size() && !isDone(); ++i) {
            ++visits_;
            const QJsonObject frame = list.at(i).toObject();
            if (const std::optional<CrashReport::Frame> kept = keptFrame(frame))
                frames_.append(*kept);
            // A frame of another binary is not kept, but ours may be called from it.
            const QJsonValue subFrames = frame.value(QLatin1String("subFrames"));
            if (isArrayOfObjects(subFrames))
                collect(subFrames.toArray(), depth + 1);
        }
    }

    const QList<CrashReport::Frame> &frames() const { return frames_; }

private:
    QList<CrashReport::Frame> frames_;
    int visits_ = 0;
};

// The tree is either the top object or wrapped in its "callStackTree".
std::optional<QJsonArray> callStacksOf(const QJsonObject &top)
{
    const QJsonValue wrapped = top.value(QLatin1String("callStackTree"));
    const QJsonObject tree = wrapped.isObject() ? wrapped.toObject() : top;
    const QJsonValue callStacks = tree.value(QLatin1String("callStacks"));
    if (!isArrayOfObjects(callStacks))
        return std::nullopt;
    return callStacks.toArray();
}

} // namespace

std::optional<CrashReport> extractCrashReport(const CrashDiagnostic &diagnostic)
{
    // Size and nesting are checked on the raw bytes, before the parser sees them.
    const QByteArray &json = diagnostic.callStackTree;
    if (json.size() > maximumJsonBytes || !hasBoundedNesting(json, maximumNesting))
        return std::nullopt;
    QJsonObject top;
    try {
        top = JsonDecoding::parseObject(json);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
    const std::optional<QJsonArray> callStacks = callStacksOf(top);
    if (!callStacks)
        return std::nullopt;
    const std::optional<QString> osVersion = normalisedOsVersion(diagnostic.osVersion);
    if (!osVersion)
        return std::nullopt;

    FrameCollector collector;
    const qsizetype considered = std::min(callStacks->size(), maximumCallStacks);
    for (qsizetype i = 0; i < considered && !collector.isDone(); ++i) {
        const QJsonObject callStack = callStacks->at(i).toObject();
        // toBool() is true for the JSON boolean true only, not for the number 1.
        const bool attributed = callStack.value(QLatin1String("threadAttributed")).toBool();
        const QJsonValue rootFrames = callStack.value(QLatin1String("callStackRootFrames"));
        if (attributed && isArrayOfObjects(rootFrames))
            collector.collect(rootFrames.toArray(), 0);
    }

    CrashReport report;
    report.appVersion = diagnostic.applicationVersion;
    report.build = diagnostic.buildVersion;
    report.osVersion = *osVersion;
    report.architecture = diagnostic.architecture;
    report.exceptionType = boundedInteger(diagnostic.exceptionType, CrashReport::maximumExceptionType).value_or(0);
    report.signal = boundedInteger(diagnostic.signal, CrashReport::maximumSignal).value_or(0);
    report.frames = collector.frames();
    if (!isValid(report))
        return std::nullopt;
    return report;
}

} // namespace tolvi
