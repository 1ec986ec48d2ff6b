/*
 * Parses the text of /proc/<pid>/maps into regions and finds the region that holds an address.
 * parseMemoryMap splits the text into lines, and parseLine splits each line into fields with
 * nextField. Lines that fail to parse are dropped.
 */
#include "platform/crash/MemoryMap.h"

#include "platform/crash/UnsignedNumber.h"

#include <optional>

namespace tolvi {

namespace {

// The next field of a line, up to a space; `line` keeps what follows the spaces after it.
QByteArrayView nextField(QByteArrayView &line)
{
    // For "7f00-7f10 r-xp" the field is "7f00-7f10" and `line` becomes "r-xp". Runs of spaces are
    // skipped, so the padding before the path goes too.
    const qsizetype space = line.indexOf(' ');
    const QByteArrayView field = space < 0 ? line : line.first(space);
    line = space < 0 ? QByteArrayView() : line.sliced(space);
    while (line.startsWith(' '))
        line = line.sliced(1);
    return field;
}

// "start-end perms offset major:minor inode    path"
std::optional<MappedRegion> parseLine(QByteArrayView line)
{
    const QByteArrayView range = nextField(line);
    nextField(line); // permissions
    const QByteArrayView offset = nextField(line);
    nextField(line); // device
    const QByteArrayView inode = nextField(line);
    const qsizetype dash = range.indexOf('-');
    if (dash < 0)
        return std::nullopt;
    const auto start = parseUnsignedNumber(range.first(dash), 16);
    const auto end = parseUnsignedNumber(range.sliced(dash + 1), 16);
    const auto fileOffset = parseUnsignedNumber(offset, 16);
    const auto inodeNumber = parseUnsignedNumber(inode, 10);
    // An empty or reversed range, or any field that is not a whole number, drops the line.
    if (!start || !end || !fileOffset || !inodeNumber || *start >= *end)
        return std::nullopt;
    // What is left after the inode is the path, with any spaces inside it kept, or empty for
    // anonymous memory.
    return MappedRegion{*start, *end, *fileOffset, *inodeNumber, line.toByteArray()};
}

} // namespace

QList<MappedRegion> parseMemoryMap(QByteArrayView maps)
{
    QList<MappedRegion> regions;
    while (!maps.isEmpty()) {
        const qsizetype end = maps.indexOf('\n');
        const QByteArrayView line = end < 0 ? maps : maps.first(end);
        maps = end < 0 ? QByteArrayView() : maps.sliced(end + 1);
        if (const auto region = parseLine(line))
            regions.append(*region);
    }
    return regions;
}

const MappedRegion *regionContaining(const QList<MappedRegion> &regions, quint64 address)
{
    for (const MappedRegion &region : regions) {
        if (address >= region.start && address < region.end)
            return &region;
    }
    return nullptr;
}

} // namespace tolvi
