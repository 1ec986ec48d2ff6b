/*
 * Holds the rules a CrashReport must meet and converts it to and from JSON. isValid checks every
 * field against fixed shapes and bounds, and each frame through its own overload. toJson and
 * crashReportFromJson carry every field both ways without judging values. encodeForUpload builds
 * the upload body from toJson, and fingerprint hashes exactly those bytes, so any change to a
 * field or to frame order gives a different fingerprint.
 */
#include "crashreporting/CrashReport.h"

#include "core/Error.h"
#include "core/JsonDecoding.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace tolvi {

namespace {

// A pattern that must match the whole text, up to its very end (a final line feed
// does not match). Shared between threads: Qt compiles it once, under a lock.
QRegularExpression wholeText(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

bool isThreeNumberVersion(const QString &text)
{
    static const QRegularExpression pattern = wholeText(QStringLiteral("[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}"));
    return pattern.match(text).hasMatch();
}

// Without a leading zero and with at most 8 digits, a build number is at least 1 and
// fits any integer type.
bool isBuildNumber(const QString &text)
{
    static const QRegularExpression pattern = wholeText(QStringLiteral("[1-9][0-9]{0,7}"));
    return pattern.match(text).hasMatch();
}

bool isBuildUuid(const QString &text)
{
    // Either case is accepted here; extraction lowers the text only after this check has passed.
    static const QRegularExpression pattern =
        wholeText(QStringLiteral("[A-Fa-f0-9]{8}(-[A-Fa-f0-9]{4}){3}-[A-Fa-f0-9]{12}"));
    return pattern.match(text).hasMatch();
}

QJsonObject toJson(const CrashReport::Frame &frame)
{
    return {
        {QStringLiteral("binaryUUID"), frame.binaryUUID},
        {QStringLiteral("offset"), frame.offset},
        {QStringLiteral("module"), frame.module},
    };
}

} // namespace

bool isValid(const CrashReport::Frame &frame)
{
    // Both offset bounds are inclusive: 0 and 2^40 pass, -1 and 2^40 + 1 fail. Module names
    // compare exactly, so "App" fails.
    return isBuildUuid(frame.binaryUUID) && frame.offset >= 0 && frame.offset <= CrashReport::maximumOffset
        && (frame.module == QLatin1String("app") || frame.module == QLatin1String("sparkle"));
}

bool isValid(const CrashReport &report)
{
    // Only format version 1 is accepted; a report stored or received in any other version fails as
    // a whole.
    if (report.v != 1 || !isThreeNumberVersion(report.appVersion) || !isThreeNumberVersion(report.osVersion)
        || !isBuildNumber(report.build))
        return false;
    if (report.architecture != QLatin1String("arm64") && report.architecture != QLatin1String("x86_64"))
        return false;
    // Bounds are inclusive: an exceptionType of 32 and a signal of 64 pass, while 33 and 65 fail.
    if (report.exceptionType < 0 || report.exceptionType > CrashReport::maximumExceptionType || report.signal < 0
        || report.signal > CrashReport::maximumSignal)
        return false;
    // The count is checked before any frame is examined, so 65 frames fail at once.
    if (report.frames.size() > CrashReport::maximumFrames)
        return false;
    for (const CrashReport::Frame &frame : report.frames) {
        if (!isValid(frame))
            return false;
    }
    return true;
}

QJsonObject toJson(const CrashReport &report)
{
    QJsonArray frames;
    for (const CrashReport::Frame &frame : report.frames)
        frames.append(toJson(frame));
    return {
        {QStringLiteral("v"), report.v},
        {QStringLiteral("appVersion"), report.appVersion},
        {QStringLiteral("build"), report.build},
        {QStringLiteral("osVersion"), report.osVersion},
        {QStringLiteral("architecture"), report.architecture},
        {QStringLiteral("exceptionType"), report.exceptionType},
        {QStringLiteral("signal"), report.signal},
        {QStringLiteral("frames"), frames},
    };
}

std::optional<CrashReport> crashReportFromJson(const QJsonObject &object)
{
    using namespace JsonDecoding;
    // The decoding helpers throw DecodingError on the first missing or mistyped field, which drops
    // the whole object. Values are not range-checked here, so callers still need isValid.
    try {
        CrashReport report;
        report.v = requiredInteger(object, QStringLiteral("v"));
        report.appVersion = requiredString(object, QStringLiteral("appVersion"));
        report.build = requiredString(object, QStringLiteral("build"));
        report.osVersion = requiredString(object, QStringLiteral("osVersion"));
        report.architecture = requiredString(object, QStringLiteral("architecture"));
        report.exceptionType = requiredInteger(object, QStringLiteral("exceptionType"));
        report.signal = requiredInteger(object, QStringLiteral("signal"));
        const QJsonArray frames = requiredArray(object, QStringLiteral("frames"));
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const QJsonObject frame = objectElement(frames, i, QStringLiteral("frames"));
            // The braces fill the Frame fields in declaration order: binaryUUID, offset, module.
            report.frames.append({requiredString(frame, QStringLiteral("binaryUUID")),
                                  requiredInteger(frame, QStringLiteral("offset")),
                                  requiredString(frame, QStringLiteral("module"))});
        }
        return report;
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

QByteArray encodeForUpload(const CrashReport &report)
{
    // QJsonObject keeps its keys sorted, so the compact document is the sorted form.
    return QJsonDocument(toJson(report)).toJson(QJsonDocument::Compact);
}

QString fingerprint(const CrashReport &report)
{
    // toHex yields lower-case digits, so the result is always 64 characters, the length prune()
    // requires of stored fingerprints.
    return QString::fromLatin1(QCryptographicHash::hash(encodeForUpload(report), QCryptographicHash::Sha256).toHex());
}

} // namespace tolvi
