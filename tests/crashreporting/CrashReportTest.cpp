/*
 * Checks CrashReport's validity rule, its upload encoding and its fingerprint, using a sample with
 * two frames and a report without frames. Each case changes a fresh copy of the sample through a
 * Change, built from a member pointer or a frame edit, so only one thing varies at a time. The
 * expected JSON texts fix compact output with sorted keys, the marker v and zero-valued numbers.
 * The fingerprint is compared with fixed digests of those texts and must change whenever any field
 * or the frame order changes.
 */
#include "crashreporting/CrashReport.h"

#include "CrashReportPrinting.h"

#include <gtest/gtest.h>

#include <functional>

namespace tolvi {
namespace {

using Change = std::function<void(CrashReport &)>;

CrashReport sampleReport()
{
    CrashReport report;
    report.appVersion = QStringLiteral("1.4.2");
    report.build = QStringLiteral("57");
    report.osVersion = QStringLiteral("14.5.0");
    report.architecture = QStringLiteral("arm64");
    report.exceptionType = 1;
    report.signal = 11;
    // The first frame's offset is maximumOffset, which the JSON below prints as 1099511627776,
    // that is 2^40.
    report.frames = {
        {QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"), CrashReport::maximumOffset, QStringLiteral("app")},
        {QStringLiteral("ffffffff-0000-1111-2222-333333333333"), 4096, QStringLiteral("sparkle")},
    };
    return report;
}

// Keys are sorted at both levels, so appVersion comes before architecture and binaryUUID before
// module.
const QByteArray sampleJson =
    R"({"appVersion":"1.4.2","architecture":"arm64","build":"57","exceptionType":1,"frames":[)"
    R"({"binaryUUID":"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9","module":"app","offset":1099511627776},)"
    R"({"binaryUUID":"ffffffff-0000-1111-2222-333333333333","module":"sparkle","offset":4096}],)"
    R"("osVersion":"14.5.0","signal":11,"v":1})";

// Exception type and signal stay at their defaults, which the JSON below shows as 0. An empty
// frames array is still written.
CrashReport reportWithoutFrames()
{
    CrashReport report;
    report.appVersion = QStringLiteral("0.1.0");
    report.build = QStringLiteral("1");
    report.osVersion = QStringLiteral("6.1.0");
    report.architecture = QStringLiteral("x86_64");
    return report;
}

const QByteArray reportWithoutFramesJson = R"({"appVersion":"0.1.0","architecture":"x86_64","build":"1",)"
                                           R"("exceptionType":0,"frames":[],"osVersion":"6.1.0","signal":0,"v":1})";

// Reading the value as UTF-8 lets cases try non-ASCII digits.
Change setString(QString CrashReport::*field, const char *value)
{
    return [field, value](CrashReport &report) { report.*field = QString::fromUtf8(value); };
}

Change setInteger(qint64 CrashReport::*field, qint64 value)
{
    return [field, value](CrashReport &report) { report.*field = value; };
}

Change changeFirstFrame(std::function<void(CrashReport::Frame &)> change)
{
    return [change](CrashReport &report) { change(report.frames[0]); };
}

// Fills the list with copies of the first frame, so the frame count is the only change. A count of
// 0 gives an empty list.
Change withFrames(qsizetype count)
{
    return [count](CrashReport &report) {
        report.frames = QList<CrashReport::Frame>(count, report.frames[0]);
    };
}

TEST(CrashReport, ValidityIsTheAllowListOfEveryField)
{
    // Validity holds only if every field passes. The marker v must be 1. Versions must be three
    // dot-separated numbers of at most three ASCII digits. The build must be 1 to 8 digits with no
    // leading zero. Of the architectures tried, only arm64 and x86_64 pass. The exception type
    // must be in 0..32, the signal in 0..64, and there may be at most 64 frames. Each frame needs
    // a dashed hex UUID in either case, an offset in 0..2^40 and a non-empty module in the
    // accepted spelling.
    const struct {
        const char *name;
        Change change;
        bool valid;
    } cases[] = {
        {"the sample", [](CrashReport &) {}, true},
        {"version 0", setInteger(&CrashReport::v, 0), false},
        {"version 2", setInteger(&CrashReport::v, 2), false},
        {"app version of two numbers", setString(&CrashReport::appVersion, "1.2"), false},
        {"app version of four numbers", setString(&CrashReport::appVersion, "1.2.3.4"), false},
        {"app version with four digits", setString(&CrashReport::appVersion, "1000.2.3"), false},
        {"app version of three-digit numbers", setString(&CrashReport::appVersion, "999.0.999"), true},
        {"app version with a suffix", setString(&CrashReport::appVersion, "1.2.3-beta"), false},
        {"app version with a final line feed", setString(&CrashReport::appVersion, "1.2.3\n"), false},
        {"app version with Arabic-Indic digits", setString(&CrashReport::appVersion, "١.٢.٣"), false},
        {"OS version of two numbers", setString(&CrashReport::osVersion, "14.5"), false},
        {"OS version with a prefix", setString(&CrashReport::osVersion, "macOS 14.5.0"), false},
        {"build 0", setString(&CrashReport::build, "0"), false},
        {"build with a leading zero", setString(&CrashReport::build, "012"), false},
        {"build of 9 digits", setString(&CrashReport::build, "123456789"), false},
        {"build of 8 digits", setString(&CrashReport::build, "12345678"), true},
        {"build 1", setString(&CrashReport::build, "1"), true},
        {"empty build", setString(&CrashReport::build, ""), false},
        {"negative build", setString(&CrashReport::build, "-1"), false},
        {"architecture x86_64", setString(&CrashReport::architecture, "x86_64"), true},
        {"architecture arm64e", setString(&CrashReport::architecture, "arm64e"), false},
        {"architecture in upper case", setString(&CrashReport::architecture, "ARM64"), false},
        {"no architecture", setString(&CrashReport::architecture, ""), false},
        {"exception type 32", setInteger(&CrashReport::exceptionType, 32), true},
        {"exception type 33", setInteger(&CrashReport::exceptionType, 33), false},
        {"negative exception type", setInteger(&CrashReport::exceptionType, -1), false},
        {"signal 64", setInteger(&CrashReport::signal, 64), true},
        {"signal 65", setInteger(&CrashReport::signal, 65), false},
        {"negative signal", setInteger(&CrashReport::signal, -1), false},
        {"no frames", withFrames(0), true},
        {"64 frames", withFrames(64), true},
        {"65 frames", withFrames(65), false},
        {"upper-case UUID", changeFirstFrame([](auto &f) { f.binaryUUID = f.binaryUUID.toUpper(); }), true},
        {"UUID without dashes", changeFirstFrame([](auto &f) { f.binaryUUID.remove(QLatin1Char('-')); }), false},
        {"UUID in braces", changeFirstFrame([](auto &f) { f.binaryUUID = u'{' + f.binaryUUID + u'}'; }), false},
        {"UUID with a non-hexadecimal digit", changeFirstFrame([](auto &f) { f.binaryUUID[0] = u'g'; }), false},
        {"offset 0", changeFirstFrame([](auto &f) { f.offset = 0; }), true},
        {"offset 2^40 + 1", changeFirstFrame([](auto &f) { f.offset = CrashReport::maximumOffset + 1; }), false},
        {"negative offset", changeFirstFrame([](auto &f) { f.offset = -1; }), false},
        {"module Sparkle", changeFirstFrame([](auto &f) { f.module = QStringLiteral("Sparkle"); }), false},
        {"no module", changeFirstFrame([](auto &f) { f.module.clear(); }), false},
    };
    for (const auto &c : cases) {
        CrashReport report = sampleReport();
        c.change(report);
        EXPECT_EQ(isValid(report), c.valid) << c.name;
    }
}

TEST(CrashReport, UploadFormIsCompactWithSortedKeysAndEveryField)
{
    EXPECT_EQ(encodeForUpload(sampleReport()), sampleJson);
    EXPECT_EQ(encodeForUpload(reportWithoutFrames()), reportWithoutFramesJson);
}

// The expected digests were computed from the JSON texts above with sha256sum.
TEST(CrashReport, FingerprintIsTheSha256OfTheUploadForm)
{
    EXPECT_EQ(fingerprint(sampleReport()),
              QStringLiteral("3c7ec3c11b3453938ad7517068e72b927b735f8ecdc2d44011627385a47087f8"));
    EXPECT_EQ(fingerprint(reportWithoutFrames()),
              QStringLiteral("bb2358f0bbe121a2921e609c9cdce57b6427c5c1bcead84456234f3f61724864"));
}

TEST(CrashReport, AnyChangeOfAFieldOrOfTheFrameOrderChangesTheFingerprint)
{
    // Every change must alter both equality and the digest. Swapping the two frames shows that
    // frame order is hashed, not just which frames are present.
    const QString original = fingerprint(sampleReport());
    const struct {
        const char *name;
        Change change;
    } cases[] = {
        {"version", setInteger(&CrashReport::v, 2)},
        {"app version", setString(&CrashReport::appVersion, "1.4.3")},
        {"build", setString(&CrashReport::build, "58")},
        {"OS version", setString(&CrashReport::osVersion, "14.5.1")},
        {"architecture", setString(&CrashReport::architecture, "x86_64")},
        {"exception type", setInteger(&CrashReport::exceptionType, 2)},
        {"signal", setInteger(&CrashReport::signal, 6)},
        {"UUID", changeFirstFrame([](auto &f) { f.binaryUUID[0] = QLatin1Char('1'); })},
        {"offset", changeFirstFrame([](auto &f) { f.offset -= 1; })},
        {"module", changeFirstFrame([](auto &f) { f.module = QStringLiteral("sparkle"); })},
        {"frame order", [](CrashReport &r) { std::swap(r.frames[0], r.frames[1]); }},
        {"one frame fewer", [](CrashReport &r) { r.frames.removeLast(); }},
    };
    for (const auto &c : cases) {
        CrashReport report = sampleReport();
        c.change(report);
        EXPECT_NE(report, sampleReport()) << c.name;
        EXPECT_NE(fingerprint(report), original) << c.name;
    }
}

} // namespace
} // namespace tolvi
