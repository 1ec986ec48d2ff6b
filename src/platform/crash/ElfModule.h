#pragma once

#include <QByteArray>
#include <QList>
#include <QUuid>

#include <optional>

namespace tolvi {

// What crash diagnostics need of a mapped ELF file, read from disk: its build-id and
// where its bytes are loaded.
class ElfModule {
public:
    // Nothing when the file at `path` cannot be read, is not a 64-bit ELF file in this
    // machine's byte order, or is no longer the file `inode` that was mapped (replaced
    // by an update since).
    static std::optional<ElfModule> read(const QByteArray &path, quint64 inode);

    // The first 16 bytes of the GNU build-id note; nothing when the file has no build-id
    // that long.
    const std::optional<QUuid> &buildUuid() const { return buildUuid_; }

    // The virtual address the file's byte at `fileOffset` is loaded at, by the program
    // headers: the address tools such as addr2line take. Nothing outside the file
    // contents of every loaded segment.
    std::optional<quint64> virtualAddress(quint64 fileOffset) const;

private:
    struct LoadedSegment {
        quint64 fileOffset;
        quint64 fileSize;
        quint64 virtualAddress;
    };

    QList<LoadedSegment> segments_;
    std::optional<QUuid> buildUuid_;
};

} // namespace tolvi
