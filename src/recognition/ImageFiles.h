#pragma once

#include <QImage>
#include <QString>

#include <QCoro/QCoroTask>

// Image files that the user hands over (dropped on a window), read into memory off the
// main thread.
namespace tolvi::ImageFiles {

// Images with more pixels than this are refused before they are decoded.
inline constexpr qint64 maximumPixels = 32'000'000;

// Whether the file's name says it is an image of a format Qt reads.
bool isImage(const QString &path);
// The image, turned as its metadata says; fails with RecognitionError (unreadableImage:
// not a readable image file; imageTooLarge).
QCoro::Task<QImage> read(QString path);

} // namespace tolvi::ImageFiles
