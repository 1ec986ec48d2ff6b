#pragma once

#include <cstddef>

// The spool file the crash handler writes for each crash it records, read again at the
// next start. One file per crash, in the spool folder, named
//
//   <seconds, 12 digits>-<nanoseconds, 9 digits>-<process id>-<counter>.crash
//
// so that names sort by the crash time. The handler writes the file under the same name
// ending in ".partial", holding an exclusive flock on it, and renames it only once every
// byte is written: a ".crash" file is always complete, and a ".partial" file that can be
// locked belongs to a writer that is gone.
//
// Content, version 1: text lines of "key value", in this order and nothing else, then
// the process's memory map as the rest of the file.
//
//   tolvi-crash-record 1
//   version <the application's version, as built>
//   build <the application's build number, as built>
//   kernel <uname release, e.g. 6.1.0-18-amd64>
//   machine <uname machine, e.g. x86_64>
//   signal <decimal signal number>
//   time <seconds since 1970 UTC> <nanoseconds>
//   executable <length in bytes>
//   <that many bytes: the file of Tolvi's code as the memory map names it (the executable,
//    or the application library the launcher loaded), which may hold any byte>
//   frames <count, at most maximumFrames>
//   <one line per frame: the address in lower-case hexadecimal without prefix>
//   maps
//   <the rest of the file: /proc/self/maps as the process saw it, possibly cut short>
//
// The first frame is the instruction that was executing; each further frame is a
// return address of the crashing thread, innermost first. Numbers are decimal unless
// said otherwise. The whole file is at most maximumFileSize bytes.
namespace tolvi::CrashRecordFormat {

inline constexpr char firstLine[] = "tolvi-crash-record 1\n";
inline constexpr char recordSuffix[] = ".crash";
inline constexpr char partialSuffix[] = ".partial";

// The depth of call stack a crash diagnostic can carry: deeper frames are never read.
inline constexpr std::size_t maximumFrames = 64;
inline constexpr std::size_t maximumExecutablePathLength = 4096;
inline constexpr std::size_t maximumFileSize = 1024 * 1024;
// Room left for everything before the memory map.
inline constexpr std::size_t maximumMapsSize = maximumFileSize - 16 * 1024;

} // namespace tolvi::CrashRecordFormat
