#include "FuzzTarget.h"

#include "crashreporting/CrashReportExtraction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

using namespace tolvi;
using fuzz::require;

namespace {

// What every extracted report must be, whatever the diagnostic held.
void checkReport(const CrashReport &report)
{
    require(isValid(report), "an extracted report is valid");
    require(report.frames.size() <= 64, "at most 64 frames");
    for (const CrashReport::Frame &frame : report.frames)
        require(frame.binaryUUID == frame.binaryUUID.toLower(), "UUIDs are kept in lower case");
    const QByteArray body = encodeForUpload(report);
    const QJsonDocument parsed = QJsonDocument::fromJson(body);
    require(parsed.isObject() && parsed.object().size() == 8, "the upload body is an object of the eight fields");
    require(parsed.toJson(QJsonDocument::Compact) == body, "the upload body is in its compact sorted form");
    const QString digest = fingerprint(report);
    require(digest.size() == 64 && digest == digest.toLower(), "the fingerprint is 64 lower-case digits");
}

// A number, string or other JSON value from a line of text; undefined for no value.
QJsonValue jsonValueOf(const QByteArray &text)
{
    const QJsonArray wrapped = QJsonDocument::fromJson("[" + text + "]").array();
    return wrapped.isEmpty() ? QJsonValue(QJsonValue::Undefined) : wrapped.first();
}

} // namespace

// Each input is tried twice: as the call-stack tree of a diagnostic with well-formed
// values, and as those values, one per line (OS version, application version, build,
// architecture, exception type, signal), beside a tree that holds a frame.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);

    const CrashDiagnostic asTree{QStringLiteral("1.4.2"), QStringLiteral("57"), QStringLiteral("macOS 14.5 (23F79)"),
                                 QStringLiteral("x86_64"), QJsonValue(1), QJsonValue(11), input};
    if (const std::optional<CrashReport> report = extractCrashReport(asTree)) {
        checkReport(*report);
        require(report->osVersion == QLatin1String("14.5.0") && report->exceptionType == 1 && report->signal == 11,
                "the diagnostic's values are kept");
    }

    QList<QByteArray> lines = input.split('\n');
    lines.resize(6);
    const CrashDiagnostic asValues{QString::fromUtf8(lines[1]), QString::fromUtf8(lines[2]), QString::fromUtf8(lines[0]),
                                   QString::fromUtf8(lines[3]), jsonValueOf(lines[4]), jsonValueOf(lines[5]),
                                   R"({"callStacks":[{"threadAttributed":true,"callStackRootFrames":[{"binaryName":"Tolvi",)"
                                   R"("binaryUUID":"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9","offsetIntoBinaryTextSegment":7}]}]})"};
    if (const std::optional<CrashReport> report = extractCrashReport(asValues)) {
        checkReport(*report);
        require(report->frames.size() == 1, "the frame is kept");
    }
    return 0;
}
