#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tolvi {

// What the system's crash diagnostics deliver at a time, as MetricKit's diagnostic
// payloads do: a start date and the crashes of that period.
struct CrashPayload {
    // One crash: exactly what crash-report extraction reads of it.
    struct Diagnostic {
        QString applicationVersion; // "1.2.3"
        QString buildVersion; // "42"
        QString osVersion; // "6.1.0": the kernel release's leading three numbers
        QString architecture; // "x86_64", "arm64", or the machine's own name
        std::optional<int> exceptionType; // macOS's exception type for the signal
        std::optional<int> signal;
        QByteArray callStackTree; // MetricKit's JSON (CallStackTree.h)

        friend bool operator==(const Diagnostic &, const Diagnostic &) = default;
    };

    QDateTime timeStampBegin;
    QList<Diagnostic> crashDiagnostics;

    friend bool operator==(const CrashPayload &, const CrashPayload &) = default;
};

} // namespace tolvi
