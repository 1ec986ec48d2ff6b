#pragma once

#include "core/Error.h"

namespace tolvi {

// The failures of installing an update package. The description is an English text
// naming what failed; `detail()` holds its variable part (a path, the system's reason).
class PackageInstallError final : public Error {
public:
    enum class Code {
        notAPackageFile, // not an existing regular .deb file; nothing was asked of the system
        failed,          // the package service refused or failed the installation
        vanished,        // the package service or its transaction went away before the end
        noAnswer,        // the installation did not end within the installer's wait
        desktopRefused,  // without a package service, the desktop did not open the file
        notVerified,     // the bytes to hand over are not the signed release (any more); nothing was installed
        notAuthorized,   // the administrator's authorization was not given; nothing was installed
    };

    PackageInstallError(Code code, QString detail = {});

    Code code() const noexcept { return code_; }
    const QString &detail() const noexcept { return detail_; }

    friend bool operator==(const PackageInstallError &a, const PackageInstallError &b) noexcept
    {
        return a.code_ == b.code_ && a.detail_ == b.detail_;
    }

private:
    Code code_;
    QString detail_;
};

} // namespace tolvi
