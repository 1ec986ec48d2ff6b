/*
 * Drives extractCrashReport with call-stack trees built as JSON here and checks which diagnostics
 * become reports and which frames survive. Helpers build frame objects with chosen members left
 * out, wrap them in call stacks and serialise the tree either bare or under a callStackTree key.
 * framesOf reduces each result to its frame list, or to nothing when no report forms. The cases
 * fix the allowed binary names and the accepted UUID and offset forms, the required attribution
 * flag, pre-order collection within limits on frames, depth, visits and stacks, bounded integers,
 * OS version normalisation, and the limits on input size and nesting.
 */
#include "crashreporting/CrashReportExtraction.h"

#include "CrashReportPrinting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using Frame = CrashReport::Frame;

// All three UUIDs are in the canonical dashed form. The second belongs to the other allowed
// binary. The third sits only on system frames, which are dropped by binary name.
const QString appUuid = QStringLiteral("0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
const QString sparkleUuid = QStringLiteral("ffffffff-0000-1111-2222-333333333333");
const QString systemUuid = QStringLiteral("12345678-9abc-def0-1234-56789abcdef0");

// A frame object; an undefined value leaves its member out.
QJsonObject frameOf(const QJsonValue &binaryName, const QJsonValue &uuid, const QJsonValue &offset,
                    const QJsonArray &subFrames = {})
{
    QJsonObject frame;
    // Undefined marks a member to leave out, so that null can still be tested as a value in its
    // own right, as in the null-offset case.
    const std::pair<const char *, QJsonValue> members[] = {
        {"binaryName", binaryName}, {"binaryUUID", uuid}, {"offsetIntoBinaryTextSegment", offset}};
    for (const auto &[key, value] : members) {
        if (!value.isUndefined())
            frame.insert(QLatin1String(key), value);
    }
    // An empty list adds no subFrames member at all, which gives a leaf frame.
    if (!subFrames.isEmpty())
        frame.insert(QStringLiteral("subFrames"), subFrames);
    return frame;
}

QJsonObject appFrame(qint64 offset, const QJsonArray &subFrames = {})
{
    return frameOf(QStringLiteral("Tolvi"), appUuid, offset, subFrames);
}

QJsonObject systemFrame(const QJsonArray &subFrames = {})
{
    // Offset 4096 and the system UUID are both acceptable, so only the binary name keeps these
    // frames out.
    return frameOf(QStringLiteral("libc.so.6"), systemUuid, 4096, subFrames);
}

QJsonObject callStack(const QJsonArray &rootFrames, const QJsonValue &attributed = true)
{
    // threadAttributed defaults to true, the only value that lets a stack's frames count.
    return {{QStringLiteral("threadAttributed"), attributed}, {QStringLiteral("callStackRootFrames"), rootFrames}};
}

QByteArray treeOf(const QJsonArray &callStacks)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("callStacks"), callStacks}}).toJson(QJsonDocument::Compact);
}

QByteArray wrapped(const QJsonArray &callStacks)
{
    const QJsonObject tree{{QStringLiteral("callStacks"), callStacks}};
    return QJsonDocument(QJsonObject{{QStringLiteral("callStackTree"), tree}}).toJson(QJsonDocument::Compact);
}

CrashDiagnostic diagnosticWith(const QByteArray &callStackTree)
{
    // Every field is acceptable, so each test can vary one part. The OS string is one that must be
    // normalised, to 14.5.0.
    return {QStringLiteral("1.4.2"), QStringLiteral("57"), QStringLiteral("macOS 14.5 (23F79)"),
            QStringLiteral("arm64"), QJsonValue(1), QJsonValue(11), callStackTree};
}

// The frames extracted from a tree, or nothing when it yields no report.
std::optional<QList<Frame>> framesOf(const QByteArray &callStackTree)
{
    const std::optional<CrashReport> report = extractCrashReport(diagnosticWith(callStackTree));
    if (!report)
        return std::nullopt;
    return report->frames;
}

QList<Frame> appFrames(std::initializer_list<qint64> offsets)
{
    QList<Frame> frames;
    for (const qint64 offset : offsets)
        frames.append({appUuid, offset, QStringLiteral("app")});
    return frames;
}

TEST(CrashReportExtraction, KeepsTheAllowListedFieldsAndTheAttributedFramesOfOurBinaries)
{
    // In pre-order, root 1 is kept, the system frame is skipped but its sub-frame 2 is kept, then
    // 3. The unattributed stack's 100 is dropped. The third stack's upper-case UUID comes back
    // lower-cased, with its own module.
    const QJsonArray callStacks{
        callStack({appFrame(1, {systemFrame({appFrame(2)}), appFrame(3)})}),
        callStack({appFrame(100)}, false),
        callStack({frameOf(QStringLiteral("Sparkle"), sparkleUuid.toUpper(), 4)}),
    };
    const std::optional<CrashReport> report = extractCrashReport(diagnosticWith(wrapped(callStacks)));
    ASSERT_TRUE(report);
    CrashReport expected;
    expected.appVersion = QStringLiteral("1.4.2");
    expected.build = QStringLiteral("57");
    expected.osVersion = QStringLiteral("14.5.0");
    expected.architecture = QStringLiteral("arm64");
    expected.exceptionType = 1;
    expected.signal = 11;
    expected.frames = appFrames({1, 2, 3}) + QList<Frame>{{sparkleUuid, 4, QStringLiteral("sparkle")}};
    EXPECT_EQ(*report, expected);
    // The same stacks without the callStackTree wrapper must give an equal report.
    EXPECT_EQ(extractCrashReport(diagnosticWith(treeOf(callStacks))), report) << "bare tree";
}

TEST(CrashReportExtraction, FindsTheTreeBareOrWrappedAndNothingElse)
{
    // Only an object whose callStacks is an array, found directly or inside an object-valued
    // callStackTree, yields a report. A non-object callStackTree is ignored in favour of the
    // top-level list, while an object wrapper without callStacks fails. Any non-object stack
    // entry, trailing text, a trailing comma or empty input also fails.
    const struct {
        const char *json;
        bool reported;
    } cases[] = {
        {R"({"callStacks":[]})", true},
        {R"({"callStackTree":{"callStacks":[]}})", true},
        {R"({"callStackTree":"not an object","callStacks":[]})", true},
        {R"({"callStackTree":{},"callStacks":[]})", false},
        {R"({})", false},
        {R"({"callStacks":{}})", false},
        {R"({"callStacks":null})", false},
        {R"({"callStacks":[{},1]})", false},
        {R"({"callStackTree":{"callStacks":[[]]}})", false},
        {R"([{"callStacks":[]}])", false},
        {R"("callStacks")", false},
        {R"({"callStacks":[]} {})", false},
        {R"({"callStacks":[],})", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(framesOf(c.json).has_value(), c.reported) << c.json;
}

TEST(CrashReportExtraction, OnlyAttributedThreadsWithRootFrameObjectsContributeFrames)
{
    // A call stack with root frames but no threadAttributed member.
    const QJsonObject rootFrames{{QStringLiteral("callStackRootFrames"), QJsonArray{appFrame(7)}}};
    // Attribution must be the JSON boolean true, and root frames an array of objects only. One
    // non-object root drops the whole stack's frames, but the report still forms.
    const struct {
        const char *name;
        QJsonObject callStack;
        QList<Frame> frames;
    } cases[] = {
        {"attributed", callStack({appFrame(7)}), appFrames({7})},
        {"not attributed", callStack({appFrame(7)}, false), {}},
        {"attribution missing", rootFrames, {}},
        {"attribution the number 1", callStack({appFrame(7)}, 1), {}},
        {"attribution the string \"true\"", callStack({appFrame(7)}, QStringLiteral("true")), {}},
        {"root frames missing", {{QStringLiteral("threadAttributed"), true}}, {}},
        {"root frames an object",
         {{QStringLiteral("threadAttributed"), true}, {QStringLiteral("callStackRootFrames"), appFrame(7)}},
         {}},
        {"root frames with a non-object", callStack({appFrame(7), 8}), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(framesOf(treeOf({c.callStack})), c.frames) << c.name;
}

TEST(CrashReportExtraction, FramesOfOtherBinariesAreSkippedButTheirSubFramesSearched)
{
    // A subFrames array holding a string, and below it a subFrames that is a single object rather
    // than an array.
    const QJsonArray notAllObjects{appFrame(3), QStringLiteral("frame")};
    QJsonObject withOddSubFrames = systemFrame();
    withOddSubFrames.insert(QStringLiteral("subFrames"), notAllObjects);
    QJsonObject withObjectSubFrames = systemFrame();
    withObjectSubFrames.insert(QStringLiteral("subFrames"), appFrame(4));

    // Expected 1, 2, 5: sub-frames of skipped system frames are searched at any depth. The frame
    // whose subFrames holds a string contributes nothing, not even its app frame 3. An object in
    // place of an array gives no frame 4.
    const QJsonArray roots{
        systemFrame({systemFrame({appFrame(1)}), appFrame(2)}), withOddSubFrames, withObjectSubFrames, appFrame(5)};
    EXPECT_EQ(framesOf(treeOf({callStack(roots)})), appFrames({1, 2, 5}));
}

TEST(CrashReportExtraction, FramesAreKeptOnlyForOurBinariesWithAUuidAndABoundedOffset)
{
    const QJsonValue missing(QJsonValue::Undefined);
    const QString tolvi = QStringLiteral("Tolvi");
    // 2^40 is the largest offset kept; one more is dropped.
    const qint64 maximum = qint64(1) << 40;
    const auto app = [](qint64 offset) { return Frame{appUuid, offset, QStringLiteral("app")}; };
    const std::optional<Frame> none;
    // Binary names match exactly and case-sensitively, and two of the names map to module app. The
    // UUID must be the 36-character dashed form with ASCII hex digits in either case. The offset
    // must be a whole number in 0..2^40. 12.0 counts as 12 because JSON numbers are doubles.
    const struct {
        const char *name;
        QJsonObject frame;
        std::optional<Frame> kept;
    } cases[] = {
        {"Tolvi", frameOf(tolvi, appUuid, 12), app(12)},
        {"Selvane", frameOf(QStringLiteral("Selvane"), appUuid, 12), app(12)},
        {"Sparkle", frameOf(QStringLiteral("Sparkle"), appUuid, 12), Frame{appUuid, 12, QStringLiteral("sparkle")}},
        {"sparkle", frameOf(QStringLiteral("sparkle"), appUuid, 12), none},
        {"tolvi", frameOf(QStringLiteral("tolvi"), appUuid, 12), none},
        {"Tolvi with a space", frameOf(QStringLiteral("Tolvi "), appUuid, 12), none},
        {"a system library", frameOf(QStringLiteral("libc.so.6"), appUuid, 12), none},
        {"no binary name", frameOf(missing, appUuid, 12), none},
        {"binary name not a string", frameOf(1, appUuid, 12), none},
        {"upper-case UUID", frameOf(tolvi, appUuid.toUpper(), 12), app(12)},
        {"UUID without dashes", frameOf(tolvi, QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9"), 12), none},
        {"UUID in braces", frameOf(tolvi, QLatin1Char('{') + appUuid + QLatin1Char('}'), 12), none},
        {"UUID with a final line feed", frameOf(tolvi, appUuid + QLatin1Char('\n'), 12), none},
        {"UUID with a short group", frameOf(tolvi, QStringLiteral("0a1b2c3d-4e5f-607-8293-a4b5c6d7e8f9"), 12), none},
        {"UUID with a fullwidth digit", frameOf(tolvi, QStringLiteral("０a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"), 12), none},
        {"no UUID", frameOf(tolvi, missing, 12), none},
        {"offset 0", frameOf(tolvi, appUuid, 0), app(0)},
        {"offset 2^40", frameOf(tolvi, appUuid, maximum), app(maximum)},
        {"offset 2^40 + 1", frameOf(tolvi, appUuid, maximum + 1), none},
        {"offset -1", frameOf(tolvi, appUuid, -1), none},
        {"offset 12.5", frameOf(tolvi, appUuid, 12.5), none},
        {"offset 12.0", frameOf(tolvi, appUuid, 12.0), app(12)},
        {"offset true", frameOf(tolvi, appUuid, true), none},
        {"offset a string", frameOf(tolvi, appUuid, QStringLiteral("12")), none},
        {"offset null", frameOf(tolvi, appUuid, QJsonValue()), none},
        {"no offset", frameOf(tolvi, appUuid, missing), none},
    };
    for (const auto &c : cases) {
        const std::optional<QList<Frame>> frames = framesOf(treeOf({callStack({c.frame})}));
        // Each tree here is well formed, so a report must exist even when its one frame is
        // dropped.
        ASSERT_TRUE(frames) << c.name;
        EXPECT_EQ(*frames, c.kept ? QList<Frame>{*c.kept} : QList<Frame>{}) << c.name;
    }
}

TEST(CrashReportExtraction, NumbersOfTheDiagnosticAreBoundedIntegers)
{
    // Exception types are kept in 0..32 and signals in 0..64. Anything else, including an absent
    // value, null, a fraction, a boolean, a string or 1e300, becomes 0 and does not stop the
    // report.
    const struct {
        QJsonValue value;
        qint64 asExceptionType;
        qint64 asSignal;
    } cases[] = {
        {QJsonValue(QJsonValue::Undefined), 0, 0},
        {QJsonValue(), 0, 0},
        {0, 0, 0},
        {11, 11, 11},
        {32, 32, 32},
        {32.0, 32, 32},
        {33, 0, 33},
        {64, 0, 64},
        {65, 0, 0},
        {-1, 0, 0},
        {12.5, 0, 0},
        {true, 0, 0},
        {false, 0, 0},
        {QStringLiteral("11"), 0, 0},
        {1e300, 0, 0},
    };
    for (const auto &c : cases) {
        // The value is wrapped in a one-element array because QJsonDocument serialises only an
        // object or an array.
        const QByteArray shown = QJsonDocument(QJsonArray{c.value}).toJson(QJsonDocument::Compact);
        CrashDiagnostic diagnostic = diagnosticWith(R"({"callStacks":[]})");
        diagnostic.exceptionType = c.value;
        diagnostic.signal = c.value;
        const std::optional<CrashReport> report = extractCrashReport(diagnostic);
        ASSERT_TRUE(report) << shown.constData();
        EXPECT_EQ(report->exceptionType, c.asExceptionType) << shown.constData();
        EXPECT_EQ(report->signal, c.asSignal) << shown.constData();
    }
}

TEST(CrashReportExtraction, OsVersionsAreNormalisedToThreeNumbers)
{
    // 5 + 123 = 128 characters, the longest string accepted. One more character refuses the whole
    // report.
    const QString longest = QStringLiteral("14.5 ") + QString(123, QLatin1Char('x'));
    // Accepted forms are an optional exact prefix, such as macOS or Version, with a single space,
    // then two or three numbers of up to three digits. After that comes nothing, or a space and
    // other text. A missing third number becomes 0. Any other form refuses the report, not just
    // the field.
    const struct {
        QString given;
        std::optional<QString> normalised;
    } cases[] = {
        {QStringLiteral("macOS 14.5 (23F79)"), QStringLiteral("14.5.0")},
        {QStringLiteral("Version 15.1.2"), QStringLiteral("15.1.2")},
        {QStringLiteral("14.5.1"), QStringLiteral("14.5.1")},
        {QStringLiteral("6.1.0"), QStringLiteral("6.1.0")},
        {QStringLiteral("999.999.999 (build)"), QStringLiteral("999.999.999")},
        {longest, QStringLiteral("14.5.0")},
        {longest + QLatin1Char('x'), std::nullopt},
        {QStringLiteral("Mac OS X 10.15"), std::nullopt},
        {QStringLiteral("macOS 14"), std::nullopt},
        {QStringLiteral("macos 14.5"), std::nullopt},
        {QStringLiteral("macOS  14.5"), std::nullopt},
        {QStringLiteral(" 14.5"), std::nullopt},
        {QStringLiteral("14.5.1.2"), std::nullopt},
        {QStringLiteral("1000.5"), std::nullopt},
        {QStringLiteral("6.1.0-18-amd64"), std::nullopt},
        {QStringLiteral("14.5\n"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &c : cases) {
        CrashDiagnostic diagnostic = diagnosticWith(R"({"callStacks":[]})");
        diagnostic.osVersion = c.given;
        const std::optional<CrashReport> report = extractCrashReport(diagnostic);
        EXPECT_EQ(report ? std::optional(report->osVersion) : std::nullopt, c.normalised) << c.given.toStdString();
    }
}

TEST(CrashReportExtraction, VersionsBuildAndArchitectureMustBeValidForAnyReport)
{
    const struct {
        // A member pointer lets one loop set a different field in each case.
        QString CrashDiagnostic::*field;
        const char *value;
        bool reported;
    } cases[] = {
        {&CrashDiagnostic::applicationVersion, "1.2", false},
        {&CrashDiagnostic::applicationVersion, "1.2.3", true},
        {&CrashDiagnostic::applicationVersion, "v1.2.3", false},
        {&CrashDiagnostic::buildVersion, "0", false},
        {&CrashDiagnostic::buildVersion, "012", false},
        {&CrashDiagnostic::buildVersion, "123456789", false},
        {&CrashDiagnostic::buildVersion, "12345678", true},
        {&CrashDiagnostic::architecture, "x86_64", true},
        {&CrashDiagnostic::architecture, "arm64e", false},
        {&CrashDiagnostic::architecture, "amd64", false},
    };
    for (const auto &c : cases) {
        CrashDiagnostic diagnostic = diagnosticWith(R"({"callStacks":[]})");
        diagnostic.*c.field = QString::fromLatin1(c.value);
        const std::optional<CrashReport> report = extractCrashReport(diagnostic);
        ASSERT_EQ(report.has_value(), c.reported) << c.value;
        if (report) {
            // An accepted value reaches the upload form unchanged and appears there exactly once.
            EXPECT_EQ(encodeForUpload(*report).count(c.value), 1) << c.value << " is taken as given";
        }
    }
}

// A tree of `count` application frames, numbered in pre-order: the roots each carry a
// few sub-frames, so that order and limit meet across levels.
QJsonArray numberedFrames(int count)
{
    // Each root takes the next number, then up to four sub-frames take the numbers after it, so
    // pre-order visits 0, 1, 2, … in sequence. For count 6 the roots are 0, with 1 to 4 below it,
    // and 5.
    QJsonArray roots;
    for (int next = 0; next < count;) {
        const int root = next++;
        QJsonArray subFrames;
        for (int i = 0; i < 4 && next < count; ++i)
            subFrames.append(appFrame(next++));
        roots.append(appFrame(root, subFrames));
    }
    return roots;
}

QList<Frame> appFramesUpTo(int count)
{
    QList<Frame> frames;
    for (int offset = 0; offset < count; ++offset)
        frames.append({appUuid, offset, QStringLiteral("app")});
    return frames;
}

// A chain of system frames `depth` deep whose innermost frame has `innermost` below it.
QJsonObject systemChain(int depth, const QJsonArray &innermost)
{
    // The innermost frame is built first and wrapped depth - 1 more times, giving depth system
    // frames in the chain.
    QJsonObject frame = systemFrame(innermost);
    for (int i = 1; i < depth; ++i)
        frame = systemFrame({frame});
    return frame;
}

QJsonArray systemFrames(int count)
{
    QJsonArray frames;
    for (int i = 0; i < count; ++i)
        frames.append(systemFrame());
    return frames;
}

// QJsonArray's "+" appends the other array as one element.
QJsonArray concatenated(QJsonArray first, const QJsonArray &second)
{
    for (const QJsonValue &value : second)
        first.append(value);
    return first;
}

QJsonArray unattributedStacks(int count)
{
    QJsonArray stacks;
    // Unattributed stacks count toward the stack limit without contributing any frames.
    for (int i = 0; i < count; ++i)
        stacks.append(callStack({appFrame(100 + i)}, false));
    return stacks;
}

TEST(CrashReportExtraction, TheWalkStopsAtItsLimits)
{
    // Limits: 64 kept frames, 4096 frame visits and 256 call stacks, each counted across the whole
    // tree, and depth counted from 0 at a root. The app frame under 64 system frames is at depth
    // 64 and is kept; its child at 65 is not. Hitting a limit never stops the report from forming.
    const struct {
        const char *name;
        QJsonArray callStacks;
        QList<Frame> frames;
    } cases[] = {
        {"64 qualifying frames", {callStack(numberedFrames(64))}, appFramesUpTo(64)},
        {"65 qualifying frames: the first 64 in pre-order", {callStack(numberedFrames(65))}, appFramesUpTo(64)},
        {"frames counted across call stacks",
         {callStack(numberedFrames(60)),
          callStack({appFrame(60), appFrame(61), appFrame(62), appFrame(63), appFrame(64)})},
         appFramesUpTo(64)},
        {"depth 64 visited, depth 65 not",
         {callStack({systemChain(64, {appFrame(64, {appFrame(65)})})})},
         appFrames({64})},
        {"4096th frame examined, 4097th not", {callStack(concatenated(systemFrames(4095), {appFrame(1), appFrame(2)}))},
         appFrames({1})},
        {"visits counted across call stacks",
         {callStack(systemFrames(4000)), callStack(concatenated(systemFrames(95), {appFrame(1), appFrame(2)}))},
         appFrames({1})},
        {"visits include sub-frames",
         {callStack({systemFrame(systemFrames(4094)), appFrame(1), appFrame(2)})},
         appFrames({1})},
        {"256th call stack considered, 257th not",
         concatenated(unattributedStacks(255), {callStack({appFrame(1)}), callStack({appFrame(2)})}), appFrames({1})},
    };
    for (const auto &c : cases)
        EXPECT_EQ(framesOf(treeOf(c.callStacks)), c.frames) << c.name;
}

// A tree of exactly `size` bytes: an empty call-stack list padded with a string.
QByteArray treeOfSize(qsizetype size)
{
    const QByteArray head = R"({"callStacks":[],"padding":")";
    const QByteArray tail = R"("})";
    // The head and tail lengths are subtracted from the padding so the whole text is exactly size
    // bytes.
    return head + QByteArray(size - head.size() - tail.size(), 'x') + tail;
}

// A tree whose deepest bracket is `depth` levels down, with `innermost` inside it.
QByteArray treeNested(int depth, const QByteArray &innermost = {})
{
    // The object itself is level 1, so depth - 1 arrays bring the deepest bracket to depth. For
    // 140 that is 139 arrays.
    const int arrays = depth - 1;
    return R"({"callStacks":[],"nested":)" + QByteArray(arrays, '[') + innermost + QByteArray(arrays, ']') + "}";
}

TEST(CrashReportExtraction, SizeAndNestingAreLimitedBeforeParsing)
{
    const struct {
        // Input is refused above 1 MiB or 140 levels of nesting. Nesting is counted on brackets
        // outside strings only, so brackets after an escaped quote or inside a string at the depth
        // limit must not count.
        const char *name;
        QByteArray json;
        bool reported;
    } cases[] = {
        {"1 MiB", treeOfSize(1024 * 1024), true},
        {"1 MiB and a byte", treeOfSize(1024 * 1024 + 1), false},
        {"nested 140 deep", treeNested(140), true},
        {"nested 141 deep", treeNested(141), false},
        {"closing brackets in a string", R"({"callStacks":[],"text":"]]]}}"})", true},
        {"brackets after an escaped quote", R"({"callStacks":[],"text":"\"]]]\\"})", true},
        {"140 deep with more brackets in a string", treeNested(140, R"("[[{{")"), true},
    };
    // Checks the helper itself: the boundary case must be exactly 1 MiB for the next case to be
    // one byte over.
    ASSERT_EQ(cases[0].json.size(), 1024 * 1024);
    for (const auto &c : cases)
        EXPECT_EQ(framesOf(c.json).has_value(), c.reported) << c.name;
}

} // namespace
} // namespace tolvi
