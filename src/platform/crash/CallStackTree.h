#pragma once

#include "platform/crash/CrashRecord.h"

#include <QByteArray>

namespace tolvi {

// The recorded stack as MetricKit writes a crash's call-stack tree, in compact JSON:
//
//   {"callStackTree":{"callStacks":[{"threadAttributed":true,"callStackRootFrames":[frame]}]}}
//
// The executing instruction is the root frame, and each frame holds its caller as the
// only element of "subFrames". A frame has the "address"; inside a mapped file also the
// "binaryName" ("Tolvi" for the file of Tolvi's code, else the file's name), and
// when that file still is the one that was mapped and is an ELF file, the
// "offsetIntoBinaryTextSegment" (the ELF virtual address, as addr2line takes it) and,
// when it has a GNU build-id, the "binaryUUID" (its first 16 bytes, 8-4-4-4-12 lower-case
// hexadecimal digits). For return addresses the offset is that of the call: the byte
// before the address, so that it lies in the calling function even when the call is
// the last instruction (a call of a function that never returns).
QByteArray callStackTree(const CrashRecord &record);

} // namespace tolvi
