#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tolvi {

// The only crash record that leaves the machine: version strings, two small integers
// and stack positions inside our own executable or the updater. Nothing else of a
// crash is ever kept, so nothing identifies the user or what they were doing.
struct CrashReport {
    // One stack position: an offset into a binary identified by its build UUID.
    struct Frame {
        QString binaryUUID; // 8-4-4-4-12 hexadecimal digits, lower case
        qint64 offset = 0; // into the binary's text segment, 0 to 2^40
        QString module; // "app" or "sparkle"

        friend bool operator==(const Frame &, const Frame &) = default;
    };

    static constexpr qint64 maximumExceptionType = 32;
    static constexpr qint64 maximumSignal = 64;
    static constexpr qint64 maximumOffset = qint64(1) << 40;
    static constexpr qsizetype maximumFrames = 64;

    qint64 v = 1; // format version
    QString appVersion; // three dot-separated numbers
    QString build; // decimal digits
    QString osVersion; // three dot-separated numbers
    QString architecture; // "arm64" or "x86_64"
    qint64 exceptionType = 0; // 0 to 32; 0 when the crash had none usable
    qint64 signal = 0; // 0 to 64; 0 when the crash had none usable
    QList<Frame> frames; // at most 64

    friend bool operator==(const CrashReport &, const CrashReport &) = default;
};

// The allow-list every report passes before it is stored and before it is sent.
bool isValid(const CrashReport &report);
bool isValid(const CrashReport::Frame &frame);

// The report as a JSON object with every field, and back: nothing when a field is
// missing or of another type (whether the values are allowed is isValid's question).
QJsonObject toJson(const CrashReport &report);
std::optional<CrashReport> crashReportFromJson(const QJsonObject &object);

// The upload body: one compact UTF-8 JSON object with sorted keys at every level and
// every field present.
QByteArray encodeForUpload(const CrashReport &report);

// SHA-256 of the upload body as 64 lower-case hexadecimal digits: equal reports have
// equal fingerprints, which is how duplicates are recognised.
QString fingerprint(const CrashReport &report);

} // namespace tolvi
