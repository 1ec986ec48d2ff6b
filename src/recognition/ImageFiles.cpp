/*
 * Reads image files that were dropped. isImage judges by the extension alone. read runs readNow
 * off the main thread, where the path, the format and the pixel count from the header are checked
 * before anything is decoded.
 */
#include "recognition/ImageFiles.h"

#include "core/Worker.h"
#include "recognition/RecognitionError.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace tolvi::ImageFiles {

namespace {

QImage readNow(const QString &path)
{
    // A pipe or a device would never end.
    if (!QFileInfo(path).isFile())
        throw RecognitionError(RecognitionError::Code::unreadableImage);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        throw RecognitionError(RecognitionError::Code::unreadableImage);
    const QSize size = reader.size();
    // The product is taken in qint64 so that it cannot overflow int; 8000×5000 = 40,000,000 is
    // refused. A size the header does not give skips this check.
    if (size.isValid() && qint64(size.width()) * size.height() > maximumPixels)
        throw RecognitionError(RecognitionError::Code::imageTooLarge);
    const QImage image = reader.read();
    if (image.isNull())
        throw RecognitionError(RecognitionError::Code::unreadableImage);
    return image;
}

} // namespace

bool isImage(const QString &path)
{
    // By its name only: a drag over the window reads no file.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return QImageReader::supportedMimeTypes().contains(type.name().toLatin1());
}

QCoro::Task<QImage> read(QString path)
{
    // The path is captured by value, so the lambda keeps its own copy.
    return runOffMainThread([path] { return readNow(path); });
}

} // namespace tolvi::ImageFiles
