#pragma once

#include "core/Error.h"

namespace tolvi {

// Why the distribution's llama-server was not run. The description is an English text
// naming the server's path and the reason; `detail()` holds the reason's variable part
// (the folder, the missing flag or the system's reason).
class DistributionServerError final : public Error {
public:
    enum class Code {
        missing,                // nothing at the path
        notARegularFile,        // a folder, a device, …
        notOwnedByRoot,         // the file belongs to another user
        writableByOthers,       // its group or other users may write to it
        folderNotOwnedByRoot,   // its folder, or one above, belongs to another user
        folderWritableByOthers, // the group or other users may write to its folder or one above
        cannotRun,              // `--help` could not run or did not end
        lacksFlag,              // `--help` does not list a flag the runtime passes
        changed,                // it, or where its path leads, changed after it was checked
    };

    DistributionServerError(Code code, QString path, QString detail = {});

    Code code() const noexcept { return code_; }
    const QString &path() const noexcept { return path_; }
    const QString &detail() const noexcept { return detail_; }

    friend bool operator==(const DistributionServerError &a, const DistributionServerError &b) noexcept
    {
        return a.code_ == b.code_ && a.path_ == b.path_ && a.detail_ == b.detail_;
    }

private:
    Code code_;
    QString path_;
    QString detail_;
};

} // namespace tolvi
