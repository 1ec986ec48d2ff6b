#pragma once

#include "crashreporting/CrashReport.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tolvi {

// What the crash reporter keeps between runs: the reports waiting to be sent and the
// fingerprints of those delivered lately, each oldest first.
struct CrashReporterState {
    struct Entry {
        CrashReport report;
        QDateTime created; // when the report was accepted

        friend bool operator==(const Entry &, const Entry &) = default;
    };
    struct Sent {
        QString fingerprint;
        QDateTime created; // when it was delivered

        friend bool operator==(const Sent &, const Sent &) = default;
    };

    static constexpr qsizetype maximumPending = 10;
    static constexpr qsizetype maximumSent = 40;

    QList<Entry> pending;
    QList<Sent> sent;

    friend bool operator==(const CrashReporterState &, const CrashReporterState &) = default;
};

// The pending-report file's form: one compact JSON object {"pending": [...], "sent": [...]}
// whose dates are seconds since 2001-01-01 00:00:00 UTC, and back. Decoding needs every
// member of every object with its type, and answers nothing otherwise.
QByteArray encodeCrashReporterState(const CrashReporterState &state);
std::optional<CrashReporterState> decodeCrashReporterState(const QByteArray &json);

} // namespace tolvi
