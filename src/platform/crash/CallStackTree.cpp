/*
 * Turns a crash record's frames into the nested JSON that CallStackTree.h describes. The record's
 * memory map is parsed once, and each frame address is looked up in it. The ELF file behind a
 * mapping is read through a cache, so a file shared by many frames is read only once. Frames are
 * built from the last recorded to the first, each wrapping the one built before it.
 */
#include "platform/crash/CallStackTree.h"

#include "platform/crash/ElfModule.h"
#include "platform/crash/MemoryMap.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tolvi {

namespace {

// The modules read so far, by mapped file and inode: each file is read once.
class ModuleCache {
public:
    const std::optional<ElfModule> &module(const MappedRegion &region)
    {
        // The inode is part of the key, so a file replaced at the same path is an entry of its
        // own. A failed read is stored as nullopt as well, so it is not tried again.
        const auto key = std::make_pair(region.path, region.inode);
        auto found = modules_.find(key);
        if (found == modules_.end())
            found = modules_.insert(key, ElfModule::read(region.path, region.inode));
        return *found;
    }

private:
    QHash<std::pair<QByteArray, quint64>, std::optional<ElfModule>> modules_;
};

QJsonObject frameObject(quint64 address, bool isReturnAddress, const CrashRecord &record,
                        const QList<MappedRegion> &regions, ModuleCache &modules)
{
    QJsonObject frame{{QStringLiteral("address"), qint64(address)}};
    // A return address points just past the call. Looking up the byte before it lands inside the
    // call: a call whose return address is 0x1005 is looked up at 0x1004.
    const quint64 instruction = isReturnAddress ? address - 1 : address;
    const MappedRegion *region = regionContaining(regions, instruction);
    // An address outside every mapping, or in an anonymous one, keeps only its "address".
    if (!region || region->path.isEmpty())
        return frame;
    frame.insert(QStringLiteral("binaryName"), region->path == record.executable
                                                   ? QStringLiteral("Tolvi")
                                                   : QFileInfo(QFile::decodeName(region->path)).fileName());
    // Inode 0 means no file on disk backs the mapping, so there is no ELF file to read.
    if (region->inode == 0)
        return frame;
    const std::optional<ElfModule> &module = modules.module(*region);
    if (!module)
        return frame;
    // This turns the address into an offset within the file: a region starting at 0x7f0000 with
    // file offset 0x1000 puts instruction 0x7f0250 at 0x1250, which virtualAddress then converts.
    if (const auto offset = module->virtualAddress(instruction - region->start + region->fileOffset))
        frame.insert(QStringLiteral("offsetIntoBinaryTextSegment"), qint64(*offset));
    if (module->buildUuid())
        frame.insert(QStringLiteral("binaryUUID"), module->buildUuid()->toString(QUuid::WithoutBraces));
    return frame;
}

} // namespace

QByteArray callStackTree(const CrashRecord &record)
{
    const QList<MappedRegion> regions = parseMemoryMap(record.memoryMap);
    ModuleCache modules;
    // Built from the outermost caller inwards, each frame wrapping its caller.
    QJsonObject caller;
    for (qsizetype i = record.frames.size() - 1; i >= 0; --i) {
        // Frame 0 is the executing instruction itself; every later frame is a return address.
        QJsonObject frame = frameObject(record.frames[i], i > 0, record, regions, modules);
        if (!caller.isEmpty())
            frame.insert(QStringLiteral("subFrames"), QJsonArray{caller});
        caller = frame;
    }
    QJsonArray rootFrames;
    // A record without frames gives an empty list of root frames.
    if (!caller.isEmpty())
        rootFrames.append(caller);
    const QJsonObject callStack{{QStringLiteral("threadAttributed"), true},
                                {QStringLiteral("callStackRootFrames"), rootFrames}};
    const QJsonObject tree{{QStringLiteral("callStacks"), QJsonArray{callStack}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("callStackTree"), tree}}).toJson(QJsonDocument::Compact);
}

} // namespace tolvi
