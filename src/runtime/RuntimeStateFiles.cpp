/*
 * Creates, assembles and reads the small files of the runtime's state folder. generateKey draws a
 * bearer key from the kernel, runtimeState extends a verified state map with what a start adds,
 * and compactJson turns such a map into the bytes to write. recordedPort and readModelChoice read
 * files back from a given folder. When a file is missing or does not decode they return a fallback
 * (no port, or "light") and do not throw.
 */
#include "runtime/RuntimeStateFiles.h"

#include "core/Error.h"
#include "core/JsonDecoding.h"
#include "runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/random.h>

namespace tolvi::RuntimeStateFiles {

namespace {
constexpr qsizetype keyBytes = 32;
} // namespace

QString generateKey()
{
    QByteArray bytes(keyBytes, Qt::Uninitialized);
    // A short read and the -1 of a failure both differ from 32, so a partly filled key is refused
    // and its uninitialised bytes never reach the Base64 text.
    if (getrandom(bytes.data(), size_t(bytes.size()), 0) != keyBytes)
        throw runtimeError(QStringLiteral("Cannot generate local runtime credentials."));
    return QString::fromLatin1(bytes.toBase64());
}

QMap<QString, QString> runtimeState(QMap<QString, QString> state, const NativeRuntimeProfile &profile, quint16 port,
                                    const QString &backend)
{
    // Mirrors an optional verification key under its runtime name. When the source key is absent
    // the target is removed, so a value already in the map under the new name cannot survive
    // without a matching source.
    const auto copy = [&state](const QString &from, const QString &to) {
        if (state.contains(from))
            state.insert(to, state.value(from));
        else
            state.remove(to);
    };
    copy(QStringLiteral("sourceRevision"), QStringLiteral("runtimeSourceRevision"));
    copy(QStringLiteral("binarySHA256"), QStringLiteral("runtimeBinarySHA256"));
    // These entries always overwrite what the verification map held under the same names, so the
    // profile, backend and port of this start win.
    state.insert(QStringLiteral("modelAlias"), profile.alias);
    state.insert(QStringLiteral("loadedModelSHA256"), profile.sha);
    state.insert(QStringLiteral("officialModelSHA256"), profile.officialSHA);
    state.insert(QStringLiteral("modelBytes"), QString::number(profile.bytes));
    state.insert(QStringLiteral("contextTokens"), QStringLiteral("8192"));
    state.insert(QStringLiteral("promptKVCache"), QStringLiteral("disabled"));
    state.insert(QStringLiteral("backend"), backend);
    state.insert(QStringLiteral("serverPort"), QString::number(port));
    return state;
}

std::optional<quint16> recordedPort(const QString &runtimeDirectory)
{
    QFile file(QDir(runtimeDirectory).filePath(stateFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    try {
        bool valid = false;
        // A missing key gives an empty string, which toUInt rejects. "0" or "70000" parse but fall
        // outside 1..65535, so they also give no port.
        const uint port = JsonDecoding::stringMap(file.readAll()).value(QStringLiteral("serverPort")).toUInt(&valid);
        if (!valid || port == 0 || port > 65535)
            return std::nullopt;
        return quint16(port);
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

QByteArray compactJson(const QMap<QString, QString> &map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), it.value());
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QString readModelChoice(const QString &runtimeDirectory)
{
    QFile file(QDir(runtimeDirectory).filePath(choiceFile));
    const QString light = QStringLiteral("light");
    if (!file.open(QIODevice::ReadOnly))
        return light;
    try {
        const QJsonObject object = JsonDecoding::parseObject(file.readAll());
        // Only the exact string "q4" selects that profile; a missing key, a non-string value or
        // "Q4" all fall back to light.
        return object.value(QStringLiteral("profile")).toString() == QLatin1String("q4") ? QStringLiteral("q4") : light;
    } catch (const DecodingError &) {
        return light;
    }
}

} // namespace tolvi::RuntimeStateFiles
