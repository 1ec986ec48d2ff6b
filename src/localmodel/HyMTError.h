#pragma once

#include "core/Error.h"

namespace tolvi {

// The errors of the local model engine. The description of each case is the message
// key shown to the user.
class HyMTError final : public Error {
public:
    enum class Code {
        httpStatus,
        unavailable,
        wrongModel,
        unsupportedLanguage,
        emptyInput,
        incomplete,
        emptyOutput,
        rephraseLanguage,
        unsafeRephrase,
    };

    explicit HyMTError(Code code);
    static HyMTError httpStatus(int status);

    Code code() const noexcept { return code_; }
    // The HTTP status of an httpStatus error; 0 for every other case.
    int status() const noexcept { return status_; }

    friend bool operator==(const HyMTError &a, const HyMTError &b) noexcept
    {
        return a.code_ == b.code_ && a.status_ == b.status_;
    }

private:
    HyMTError(Code code, int status);

    Code code_;
    int status_;
};

} // namespace tolvi
