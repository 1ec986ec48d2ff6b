#pragma once

#include "core/Error.h"

namespace tolvi {

// An error raised by the local runtime itself; `message` is an English source text.
inline ModuleError runtimeError(const QString &message)
{
    return ModuleError(QStringLiteral("NativeModelRuntime"), message);
}

} // namespace tolvi
