#pragma once

#include "runtime/NativeRuntimeProfile.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// The files of the runtime's state folder. All are written atomically with
// permissions 0600, in a folder with permissions 0700.
namespace tolvi::RuntimeStateFiles {

inline const QString lockFile = QStringLiteral("owner.lock");
inline const QString keyFile = QStringLiteral("hymt-runtime.key");
inline const QString logFile = QStringLiteral("hymt-server.log");
inline const QString stateFile = QStringLiteral("hymt-runtime.json");
inline const QString choiceFile = QStringLiteral("model-choice.json");

// A fresh bearer key: 32 bytes from the system's secure random generator in standard
// Base64 (44 characters). Throws the runtime's credentials error.
QString generateKey();

// The runtime state map of a start: the verified manifest with what the start adds.
// "serverPort" records where the server listens, for the engines of other processes.
QMap<QString, QString> runtimeState(QMap<QString, QString> verification, const NativeRuntimeProfile &profile,
                                    quint16 port, const QString &backend);

// The port recorded by the last successful start in `runtimeDirectory`, if any.
std::optional<quint16> recordedPort(const QString &runtimeDirectory);

// Compact JSON of a string map.
QByteArray compactJson(const QMap<QString, QString> &map);

// The profile named by the model-choice file in `runtimeDirectory`: "q4" or "light"
// (missing, unreadable or any other value).
QString readModelChoice(const QString &runtimeDirectory);

} // namespace tolvi::RuntimeStateFiles
