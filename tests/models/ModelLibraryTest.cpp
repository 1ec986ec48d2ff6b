/*
 * Exercises ModelLibrary's import, header check, listing, status labels and cleanup of abandoned
 * temporary files, using real temporary directories. Each fixture test writes source files into
 * one temporary directory and imports them into a models folder under another. It then lists every
 * entry of that folder to prove no stray or temporary file was left behind. importFailure turns
 * each import's outcome into a string so cases can be tabulated: empty for success, the
 * ModuleError description for a refusal, or a "platform: " prefix for lower-level errors. Tests
 * that need root to mount a tiny file system skip themselves otherwise.
 */
#include "core/Error.h"
#include "models/ModelLibrary.h"

#include "support/PackagedRuntime.h"
#include "support/SmallFileSystem.h"
#include "support/TestEnvironment.h"

#include "core/FileDescriptor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>

namespace tolvi {
namespace {

// Smallest accepted header: the four magic bytes followed by a four-byte version of 3, the field
// the v1, v2, v4 and high-byte cases below vary. Tests append bytes to it to make model bodies.
const QByteArray validHeader("GGUF\x03\x00\x00\x00", 8);


// Includes hidden and system entries, so a leftover dot-prefixed temporary file cannot slip past
// the emptiness checks; sorting by name makes list comparisons deterministic.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The description of the error an import raises, or "" when it succeeds.
QString importFailure(const QString &source, const QString &models)
{
    // Library refusals come back as their bare description and must carry the ModelLibrary domain.
    // Any other Error gets the "platform: " prefix, so tests can tell a disk or system failure
    // from a validation refusal.
    try {
        ModelLibrary::importModel(source, models);
    } catch (const ModuleError &error) {
        EXPECT_EQ(error.domain(), QStringLiteral("ModelLibrary"));
        return error.description();
    } catch (const Error &error) {
        return QStringLiteral("platform: ") + error.description();
    }
    return {};
}

// Each test gets fresh source and data directories. models names a folder inside data that is not
// created here; the first test shows importModel creating it when it is missing.
class ModelLibraryTest : public testing::Test {
protected:
    // Writes content under the given name in the sources directory and returns the full path,
    // ready to hand to importModel.
    QString source(const QString &name, const QByteArray &content)
    {
        const QString path = sources.filePath(name);
        test::writeFile(path, content);
        return path;
    }

    QTemporaryDir sources;
    QTemporaryDir data;
    QString models = data.filePath(QStringLiteral("models"));
};

TEST_F(ModelLibraryTest, ImportsValidModelsUnderTheirOwnName)
{
    // A body just over 3 MiB with an uneven tail. The upper-case extension shows the name is kept
    // exactly as given and that the extension check ignores case.
    const QByteArray content = validHeader + QByteArray(3 * 1024 * 1024 + 5, 'w');
    EXPECT_EQ(importFailure(source(QStringLiteral("model.GGUF"), content), models), QString());
    EXPECT_EQ(entries(models), QStringList{QStringLiteral("model.GGUF")});
    EXPECT_EQ(test::readFile(QDir(models).filePath(QStringLiteral("model.GGUF"))), content);
    // The size reported by list is the whole file, header included.
    EXPECT_EQ(ModelLibrary::list(models).first().bytes, content.size());
}

TEST_F(ModelLibraryTest, RefusesWhatIsNotARegularSupportedGguf)
{
    const QString notRegular = QStringLiteral("Not a regular GGUF model: ");
    const QString badHeader = QStringLiteral("Invalid or unsupported GGUF header: ");
    const QString valid = source(QStringLiteral("valid.gguf"), validHeader + "rest");
    // A symbolic link to a valid model, a directory with a .gguf name and a valid header under a
    // .bin name are all refused as not regular. File type and extension are checked before the
    // header is read.
    QFile::link(valid, sources.filePath(QStringLiteral("link.gguf")));
    QDir(sources.path()).mkdir(QStringLiteral("folder.gguf"));
    const struct {
        QString file;
        QString expected;
    } cases[] = {
        {sources.filePath(QStringLiteral("link.gguf")), notRegular + QStringLiteral("link.gguf")},
        {sources.filePath(QStringLiteral("folder.gguf")), notRegular + QStringLiteral("folder.gguf")},
        {source(QStringLiteral("model.bin"), validHeader), notRegular + QStringLiteral("model.bin")},
        {source(QStringLiteral("short.gguf"), "GGUF\x03"), badHeader + QStringLiteral("short.gguf")},
        {source(QStringLiteral("ggml.gguf"), QByteArray("GGML\x03\x00\x00\x00", 8)), badHeader + QStringLiteral("ggml.gguf")},
        {source(QStringLiteral("v1.gguf"), QByteArray("GGUF\x01\x00\x00\x00", 8)), badHeader + QStringLiteral("v1.gguf")},
        {source(QStringLiteral("v4.gguf"), QByteArray("GGUF\x04\x00\x00\x00", 8)), badHeader + QStringLiteral("v4.gguf")},
        {source(QStringLiteral("high.gguf"), QByteArray("GGUF\x03\x00\x00\x01", 8)), badHeader + QStringLiteral("high.gguf")},
        {source(QStringLiteral("v2.gguf"), QByteArray("GGUF\x02\x00\x00\x00", 8)), QString()},
    };
    // Every refused case must leave the folder untouched; only the version-2 file, the last case,
    // is imported.
    for (const auto &c : cases)
        EXPECT_EQ(importFailure(c.file, models), c.expected) << c.file.toStdString();
    EXPECT_EQ(entries(models), QStringList{QStringLiteral("v2.gguf")}) << "nothing else, no temporary file";
}

// Acceptance needs exactly eight bytes: the case-sensitive magic followed by a version of 2 or 3
// whose upper three bytes are zero. Shorter, longer, reordered or lower-case headers are refused.
TEST(ModelLibrary, SupportedHeadersAreExactlyTheEightBytesOfVersionTwoOrThree)
{
    const struct {
        QByteArray header;
        bool supported;
    } cases[] = {
        {QByteArray("GGUF\x02\x00\x00\x00", 8), true},
        {validHeader, true},
        {QByteArray(), false},
        {QByteArray("gguf\x03\x00\x00\x00", 8), false},
        {QByteArray("GGUF\x00\x00\x00\x00", 8), false},
        {QByteArray("GGUF\x03\x01\x00\x00", 8), false},
        {QByteArray("GGUF\x03\x00\x01\x00", 8), false},
        {QByteArray("GGUF\x03\x00\x00\x00", 7), false},
        {validHeader + 'x', false},
        {QByteArray("\x03\x00\x00\x00GGUF", 8), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ModelLibrary::isSupportedHeader(c.header), c.supported) << c.header.toHex().constData();
}

TEST_F(ModelLibraryTest, NeverOverwritesAnExistingFile)
{
    // A model already present under the source's name must survive byte for byte, and the refusal
    // message names only the file name.
    QDir().mkpath(models);
    test::writeFile(QDir(models).filePath(QStringLiteral("model.gguf")), "existing");
    EXPECT_EQ(importFailure(source(QStringLiteral("model.gguf"), validHeader + "new"), models),
              QStringLiteral("File already exists; nothing was overwritten: model.gguf"));
    EXPECT_EQ(test::readFile(QDir(models).filePath(QStringLiteral("model.gguf"))), QByteArray("existing"));
    EXPECT_EQ(entries(models), QStringList{QStringLiteral("model.gguf")});

    // The final move refuses an existing name too.
    test::writeFile(QDir(models).filePath(QStringLiteral("from")), "x");
    // moveWithoutReplacing reports a taken target by returning false with errno set to EEXIST, and
    // it leaves the existing file's content unchanged.
    EXPECT_FALSE(ModelLibrary::moveWithoutReplacing(QDir(models).filePath(QStringLiteral("from")),
                                                    QDir(models).filePath(QStringLiteral("model.gguf"))));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(test::readFile(QDir(models).filePath(QStringLiteral("model.gguf"))), QByteArray("existing"));
}

TEST_F(ModelLibraryTest, AFullDiskLeavesNoTemporaryFile)
{
    QDir().mkpath(models);
    // Mounts a 256 KiB file system over the models folder, so copying a 1 MiB body fails partway
    // through with a platform error.
    const test::SmallFileSystem full(models, QStringLiteral("256k"));
    if (!full.isMounted())
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    const QString failure = importFailure(source(QStringLiteral("big.gguf"), validHeader + QByteArray(1024 * 1024, 'b')), models);
    EXPECT_TRUE(failure.startsWith(QStringLiteral("platform: "))) << failure.toStdString();
    // The partial copy must be removed on failure; joining the entries puts any leftover name into
    // the failure message.
    EXPECT_TRUE(entries(models).isEmpty()) << entries(models).join(QLatin1Char(' ')).toStdString();
}

TEST_F(ModelLibraryTest, ListsRegularModelsInNaturalOrder)
{
    // A folder that does not exist lists as empty rather than throwing.
    EXPECT_TRUE(ModelLibrary::list(data.filePath(QStringLiteral("absent"))).isEmpty());
    QDir().mkpath(models);
    // Every file holds only the four magic bytes, which isSupportedHeader would refuse, so listing
    // selects by name and file type without checking the header.
    for (const char *name : {"b10.gguf", "b9.gguf", "A1.gguf", "notes.txt", ".hidden.gguf"})
        test::writeFile(QDir(models).filePath(QString::fromLatin1(name)), "GGUF");
    QDir(models).mkdir(QStringLiteral("x.gguf"));
    QFile::link(QDir(models).filePath(QStringLiteral("A1.gguf")), QDir(models).filePath(QStringLiteral("link.gguf")));
    QStringList names;
    for (const auto &model : ModelLibrary::list(models))
        names.append(model.filename());
    // Natural order puts b9 before b10. The hidden file is listed, while notes.txt, the x.gguf
    // directory and the link are left out.
    EXPECT_EQ(names, test::strings({".hidden.gguf", "A1.gguf", "b9.gguf", "b10.gguf"}));
}

TEST_F(ModelLibraryTest, StatusLabelsFollowTheRuntimesChoice)
{
    // Builds a one-byte LocalModelFile in the models folder; the optional argument is the entry's
    // active name, and a name equal to the file's own marks it as in use.
    const auto label = [this](const QString &name, std::optional<QString> active = std::nullopt) {
        return LocalModelFile{QDir(models).filePath(name), 1, std::move(active)}.statusLabel();
    };
    // With no choice file under data/runtime, the light model is labelled as the one in use and q4
    // as available but unused. The original weights and any other imported file each get their own
    // fixed label.
    EXPECT_EQ(label(ModelLibrary::lightFilename), QStringLiteral("当前使用"));
    EXPECT_EQ(label(ModelLibrary::q4Filename), QStringLiteral("可用，未使用"));
    EXPECT_EQ(label(ModelLibrary::originalWeightsFilename), QStringLiteral("原始权重（保留）"));
    EXPECT_EQ(label(QStringLiteral("mine.gguf")), QStringLiteral("已导入，尚未接入运行时"));

    QDir().mkpath(data.filePath(QStringLiteral("runtime")));
    // The choice file is found beside the models folder, in runtime/ under the same data
    // directory. Choosing the q4 profile swaps the light and q4 labels.
    test::writeFile(data.filePath(QStringLiteral("runtime/model-choice.json")), R"({"profile":"q4"})");
    EXPECT_EQ(label(ModelLibrary::lightFilename), QStringLiteral("可用，未使用"));
    EXPECT_EQ(label(ModelLibrary::q4Filename), QStringLiteral("当前使用"));
    EXPECT_EQ(label(QStringLiteral("mine.gguf"), QStringLiteral("mine.gguf")), QStringLiteral("当前使用"));
}

} // namespace
} // namespace tolvi

namespace tolvi {
namespace {

TEST_F(ModelLibraryTest, RemovesOnlyTemporaryFilesThatNoRunningOperationHolds)
{
    QDir().mkpath(models);
    const QDir folder(models);
    // Covers both temporary suffixes, with and without a leading dot, next to a plain model and a
    // directory. notes.importing survives although it carries a temporary suffix, so the stem of
    // the name, and not only its suffix, decides what counts as temporary.
    for (const char *name : {"A1B2.downloading", ".C3D4.importing", "E5F6.downloading", "notes.importing", "kept.gguf"})
        test::writeFile(folder.filePath(QString::fromLatin1(name)), "x");
    folder.mkdir(QStringLiteral("G7H8.downloading"));
    // A download that still runs, in this process or another, holds its file's lock.
    const FileDescriptor running(::open(QFile::encodeName(folder.filePath(QStringLiteral("E5F6.downloading"))).constData(),
                                        O_WRONLY | O_CLOEXEC));
    ASSERT_TRUE(ModelLibrary::lockTemporaryFile(running.get()));

    // Only unlocked temporary files are removed: A1B2 and .C3D4 go, while the locked E5F6 and the
    // directory stay.
    ModelLibrary::removeAbandonedTemporaryFiles(models);
    EXPECT_EQ(entries(models),
              test::strings({"E5F6.downloading", "G7H8.downloading", "kept.gguf", "notes.importing"}));
}

} // namespace
} // namespace tolvi
