// Reading the crash handler's spool folder at the next start, from records written
// here in the spool file format: the diagnostics each record gives, how frames are
// named by the files they lie in, and what is read, kept and deleted.
#include "core/BuildInfo.h"
#include "platform/crash/LinuxCrashDiagnostics.h"

#include "support/CrashInspection.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvi {
namespace {

const QString positionIndependentTolvi = QStringLiteral(TOLVI_CRASHING_TOLVI);
const QString fixedAddressTolvi = QStringLiteral(TOLVI_CRASHING_TOLVI_FIXED_ADDRESS);

// The fields of a crash record, in the spool file format.
struct Record {
    // The defaults make a valid record; each test changes only the fields it checks.
    QByteArray version = TOLVI_VERSION;
    QByteArray build = TOLVI_BUILD_NUMBER;
    QByteArray kernel = "6.1.0-18-amd64";
    QByteArray machine = "x86_64";
    QByteArray signal = "11";
    // Seconds, then nanoseconds: 1700000000 s and 250000000 ns become 1700000000250 ms in the
    // payload.
    QByteArray time = "1700000000 250000000";
    QByteArray executable = "/usr/bin/tolvi";
    QList<QByteArray> frames;
    QByteArray maps;

    QByteArray text() const
    {
        // The executable path is written as its byte length on one line and the path on the next;
        // the default "/usr/bin/tolvi" gives "executable 14". The frame count comes before one hex
        // address per line, and everything after "maps" is raw memory-map text.
        QByteArray text = "tolvi-crash-record 1\nversion " + version + "\nbuild " + build + "\nkernel " + kernel
            + "\nmachine " + machine + "\nsignal " + signal + "\ntime " + time + "\nexecutable "
            + QByteArray::number(executable.size()) + "\n" + executable + "\nframes "
            + QByteArray::number(frames.size()) + "\n";
        for (const QByteArray &frame : frames)
            text += frame + "\n";
        return text + "maps\n" + maps;
    }
};

// A line of a memory map: `size` bytes of the file from offset 0.
QByteArray mapsLine(quint64 start, quint64 size, quint64 inode, const QByteArray &path)
{
    // For example, mapsLine(0x10000000, 0x1000, …) gives "10000000-10001000 r-xp 00000000 fe:00
    // <inode> <path>": an executable region mapping the file from offset 0.
    return QByteArray::number(start, 16) + "-" + QByteArray::number(start + size, 16) + " r-xp 00000000 fe:00 "
        + QByteArray::number(inode) + "                    " + path + "\n";
}

quint64 inodeOf(const QString &path)
{
    // Zero-initialised, so a failed stat yields inode 0 after the expectation reports it.
    struct stat status {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_ino;
}

// A frame's own JSON, without its callers.
std::string textOf(QJsonObject frame)
{
    // Callers are compared frame by frame elsewhere, so the nested subFrames are removed before
    // comparing.
    frame.remove(QStringLiteral("subFrames"));
    return QJsonDocument(frame).toJson(QJsonDocument::Compact).toStdString();
}

class LinuxCrashDiagnosticsTest : public testing::Test {
protected:
    QString spoolFolder() const { return home.filePath(QStringLiteral("diagnostics")); }

    // A file in the spool folder; names sort as the crash times do.
    QString spool(const QString &name, const QByteArray &content) const
    {
        const QString path = QDir(spoolFolder()).filePath(name);
        test::writeFile(path, content);
        return path;
    }

    static QString recordName(int number)
    {
        // Zero-padded to 12 digits so that names sort as the numbers do: recordName(7) is
        // "000000000007-000000000-100-0.crash".
        return QStringLiteral("%1-000000000-100-0.crash").arg(number, 12, 10, QLatin1Char('0'));
    }

    QStringList spooled() const
    {
        // Hidden and system entries are listed too, so a fifo or link left behind would show up.
        return QDir(spoolFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QList<CrashPayload> collect() const
    {
        // A new LinuxCrashDiagnostics for each call, so nothing is carried over between
        // collections.
        LinuxCrashDiagnostics diagnostics(spoolFolder());
        return test::await(diagnostics.collect());
    }

    // The one diagnostic that a record alone in the spool folder gives.
    CrashPayload::Diagnostic diagnosticOf(const Record &record) const
    {
        // Always record 1; tests can call this repeatedly because collect deletes each record it
        // reads.
        spool(recordName(1), record.text());
        const QList<CrashPayload> payloads = collect();
        EXPECT_EQ(payloads.size(), 1);
        EXPECT_EQ(payloads.value(0).crashDiagnostics.size(), 1);
        return payloads.value(0).crashDiagnostics.value(0);
    }

    QTemporaryDir home;
};

TEST_F(LinuxCrashDiagnosticsTest, ARecordBecomesOnePayloadDatedAtTheCrashAndIsDeleted)
{
    EXPECT_TRUE(collect().isEmpty()) << "no spool folder yet: no crash";
    Record record;
    // The frame addresses 0x1000 and 0x2000 appear below as 4096 and 8192. The second frame is
    // nested as the first's subFrame, and with no maps there are no names.
    record.frames = {"1000", "2000"}; // outside every mapped file
    spool(recordName(1), record.text());

    const QList<CrashPayload> payloads = collect();
    ASSERT_EQ(payloads.size(), 1);
    EXPECT_EQ(payloads[0].timeStampBegin, QDateTime::fromMSecsSinceEpoch(1700000000250, Qt::UTC));
    // "6.1.0" comes from the default kernel "6.1.0-18-amd64", 1 is the exception type for signal
    // 11, and 11 is the signal itself.
    const CrashPayload::Diagnostic expected{QStringLiteral(TOLVI_VERSION),
                                            QStringLiteral(TOLVI_BUILD_NUMBER),
                                            QStringLiteral("6.1.0"),
                                            QStringLiteral("x86_64"),
                                            1,
                                            11,
                                            "{\"callStackTree\":{\"callStacks\":[{\"callStackRootFrames\":[{\"address\":"
                                            "4096,\"subFrames\":[{\"address\":8192}]}],\"threadAttributed\":true}]}}"};
    EXPECT_EQ(payloads[0].crashDiagnostics, QList<CrashPayload::Diagnostic>{expected});
    EXPECT_TRUE(spooled().isEmpty());
    // The first collect deleted the record, so a second collect finds nothing.
    EXPECT_TRUE(collect().isEmpty()) << "each crash is handed out once";
}

TEST_F(LinuxCrashDiagnosticsTest, TheRecordedSystemGivesTheOsVersionArchitectureAndExceptionType)
{
    const struct {
        const char *kernel;
        const char *osVersion;
    } kernels[] = {
        {"6.1.0-18-amd64", "6.1.0"}, {"6.18.44-fc-v1607", "6.18.44"}, {"5.10.0", "5.10.0"},
        {"6.1", "6.1.0"},            {"6.1-rc2", "6.1.0"},           {"6", ""},
        {"linux", ""},
    };
    // A missing patch number becomes 0 ("6.1" and "6.1-rc2" give "6.1.0"); a bare major number or
    // no number gives an empty version.
    for (const auto &example : kernels) {
        Record record;
        record.kernel = example.kernel;
        EXPECT_EQ(diagnosticOf(record).osVersion, QString::fromUtf8(example.osVersion)) << example.kernel;
    }

    const struct {
        const char *machine;
        const char *architecture;
    } machines[] = {{"x86_64", "x86_64"}, {"aarch64", "arm64"}, {"riscv64", "riscv64"}};
    for (const auto &example : machines) {
        Record record;
        record.machine = example.machine;
        EXPECT_EQ(diagnosticOf(record).architecture, QString::fromUtf8(example.architecture)) << example.machine;
    }

    // macOS's exception types: bad access, bad instruction, arithmetic, breakpoint, crash.
    const struct {
        int signal;
        std::optional<int> exceptionType;
    } crashSignals[] = {{SIGSEGV, 1}, {SIGBUS, 1}, {SIGILL, 2}, {SIGFPE, 3}, {SIGTRAP, 6}, {SIGABRT, 10}, {SIGTERM, {}}};
    for (const auto &example : crashSignals) {
        Record record;
        record.signal = QByteArray::number(example.signal);
        const CrashPayload::Diagnostic diagnostic = diagnosticOf(record);
        EXPECT_EQ(diagnostic.signal, example.signal);
        EXPECT_EQ(diagnostic.exceptionType, example.exceptionType) << example.signal;
    }
}

TEST_F(LinuxCrashDiagnosticsTest, FramesAreNamedByTheFilesTheyLieIn)
{
    const QString modules = home.filePath(QStringLiteral("modules"));
    ASSERT_TRUE(QDir().mkpath(modules));
    const auto module = [&modules](const char *name) { return QDir(modules).filePath(QString::fromUtf8(name)); };
    // libcopy.so has the executable's bytes and so its UUID. libreplaced.so is another such copy
    // whose own inode is never put into the maps.
    ASSERT_TRUE(QFile::copy(positionIndependentTolvi, module("libcopy.so")));
    ASSERT_TRUE(QFile::copy(fixedAddressTolvi, module("libfixed.so")));
    ASSERT_TRUE(QFile::copy(positionIndependentTolvi, module("libreplaced.so")));
    // Stripping the build-id note leaves libnoid.so without a UUID; its offset is still found.
    test::toolOutput(QStringLiteral("objcopy"), {QStringLiteral("--remove-section"), QStringLiteral(".note.gnu.build-id"),
                                                 positionIndependentTolvi, module("libnoid.so")});
    test::writeFile(module("libtext.so"), "not an ELF file\n");
    const QString uuid = test::buildUuidByReadelf(positionIndependentTolvi);
    const QString fixedUuid = test::buildUuidByReadelf(fixedAddressTolvi);
    ASSERT_FALSE(uuid.isEmpty());
    ASSERT_NE(uuid, fixedUuid);

    // Each frame at 0x10 into a region that maps its file from the start. The first
    // segment of a position-independent file is loaded at 0, of a fixed-address one at
    // 0x400000.
    const struct {
        QString path;
        quint64 inode;
        const char *binaryName;
        QString binaryUuid;
        std::optional<qint64> offset;
    } frames[] = {
        {positionIndependentTolvi, inodeOf(positionIndependentTolvi), "Tolvi", uuid, 0x10},
        {module("libcopy.so"), inodeOf(module("libcopy.so")), "libcopy.so", uuid, 0x10},
        {module("libfixed.so"), inodeOf(module("libfixed.so")), "libfixed.so", fixedUuid, 0x400010},
        {module("libnoid.so"), inodeOf(module("libnoid.so")), "libnoid.so", {}, 0x10},
        // Replaced since it was mapped: another file is at its path now.
        {module("libreplaced.so"), inodeOf(module("libcopy.so")), "libreplaced.so", {}, {}},
        {module("libgone.so"), 12345, "libgone.so", {}, {}},
        {module("libtext.so"), inodeOf(module("libtext.so")), "libtext.so", {}, {}},
        {QStringLiteral("[vdso]"), 0, "[vdso]", {}, {}},
        {QString(), 0, nullptr, {}, {}}, // anonymous memory
    };
    // libreplaced.so is mapped with libcopy.so's inode, so its path now holds another file; it
    // keeps only its name, as do the missing file, the non-ELF file and [vdso].
    Record record;
    record.executable = QFile::encodeName(positionIndependentTolvi);
    QList<QJsonObject> expected;
    quint64 start = 0x10000000;
    for (const auto &frame : frames) {
        record.maps += mapsLine(start, 0x1000, frame.inode, QFile::encodeName(frame.path));
        // Return addresses are looked up at the call before them.
        const quint64 address = start + 0x10 + (expected.isEmpty() ? 0 : 1);
        record.frames.append(QByteArray::number(address, 16));
        QJsonObject object{{QStringLiteral("address"), qint64(address)}};
        if (frame.binaryName)
            object.insert(QStringLiteral("binaryName"), QString::fromUtf8(frame.binaryName));
        if (!frame.binaryUuid.isEmpty())
            object.insert(QStringLiteral("binaryUUID"), frame.binaryUuid);
        if (frame.offset)
            object.insert(QStringLiteral("offsetIntoBinaryTextSegment"), *frame.offset);
        expected.append(object);
        // Regions lie 0x100000 apart, so no frame falls into a neighbour's region.
        start += 0x100000;
    }
    // 0x7000 is below every region, so its frame carries only its address.
    record.frames.append("7000"); // in no region at all
    expected.append(QJsonObject{{QStringLiteral("address"), 0x7000}});

    // frameChain flattens the nested subFrames into one list, innermost frame first.
    const QList<QJsonObject> chain = test::frameChain(diagnosticOf(record).callStackTree);
    ASSERT_EQ(chain.size(), expected.size());
    for (qsizetype i = 0; i < chain.size(); ++i)
        EXPECT_EQ(textOf(chain[i]), textOf(expected[i])) << "frame " << i;
}

TEST_F(LinuxCrashDiagnosticsTest, AReturnAddressAtTheStartOfARegionBelongsToTheCallBeforeIt)
{
    const QString other = home.filePath(QStringLiteral("libother.so"));
    ASSERT_TRUE(QFile::copy(fixedAddressTolvi, other));
    Record record;
    record.executable = QFile::encodeName(positionIndependentTolvi);
    record.maps = mapsLine(0x20000000, 0x1000, inodeOf(positionIndependentTolvi), record.executable)
        + mapsLine(0x20001000, 0x1000, inodeOf(other), QFile::encodeName(other));
    // The same address twice: once as the executing instruction, once as a return address.
    record.frames = {"20001000", "20001000"};
    const QList<QJsonObject> chain = test::frameChain(diagnosticOf(record).callStackTree);
    ASSERT_EQ(chain.size(), 2);
    EXPECT_EQ(chain[0].value(QStringLiteral("binaryName")).toString(), QStringLiteral("libother.so"))
        << "the executing instruction";
    // The start of libother.so's fixed-address region gives an offset of 0x400000.
    EXPECT_EQ(chain[0].value(QStringLiteral("offsetIntoBinaryTextSegment")).toInteger(), 0x400000);
    EXPECT_EQ(chain[1].value(QStringLiteral("binaryName")).toString(), QStringLiteral("Tolvi"));
    // Looked up at 0x20000fff, the return address lies in Tolvi's position-independent region at
    // offset 0xfff.
    EXPECT_EQ(chain[1].value(QStringLiteral("offsetIntoBinaryTextSegment")).toInteger(), 0xfff);
}

TEST_F(LinuxCrashDiagnosticsTest, AtMostTenRecordsAreReadAtEachStartTheOldestFirst)
{
    // Twelve records, one for each of seconds 1 to 12.
    for (int second = 1; second <= 12; ++second) {
        Record record;
        record.time = QByteArray::number(second) + " 0";
        spool(recordName(second), record.text());
    }
    QList<QDateTime> expected;
    for (int second = 1; second <= 10; ++second)
        expected.append(QDateTime::fromSecsSinceEpoch(second, Qt::UTC));

    const auto datesOf = [](const QList<CrashPayload> &payloads) {
        QList<QDateTime> dates;
        for (const CrashPayload &payload : payloads)
            dates.append(payload.timeStampBegin);
        return dates;
    };
    EXPECT_EQ(datesOf(collect()), expected);
    // Records 11 and 12 are left for the next start.
    EXPECT_EQ(spooled(), QStringList({recordName(11), recordName(12)}));
    EXPECT_EQ(datesOf(collect()),
              QList<QDateTime>({QDateTime::fromSecsSinceEpoch(11, Qt::UTC), QDateTime::fromSecsSinceEpoch(12, Qt::UTC)}));
    EXPECT_TRUE(spooled().isEmpty());
}

TEST_F(LinuxCrashDiagnosticsTest, ARecordThatCannotBeReadGivesNothingAndIsDeleted)
{
    const QByteArray valid = Record().text();
    const auto with = [](auto change) {
        Record record;
        change(record);
        return record.text();
    };
    // Each entry breaks one rule: a wrong format number or key, "map" for "maps", an executable
    // length that does not match the path, a signal above 64, negative, padded or in hex,
    // nanoseconds of 1000000000 or missing, a time out of range, a frame with a prefix, empty or
    // of 17 hex digits (beyond 64 bits), or 65 frames.
    QList<QByteArray> damaged = {
        "",
        "garbage",
        QByteArray(valid).replace("tolvi-crash-record 1", "tolvi-crash-record 2"),
        QByteArray(valid).replace("version", "build"),
        QByteArray(valid).replace("maps\n", "map\n"),
        QByteArray(valid).replace("executable 14", "executable 15"),
        QByteArray(valid).replace("executable 14", "executable 99999"),
        with([](Record &r) { r.signal = "65"; }),
        with([](Record &r) { r.signal = "-1"; }),
        with([](Record &r) { r.signal = "11 "; }),
        with([](Record &r) { r.signal = "0xb"; }),
        with([](Record &r) { r.time = "1700000000 1000000000"; }),
        with([](Record &r) { r.time = "1700000000"; }),
        with([](Record &r) { r.time = "253402300800 0"; }),
        with([](Record &r) { r.frames = {"0x1000"}; }),
        with([](Record &r) { r.frames = {"10000000000000000"}; }),
        with([](Record &r) { r.frames = {""}; }),
        with([](Record &r) { r.frames = QList<QByteArray>(65, "1000"); }),
    };
    // Cut short anywhere before the memory map.
    for (qsizetype end = valid.indexOf("maps\n") + 4; end > 0; end = valid.lastIndexOf('\n', end - 1))
        damaged.append(valid.first(end));
    // One byte more than a record may have.
    damaged.append(valid + QByteArray(1024 * 1024 + 1 - valid.size(), 'x'));

    // The cuts added above each end just before a line break, from "maps" without its newline back
    // to the bare first line. None of the damaged contents gives a payload, and each file is still
    // deleted.
    for (const QByteArray &content : damaged) {
        spool(recordName(1), content);
        EXPECT_TRUE(collect().isEmpty()) << content.left(300).toStdString();
        EXPECT_TRUE(spooled().isEmpty());
    }

    // The largest record there may be still counts.
    spool(recordName(1), valid + QByteArray(1024 * 1024 - valid.size(), 'x'));
    // Exactly 1024 * 1024 bytes is accepted, while one byte more was refused above.
    EXPECT_EQ(collect().size(), 1);
    EXPECT_TRUE(spooled().isEmpty());
    Record deepest;
    deepest.frames = QList<QByteArray>(64, "1000");
    // 64 frames is the most a record may hold and all of them are kept.
    EXPECT_EQ(test::frameChain(diagnosticOf(deepest).callStackTree).size(), 64);
}

TEST_F(LinuxCrashDiagnosticsTest, WhatIsNoPlainFileIsRemovedWithoutBeingRead)
{
    const QString outside = home.filePath(QStringLiteral("outside.crash"));
    test::writeFile(outside, Record().text());
    ASSERT_TRUE(QDir().mkpath(spoolFolder()));
    // A link to a valid record outside the folder, and a fifo whose reading could block, are both
    // removed unread.
    ASSERT_TRUE(QFile::link(outside, QDir(spoolFolder()).filePath(recordName(1))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(spoolFolder()).filePath(recordName(2))).constData(), 0600), 0);

    EXPECT_TRUE(collect().isEmpty());
    EXPECT_TRUE(spooled().isEmpty());
    // Only the link is deleted, never the file it points to.
    EXPECT_EQ(test::readFile(outside), Record().text()) << "the link's target stays as it was";
}

class HeldFile {
public:
    // Opens read-only and takes an exclusive flock, which lasts until the destructor closes the
    // descriptor, like a crash handler still writing the file.
    explicit HeldFile(const QString &path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~HeldFile() { ::close(fd_); }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

private:
    int fd_;
};

TEST_F(LinuxCrashDiagnosticsTest, APartialRecordIsLeftToItsWriterAndRemovedOnceAbandoned)
{
    // This partial record has no lock, so it counts as abandoned and is removed.
    spool(QStringLiteral("000000000001-000000000-100-0.partial"), Record().text());
    const QString written = spool(QStringLiteral("000000000002-000000000-200-0.partial"), Record().text());
    const HeldFile writer(written);
    spool(QStringLiteral("notes.txt"), "not the handler's");

    EXPECT_TRUE(collect().isEmpty()) << "a partial record is no crash yet";
    // The locked partial record and the file that is not the handler's are left in place.
    EXPECT_EQ(spooled(),
              QStringList({QStringLiteral("000000000002-000000000-200-0.partial"), QStringLiteral("notes.txt")}));
}

TEST_F(LinuxCrashDiagnosticsTest, DiscardingForgetsEveryRecord)
{
    for (int second = 1; second <= 12; ++second)
        spool(recordName(second), Record().text());
    spool(QStringLiteral("000000000001-000000000-100-0.partial"), Record().text());
    const QString written = spool(QStringLiteral("000000000002-000000000-200-0.partial"), Record().text());
    const HeldFile writer(written);

    LinuxCrashDiagnostics diagnostics(spoolFolder());
    test::await(diagnostics.discard());
    // discard deletes all twelve records and the abandoned partial one, but leaves the locked one
    // to its writer.
    EXPECT_EQ(spooled(), QStringList{QStringLiteral("000000000002-000000000-200-0.partial")});
    // Nothing is left to collect after discarding.
    EXPECT_TRUE(collect().isEmpty());
}

} // namespace
} // namespace tolvi
