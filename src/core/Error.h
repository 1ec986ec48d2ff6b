#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace tolvi {

// Base of every error the program raises. `description()` is the message shown to
// the user: a string-table key that the interface renders in its language.
// Errors travel as exceptions through coroutines; `co_await` rethrows them.
class Error : public std::exception {
public:
    explicit Error(QString description);

    const QString &description() const noexcept { return description_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString description_;
    QByteArray utf8_;
};

// The end of an operation whose awaiting task was cancelled. Callers treat it as a
// silent end, never as a failure to show.
class CancelledError final : public Error {
public:
    CancelledError();
};

// An error of a module outside the engines' own enumerations: the module's name as
// domain, a code (1 for every module error) and a description.
class ModuleError final : public Error {
public:
    ModuleError(QString domain, QString description, int code = 1);

    const QString &domain() const noexcept { return domain_; }
    int code() const noexcept { return code_; }

private:
    QString domain_;
    int code_;
};

// A failure reported by the operating system (files, processes, sockets), passed on
// with the system's own description.
class PlatformError final : public Error {
public:
    using Error::Error;
    // The description of `errno` after a failed call, prefixed with what was attempted.
    static PlatformError fromErrno(const QString &action);
};

// A JSON document that does not have the shape a reader expects.
class DecodingError final : public Error {
public:
    explicit DecodingError(const QString &detail);
};

// The description of any caught error (the `what()` of a foreign exception).
QString describe(const std::exception_ptr &error);
bool isCancellation(const std::exception_ptr &error);

} // namespace tolvi
