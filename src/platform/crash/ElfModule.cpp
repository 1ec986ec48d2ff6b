/*
 * Reads from disk what crash diagnostics need of a mapped ELF file. read opens the path, confirms
 * it is still the mapped inode and validates the 64-bit header. It then walks the program headers:
 * load segments are kept so virtualAddress can translate file offsets, and note segments are
 * searched until a GNU build-id is found. Every offset and size taken from the file is checked
 * with inside before use.
 */
#include "platform/crash/ElfModule.h"

#include "core/FileDescriptor.h"

#include <cerrno>
#include <cstring>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvi {

namespace {

// Bounds on what a well-formed module needs, so a damaged file costs little to read.
constexpr quint64 maximumProgramHeaders = 1024;
// Larger note segments are skipped rather than read into memory.
constexpr quint64 maximumNoteSegmentSize = 64 * 1024;
constexpr quint64 uuidSize = 16;

// Loops over short reads and retries EINTR; reaching end of file before `size` bytes counts as
// failure.
bool readAt(int fd, void *buffer, quint64 size, quint64 offset)
{
    auto *bytes = static_cast<char *>(buffer);
    while (size > 0) {
        const ssize_t count = ::pread(fd, bytes, size, off_t(offset));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes += count;
        size -= quint64(count);
        offset += quint64(count);
    }
    return true;
}

// [offset, offset + size) lies inside a file of `fileSize` bytes.
bool inside(quint64 offset, quint64 size, quint64 fileSize)
{
    // Compared by subtraction so a huge size cannot wrap around: offset 10 with size 2^64-5 would
    // sum to 4 and pass, but it fails here.
    return offset <= fileSize && size <= fileSize - offset;
}

// For example, 13 with alignment 4 gives 16; the callers pass 4 or 8.
quint64 alignedUp(quint64 value, quint64 alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

bool isNativeElf64(const Elf64_Ehdr &header)
{
    const unsigned char byteOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64
        && header.e_ident[EI_DATA] == byteOrder && header.e_phentsize == sizeof(Elf64_Phdr);
}

// The build-id among the notes of one note segment.
std::optional<QUuid> buildUuidIn(const QByteArray &notes, quint64 alignment)
{
    const auto size = quint64(notes.size());
    quint64 position = 0;
    while (inside(position, sizeof(Elf64_Nhdr), size)) {
        Elf64_Nhdr header;
        std::memcpy(&header, notes.constData() + position, sizeof header);
        const quint64 name = position + sizeof header;
        // A note is its header, then the name padded to the alignment, then the description padded
        // again. With 4-byte alignment, a 4-byte "GNU" name at 12 puts the description at 16.
        const quint64 description = alignedUp(name + header.n_namesz, alignment);
        if (!inside(name, header.n_namesz, size) || !inside(description, header.n_descsz, size))
            return std::nullopt;
        if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == sizeof ELF_NOTE_GNU
            && std::memcmp(notes.constData() + name, ELF_NOTE_GNU, sizeof ELF_NOTE_GNU) == 0) {
            // A build-id shorter than 16 bytes ends the search of this segment, but a later note
            // segment is still tried because buildUuid_ stays empty.
            if (header.n_descsz < uuidSize)
                return std::nullopt;
            return QUuid::fromRfc4122(QByteArrayView(notes.constData() + description, uuidSize));
        }
        position = alignedUp(description + header.n_descsz, alignment);
    }
    return std::nullopt;
}

} // namespace

std::optional<ElfModule> ElfModule::read(const QByteArray &path, quint64 inode)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO put in the file's place; the S_ISREG check
    // then refuses it.
    const FileDescriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.isValid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_ino != inode)
        return std::nullopt;
    const auto fileSize = quint64(status.st_size);

    Elf64_Ehdr header;
    if (!readAt(file.get(), &header, sizeof header, 0) || !isNativeElf64(header)
        || header.e_phnum > maximumProgramHeaders
        || !inside(header.e_phoff, quint64(header.e_phnum) * sizeof(Elf64_Phdr), fileSize))
        return std::nullopt;
    // e_phentsize was checked to equal sizeof(Elf64_Phdr), so the headers can be read straight
    // into this array.
    QList<Elf64_Phdr> programHeaders(header.e_phnum);
    if (!readAt(file.get(), programHeaders.data(), quint64(header.e_phnum) * sizeof(Elf64_Phdr), header.e_phoff))
        return std::nullopt;

    ElfModule module;
    for (const Elf64_Phdr &segment : programHeaders) {
        // A load segment whose file range runs past the end of the file is left out.
        if (segment.p_type == PT_LOAD && inside(segment.p_offset, segment.p_filesz, fileSize))
            module.segments_.append({segment.p_offset, segment.p_filesz, segment.p_vaddr});
        if (segment.p_type != PT_NOTE || module.buildUuid_ || segment.p_filesz > maximumNoteSegmentSize
            || !inside(segment.p_offset, segment.p_filesz, fileSize))
            continue;
        QByteArray notes(qsizetype(segment.p_filesz), Qt::Uninitialized);
        if (readAt(file.get(), notes.data(), segment.p_filesz, segment.p_offset))
            module.buildUuid_ = buildUuidIn(notes, segment.p_align == 8 ? 8 : 4);
    }
    return module;
}

std::optional<quint64> ElfModule::virtualAddress(quint64 fileOffset) const
{
    for (const LoadedSegment &segment : segments_) {
        // Subtraction keeps the test free of overflow, and the first segment that holds the offset
        // wins. Offset 0x1500 in a segment at offset 0x1000, size 0x2000, address 0x401000 gives
        // 0x401500.
        if (fileOffset >= segment.fileOffset && fileOffset - segment.fileOffset < segment.fileSize)
            return fileOffset - segment.fileOffset + segment.virtualAddress;
    }
    return std::nullopt;
}

} // namespace tolvi
