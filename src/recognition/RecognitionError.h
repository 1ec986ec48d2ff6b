#pragma once

#include "core/Error.h"

namespace tolvi {

// Why text could not be recognised in an image. The description is a message key; the
// missing data's message names the Debian package that brings it.
class RecognitionError final : public Error {
public:
    enum class Code { missingLanguageData, engineFailed, timedOut, unreadableImage, imageTooLarge };

    explicit RecognitionError(Code code, const QString &package = {});
    Code code() const noexcept { return code_; }
    // For missingLanguageData: the package to install, such as "tesseract-ocr-chi-sim".
    const QString &package() const noexcept { return package_; }
    friend bool operator==(const RecognitionError &a, const RecognitionError &b) noexcept
    {
        return a.code_ == b.code_ && a.package_ == b.package_;
    }

private:
    Code code_;
    QString package_;
};

} // namespace tolvi
