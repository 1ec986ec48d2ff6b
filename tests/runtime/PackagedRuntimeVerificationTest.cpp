#include "core/Error.h"
#include "runtime/PackagedRuntimeVerification.h"

#include "support/PackagedRuntime.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace PackagedRuntimeVerification;

const QString modelMessage = QStringLiteral("Selected model is missing or failed checksum verification");
const QString manifestMessage = QStringLiteral("Packaged runtime verification failed. Please reinstall Tolvi.");
const QString signatureMessage =
    QStringLiteral("Packaged runtime signature verification failed. Please reinstall Tolvi.");


// The description of the runtime error `verify` raises, or "" when it passes.
template<typename Verify>
QString runtimeFailure(Verify verify)
{
    try {
        verify();
    } catch (const ModuleError &error) {
        EXPECT_EQ(error.domain(), QStringLiteral("NativeModelRuntime"));
        EXPECT_EQ(error.code(), 1);
        return error.description();
    }
    return {};
}

TEST(FileSHA256, MatchesKnownDigestsAndSha256sum)
{
    QTemporaryDir folder;
    const QString abc = folder.filePath(QStringLiteral("abc"));
    test::writeFile(abc, "abc");
    EXPECT_EQ(fileSHA256(abc, {}), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    const QString empty = folder.filePath(QStringLiteral("empty"));
    test::writeFile(empty, "");
    EXPECT_EQ(fileSHA256(empty, {}), QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));

    // Several chunks, the last one partial.
    QByteArray large;
    for (int i = 0; i < 3 * 1024 * 1024 + 17; ++i)
        large.append(char(i * 31));
    const QString path = folder.filePath(QStringLiteral("large"));
    test::writeFile(path, large);
    EXPECT_EQ(fileSHA256(path, {}), test::runTool(QStringLiteral("sha256sum"), {path}).left(64));
    EXPECT_THROW(fileSHA256(folder.filePath(QStringLiteral("missing")), {}), PlatformError);
}

TEST(FileSHA256, ObservesCancellationAfterReading)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("data"));
    test::writeFile(path, QByteArray(10, 'x'));
    CancellationSource source;
    source.cancel();
    EXPECT_THROW(fileSHA256(path, source.token()), CancelledError);
}

class VerificationTest : public testing::Test {
protected:
    QString lightModel() const { return QDir(runtime.resources()).filePath(QStringLiteral("models/light.gguf")); }
    QString failure(const NativeRuntimeProfile &profile)
    {
        return runtimeFailure([&] {
            verifyPackagedRuntime(lightModel(), profile, runtime.manifest(), runtime.executable(),
                                  runtime.expectations(), {});
        });
    }
    QString failure() { return failure(runtime.light()); }

    test::PackagedRuntime runtime;
};

TEST_F(VerificationTest, APackagedRuntimeVerifiesAndCarriesTheManifest)
{
    const auto map = verifyPackagedRuntime(lightModel(), runtime.light(), runtime.manifest(), runtime.executable(),
                                           runtime.expectations(), {});
    EXPECT_EQ(map.value(QStringLiteral("sourceRevision")), test::PackagedRuntime::sourceRevision);
    EXPECT_EQ(map.value(QStringLiteral("buildNote")), QStringLiteral("stand-in"));
    EXPECT_EQ(map.value(QStringLiteral("GGML_METAL")), QStringLiteral("OFF"));
    EXPECT_EQ(map.value(QStringLiteral("binarySHA256")),
              test::runTool(QStringLiteral("sha256sum"), {runtime.executable()}).left(64));
    EXPECT_NE(map.value(QStringLiteral("binarySHA256")), map.value(QStringLiteral("executableSHA256")));
    EXPECT_EQ(map.size(), 7);
}

TEST_F(VerificationTest, ModelFilesMustMatchExactly)
{
    const QString model = lightModel();
    const QByteArray good = test::readFile(model);
    const QString elsewhere = QDir(runtime.resources()).filePath(QStringLiteral("copy.gguf"));
    test::writeFile(elsewhere, good);

    const struct {
        const char *name;
        std::function<void()> damage;
    } cases[] = {
        {"missing", [&] { QFile::remove(model); }},
        {"a symbolic link to a correct file", [&] { QFile::remove(model); QFile::link(elsewhere, model); }},
        {"a folder", [&] { QFile::remove(model); QDir().mkpath(model); }},
        {"one byte short", [&] { test::writeFile(model, good.chopped(1)); }},
        {"one byte longer", [&] { test::writeFile(model, good + 'x'); }},
        {"one byte changed", [&] { QByteArray bad = good; bad[100] = 'z'; test::writeFile(model, bad); }},
    };
    for (const auto &c : cases) {
        c.damage();
        EXPECT_EQ(failure(), modelMessage) << c.name;
        QDir(model).removeRecursively();
        QFile::remove(model);
        test::writeFile(model, good);
    }
    EXPECT_EQ(failure(), QString());

    NativeRuntimeProfile wrongDigest = runtime.light();
    wrongDigest.sha = runtime.light().officialSHA;
    EXPECT_EQ(failure(wrongDigest), modelMessage) << "the official digest is never accepted in its place";
}

TEST_F(VerificationTest, ManifestMembersMustMatchThePins)
{
    const struct {
        const char *member;
        std::optional<QString> value;
    } cases[] = {
        {"sourceRevision", std::nullopt},
        {"sourceRevision", QStringLiteral("1123456789abcdef0123456789abcdef01234567")},
        {"sourceArchiveSHA256", QStringLiteral("00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF")},
        {"GGML_METAL", QStringLiteral("ON")},
        {"GGML_METAL", std::nullopt},
        {"minimumSystemVersion", QStringLiteral("26.0.1")},
        {"minimumSystemVersion", QStringLiteral("26")},
        {"executableSHA256", std::nullopt},
        {"executableSHA256", QStringLiteral("0").repeated(64)},
    };
    const QByteArray original = test::readFile(runtime.manifest());
    for (const auto &c : cases) {
        runtime.setManifestMember(QString::fromLatin1(c.member), c.value);
        EXPECT_EQ(failure(), manifestMessage) << c.member << " = " << c.value.value_or(QStringLiteral("(absent)")).toStdString();
        test::writeFile(runtime.manifest(), original);
    }
    runtime.setManifestMember(QStringLiteral("extra"), QStringLiteral("anything"));
    EXPECT_EQ(failure(), QString()) << "members the verification does not read are carried";

    test::writeFile(runtime.manifest(), R"({"sourceRevision":1})");
    EXPECT_THROW(failure(), DecodingError) << "a non-string member makes the manifest unreadable";
}

TEST_F(VerificationTest, SignatureProblemsAreRefusedAndLeaveNoTemporaryFiles)
{
    test::SigningKey other;
    QTemporaryDir temporary;
    const QByteArray previousTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporary.path().toUtf8());
    const QByteArray shipped = test::readFile(runtime.executable());

    // A changed byte in the executable.
    QByteArray tampered = shipped;
    tampered[12] = char(tampered[12] ^ 0x20);
    test::writeFile(runtime.executable(), tampered);
    EXPECT_EQ(failure(), signatureMessage);

    // A valid signature by another key.
    test::writeFile(runtime.executable(), shipped);
    test::runTool(test::codesignTool(), {QStringLiteral("--sign"), other.privateKeyFile(), runtime.executable()});
    EXPECT_EQ(failure(), signatureMessage);

    // No signature at all.
    test::runTool(test::codesignTool(), {QStringLiteral("--remove-signature"), runtime.executable()});
    EXPECT_EQ(failure(), signatureMessage);

    // A manifest without the executable digest is refused only after the signature passed.
    test::writeFile(runtime.executable(), shipped);
    runtime.setManifestMember(QStringLiteral("executableSHA256"), std::nullopt);
    EXPECT_EQ(failure(), manifestMessage);

    EXPECT_EQ(test::readFile(runtime.executable()), shipped) << "the packaged executable is never modified";
    EXPECT_TRUE(QDir(temporary.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    qputenv("TMPDIR", previousTmp);
}

TEST_F(VerificationTest, AMissingSignatureToolIsAPlatformError)
{
    PackagedRuntimeExpectations expectations = runtime.expectations();
    expectations.codesignTool = QStringLiteral("/nonexistent/tolvi-codesign");
    EXPECT_THROW(unsignedExecutableDigest(runtime.executable(), expectations, {}), PlatformError);
}

TEST_F(VerificationTest, CancellationStopsBeforeTheSignatureTool)
{
    CancellationSource source;
    source.cancel();
    EXPECT_THROW(unsignedExecutableDigest(runtime.executable(), runtime.expectations(), source.token()), CancelledError);
    EXPECT_THROW(verifyModelFile(lightModel(), runtime.light(), source.token()), CancelledError);
}

} // namespace
} // namespace tolvi
