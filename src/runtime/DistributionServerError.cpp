/*
 * Builds the English description of a DistributionServerError. The description is one fixed
 * sentence that names the server's path, followed by a reason chosen by the error code. Where a
 * reason has a variable part (a folder, a flag or the system's message), that part is inserted
 * into it.
 */
#include "runtime/DistributionServerError.h"

namespace tolvi {

namespace {

// Only the two folder codes, cannotRun and lacksFlag read `detail`; every other code ignores it.
QString reason(DistributionServerError::Code code, const QString &detail)
{
    using Code = DistributionServerError::Code;
    switch (code) {
    case Code::missing:
        return QStringLiteral("there is no such file. Install llama.cpp's llama-server (on Debian: llama.cpp-tools)");
    case Code::notARegularFile:
        return QStringLiteral("it is not a regular file");
    case Code::notOwnedByRoot:
        return QStringLiteral("it is not owned by root");
    case Code::writableByOthers:
        return QStringLiteral("users other than root can change it");
    case Code::folderNotOwnedByRoot:
        return QStringLiteral("the folder %1 is not owned by root").arg(detail);
    case Code::folderWritableByOthers:
        return QStringLiteral("users other than root can change the folder %1").arg(detail);
    case Code::cannotRun:
        return QStringLiteral("it cannot run: %1").arg(detail);
    case Code::changed:
        return QStringLiteral("it changed after Tolvi checked it");
    case Code::lacksFlag:
        return QStringLiteral("its --help does not list %1, which Tolvi passes to it; it is too old or not llama.cpp's")
            .arg(detail);
    }
    // Each enumerator returns inside the switch, so only a value outside the enumeration gets
    // here.
    Q_UNREACHABLE();
}

} // namespace

// The base is initialised before the members, so `path` and `detail` are read for the description
// before they are moved into the fields.
DistributionServerError::DistributionServerError(Code code, QString path, QString detail)
    : Error(QStringLiteral("Tolvi does not run the local model server %1: %2.").arg(path, reason(code, detail)))
    , code_(code)
    , path_(std::move(path))
    , detail_(std::move(detail))
{
}

} // namespace tolvi
