// Image files handed over by the user, read into memory; what is no image, or too large
// an image, is refused before it is decoded.
#include "recognition/ImageFiles.h"
#include "recognition/RecognitionError.h"

#include "support/TestEnvironment.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tolvi {
namespace {

RecognitionError::Code failureOf(const QString &path)
{
    try {
        test::await(ImageFiles::read(path));
    } catch (const RecognitionError &error) {
        return error.code();
    }
    ADD_FAILURE() << "read " << path.toStdString();
    return {};
}

TEST(ImageFilesTest, ReadsAnImageFile)
{
    QTemporaryDir folder;
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = folder.filePath(QStringLiteral("shot.png"));
    ASSERT_TRUE(image.save(path));
    EXPECT_EQ(test::await(ImageFiles::read(path)).convertToFormat(QImage::Format_RGB32), image);
}

TEST(ImageFilesTest, RefusesWhatIsNoImageAndImagesTooLarge)
{
    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("notes.png"));
    test::writeFile(text, "not an image at all");
    EXPECT_EQ(failureOf(text), RecognitionError::Code::unreadableImage);
    EXPECT_EQ(failureOf(folder.filePath(QStringLiteral("missing.png"))), RecognitionError::Code::unreadableImage);
    EXPECT_EQ(failureOf(folder.path()), RecognitionError::Code::unreadableImage);

    // A pipe would keep a reader waiting for ever.
    const QString pipe = folder.filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(failureOf(pipe), RecognitionError::Code::unreadableImage);

    // Small on disk, larger than allowed in memory.
    QImage huge(6000, 6000, QImage::Format_Mono);
    huge.fill(0);
    const QString large = folder.filePath(QStringLiteral("large.png"));
    ASSERT_TRUE(huge.save(large));
    ASSERT_GT(6000LL * 6000, ImageFiles::maximumPixels);
    EXPECT_EQ(failureOf(large), RecognitionError::Code::imageTooLarge);
}

TEST(ImageFilesTest, TellsImagesByTheirNames)
{
    EXPECT_TRUE(ImageFiles::isImage(QStringLiteral("/somewhere/shot.png")));
    EXPECT_TRUE(ImageFiles::isImage(QStringLiteral("/somewhere/scan.JPG")));
    EXPECT_FALSE(ImageFiles::isImage(QStringLiteral("/somewhere/model.gguf")));
    EXPECT_FALSE(ImageFiles::isImage(QStringLiteral("/somewhere/notes.txt")));
}

} // namespace
} // namespace tolvi
