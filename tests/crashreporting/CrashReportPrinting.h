#pragma once

#include "crashreporting/CrashReport.h"

#include <ostream>

namespace tolvi {

// GoogleTest shows a report in its JSON form, a frame as its three fields.
inline void PrintTo(const CrashReport &report, std::ostream *out)
{
    *out << encodeForUpload(report).constData();
}

inline void PrintTo(const CrashReport::Frame &frame, std::ostream *out)
{
    *out << '{' << frame.binaryUUID.toStdString() << ' ' << frame.offset << ' ' << frame.module.toStdString() << '}';
}

} // namespace tolvi
