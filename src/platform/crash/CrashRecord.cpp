/*
 * Parses a crash record from the spool folder. The record holds a fixed first line, then "key
 * value" lines for the versions, kernel, machine, signal and time. An executable path follows,
 * read by its stated length, then a counted list of hexadecimal frame addresses and a "maps" line.
 * The rest of the file is the memory map. RecordReader consumes the bytes in order, and once any
 * step fails every later step fails too. parseCrashRecord therefore checks only once, at the end,
 * and returns nothing for a malformed or oversized file.
 */
#include "platform/crash/CrashRecord.h"

#include "platform/crash/CrashRecordFormat.h"
#include "platform/crash/UnsignedNumber.h"

#include <limits>

namespace tolvi {

namespace {

// 9999-12-31T23:59:59Z: later times are no crash of this machine.
constexpr quint64 latestSeconds = 253402300799;

// Reads the record front to back; every step fails once one has.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView file)
        : rest_(file)
    {
    }

    bool failed() const { return failed_; }
    QByteArrayView rest() const { return rest_; }

    QByteArrayView take(qsizetype count)
    {
        // A failed take returns an empty view and leaves the reader failed, so later steps need no
        // checks of their own.
        if (failed_ || count < 0 || count > rest_.size()) {
            failed_ = true;
            return {};
        }
        const QByteArrayView taken = rest_.first(count);
        rest_ = rest_.sliced(count);
        return taken;
    }

    void expect(QByteArrayView text)
    {
        if (take(text.size()) != text)
            failed_ = true;
    }

    // The bytes up to the next line feed, which is passed over.
    QByteArrayView line()
    {
        const qsizetype end = rest_.indexOf('\n');
        // Without a line feed, end is -1, so take(-1) also fails and returns an empty view.
        if (end < 0)
            failed_ = true;
        const QByteArrayView text = take(end);
        expect("\n");
        return text;
    }

    // The value of the line "<key> <value>".
    QByteArrayView field(QByteArrayView key)
    {
        const QByteArrayView text = line();
        // The key must be followed by a space: "signals 5" does not match the key "signal",
        // because the character after it is 's', and a bare "signal" line is too short.
        if (!text.startsWith(key) || text.size() <= key.size() || text[key.size()] != ' ') {
            failed_ = true;
            return {};
        }
        return text.sliced(key.size() + 1);
    }

    quint64 numberField(QByteArrayView key, quint64 maximum)
    {
        return checked(parseUnsignedNumber(field(key), 10), maximum);
    }

    quint64 checked(std::optional<quint64> value, quint64 maximum)
    {
        if (!value || *value > maximum) {
            failed_ = true;
            return 0;
        }
        return *value;
    }

private:
    QByteArrayView rest_;
    bool failed_ = false;
};

} // namespace

std::optional<CrashRecord> parseCrashRecord(QByteArrayView file)
{
    if (std::size_t(file.size()) > CrashRecordFormat::maximumFileSize)
        return std::nullopt;
    RecordReader reader(file);
    reader.expect(CrashRecordFormat::firstLine);
    CrashRecord record;
    record.applicationVersion = QString::fromUtf8(reader.field("version"));
    record.buildVersion = QString::fromUtf8(reader.field("build"));
    record.kernelRelease = QString::fromUtf8(reader.field("kernel"));
    record.machine = QString::fromUtf8(reader.field("machine"));
    // Signal numbers above 64 reject the whole record.
    record.signal = int(reader.numberField("signal", 64));

    // "<seconds> <nanoseconds>"
    const QByteArrayView time = reader.field("time");
    const qsizetype space = time.indexOf(' ');
    // Capping seconds at latestSeconds keeps seconds * 1000 far below the quint64 limit.
    const quint64 seconds =
        reader.checked(parseUnsignedNumber(space < 0 ? QByteArrayView() : time.first(space), 10), latestSeconds);
    const quint64 nanoseconds = reader.checked(parseUnsignedNumber(time.sliced(space + 1), 10), 999'999'999);
    // Sub-millisecond precision is dropped: 1700000000 seconds and 500000000 nanoseconds give
    // 1700000000500 ms.
    record.time = QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000 + nanoseconds / 1'000'000), Qt::UTC);

    const quint64 executableLength =
        reader.numberField("executable", CrashRecordFormat::maximumExecutablePathLength);
    // The path is taken as exactly that many bytes, so spaces or line feeds inside it do not end
    // it; the line feed after it is then required.
    record.executable = reader.take(qsizetype(executableLength)).toByteArray();
    reader.expect("\n");

    const quint64 frameCount = reader.numberField("frames", CrashRecordFormat::maximumFrames);
    // The loop stops at the first failure, so a count that outruns the file does not keep
    // iterating.
    for (quint64 i = 0; i < frameCount && !reader.failed(); ++i) {
        const auto address = parseUnsignedNumber(reader.line(), 16);
        // Addresses are hexadecimal and may use the full 64-bit range.
        record.frames.append(reader.checked(address, std::numeric_limits<quint64>::max()));
    }
    reader.expect("maps\n");
    if (reader.failed())
        return std::nullopt;
    // The memory map stays unparsed here; callStackTree parses it.
    record.memoryMap = reader.rest().toByteArray();
    return record;
}

} // namespace tolvi
