#pragma once

#include <QByteArray>
#include <QList>

namespace tolvi {

// One line of /proc/<pid>/maps: a range of addresses and what is mapped there.
struct MappedRegion {
    quint64 start = 0;
    quint64 end = 0; // one past the last address
    quint64 fileOffset = 0; // of `start` in the mapped file
    quint64 inode = 0; // of the mapped file; 0 for anonymous memory
    QByteArray path; // the file, a "[name]" of the kernel's, or empty

    friend bool operator==(const MappedRegion &, const MappedRegion &) = default;
};

// The regions of a memory map's text, in its order; lines that are no region are passed over.
QList<MappedRegion> parseMemoryMap(QByteArrayView maps);

// The region holding `address`, or null.
const MappedRegion *regionContaining(const QList<MappedRegion> &regions, quint64 address);

} // namespace tolvi
