#pragma once

#include <QString>

namespace tolvi {

// One model the local runtime can serve.
struct NativeRuntimeProfile {
    QString alias;       // passed to the server, listed by it, sent in every completion
    QString filename;    // the GGUF file's name
    qint64 bytes = 0;    // the file's exact size
    QString sha;         // SHA-256 of the served file; any other file is refused
    QString officialSHA; // SHA-256 of the publisher's release; recorded, never checked

    // The packaged 1.25-bit model; the default whenever a choice cannot be told.
    static const NativeRuntimeProfile &light();
    // The downloadable Q4_K_M model.
    static const NativeRuntimeProfile &q4();

    // The value of "profile" in the model-choice file: "q4" or "light".
    QString choiceValue() const;

    friend bool operator==(const NativeRuntimeProfile &, const NativeRuntimeProfile &) = default;
};

// What the Q4_K_M download fetches and checks.
namespace Q4Model {
inline const QString filename = QStringLiteral("Hy-MT2-1.8B-Q4_K_M.gguf");
inline constexpr qint64 bytes = 1'133'080'448;
inline const QString sha256 = QStringLiteral("dc5f44fcf1fa496ee7ad725982c0c8c553a4de00259b53af84c4b89fb0c06699");
inline const QString revision = QStringLiteral("a0c709d9fac510f2c807aa3af52872340dc37a4a");
} // namespace Q4Model

} // namespace tolvi
