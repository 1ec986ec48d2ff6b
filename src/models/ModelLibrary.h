#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tolvi {

// One GGUF file of a models folder.
struct LocalModelFile {
    QString path;
    qint64 bytes = 0; // 0 when the size cannot be read
    std::optional<QString> activeFilename; // the runtime's model, when the lister knows it

    QString filename() const;
    // The key of the row's status ("当前使用", "可用，未使用", ...). Without an
    // active file name it reads the runtime's model choice beside the models folder.
    QString statusLabel() const;

    friend bool operator==(const LocalModelFile &, const LocalModelFile &) = default;
};

// The GGUF files on disk: listing and importing. Errors of its own are ModuleErrors of
// domain "ModelLibrary"; file-system failures are PlatformErrors.
namespace ModelLibrary {

inline const QString lightFilename = QStringLiteral("Hy-MT2-1.8B-1.25Bit-STQ43.gguf");
inline const QString q4Filename = QStringLiteral("Hy-MT2-1.8B-Q4_K_M.gguf");
inline const QString originalWeightsFilename = QStringLiteral("Hy-MT2-1.8B-1.25Bit.gguf");

// The regular ".gguf" files of a folder in natural, case-insensitive order; an absent
// folder has none.
QList<LocalModelFile> list(const QString &folder);

// Sorts models by file name in natural, case-insensitive order.
void sortByName(QList<LocalModelFile> &models);

// The first 8 bytes of a file are a GGUF header of version 2 or 3: the magic "GGUF" and
// the version as a little-endian 32-bit number.
bool isSupportedHeader(const QByteArray &header);

// Copies a GGUF file (versions 2 and 3) into the models folder under its own name,
// through a hidden temporary file, and never replaces an existing file. Whatever
// fails leaves the folder as it was. Blocks: call it off the main thread.
void importModel(const QString &source, const QString &modelsFolder);

// Moves `from` to `to` unless something exists at `to`, and makes the move durable;
// false (errno set) otherwise.
bool moveWithoutReplacing(const QString &from, const QString &to);

// Temporary files of imports (".<UUID>.importing") and downloads ("<UUID>.downloading")
// hold an exclusive lock while their operation runs. Removes those of a folder that no
// running operation holds: what an earlier run left behind when it died.
void removeAbandonedTemporaryFiles(const QString &folder);

// Takes the lock that marks a temporary file as in use; false when another holds it.
bool lockTemporaryFile(int fd);

} // namespace ModelLibrary

} // namespace tolvi
