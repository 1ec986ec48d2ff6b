#pragma once

#include "core/Error.h"

namespace tolvi {

// The failures of the update channel. The description is an English text naming what
// was refused and why; `detail()` holds its variable part (an address, a status, a
// parser message).
class UpdateError final : public Error {
public:
    enum class Code {
        feedUnavailable,   // the feed could not be loaded: network, TLS or HTTP status
        feedTooLarge,      // the feed is larger than Updater::maximumFeedBytes
        malformedFeed,     // the feed is not a well-formed RSS appcast
        insecureAddress,   // a feed or enclosure address that is not HTTPS
        insecureRedirect,  // a redirection to an address that is not HTTPS
        invalidEnclosure,  // the update carries no usable length or signature
        packageTooLarge,   // the update announces more bytes than an update may have
        downloadFailed,    // the enclosure could not be downloaded or stored
        lengthMismatch,    // the downloaded file's length is not the announced one
        signatureMismatch, // the downloaded file is not signed by the update key
        notAPackage,       // the signed file is no Debian package with a name and a version
        otherPackage,      // the signed package is not this application's
        notNewer,          // the signed package's own version is not newer than the running one
    };

    UpdateError(Code code, QString detail = {});

    Code code() const noexcept { return code_; }
    const QString &detail() const noexcept { return detail_; }

    friend bool operator==(const UpdateError &a, const UpdateError &b) noexcept
    {
        return a.code_ == b.code_ && a.detail_ == b.detail_;
    }

private:
    Code code_;
    QString detail_;
};

} // namespace tolvi
