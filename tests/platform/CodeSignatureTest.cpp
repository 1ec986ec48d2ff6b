/*
 * Runs the signing tool from codesignTool() as a separate process to sign, verify and strip
 * signatures on files in a temporary folder, using the fixture's SigningKey. codesign() runs one
 * command and returns its exit code and trimmed standard error. verify() wraps strict verification
 * with a base64 public key. The tests check several things. A signature is appended after the
 * unchanged content and removed byte for byte. Strict verification fails for a flipped byte,
 * another key, a malformed key or a file signed twice. Bad usage leaves the input untouched. One
 * test calls CodeSignature::sign in-process to build the doubly signed file.
 */
#include "platform/CodeSignature.h"

#include "support/PackagedRuntime.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using test::codesignTool;

// Exit status and standard error of one tolvi-codesign run.
std::pair<int, QString> codesign(const QStringList &arguments)
{
    QProcess process;
    process.start(codesignTool(), arguments);
    // Waits with QProcess's default timeout. The exit code is read afterwards, whether the tool
    // ended or not.
    process.waitForFinished();
    // Trimming drops the final newline, so a one-line reason contains no line break.
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError()).trimmed()};
}


class CodeSignatureTool : public testing::Test {
protected:
    QString makeFile(const QString &name, const QByteArray &content)
    {
        const QString path = directory.filePath(name);
        test::writeFile(path, content);
        return path;
    }
    int verify(const QString &file, const QString &publicKey)
    {
        // Returns only the exit status. Zero means the file verified against publicKey.
        return codesign({QStringLiteral("--verify"), QStringLiteral("--strict"), QStringLiteral("--public-key"),
                         publicKey, file})
            .first;
    }

    QTemporaryDir directory;
    test::SigningKey key;
};

TEST_F(CodeSignatureTool, SignsVerifiesAndStrips)
{
    const QByteArray content("#!/bin/sh\necho hello\n");
    const QString file = makeFile(QStringLiteral("tool"), content);
    EXPECT_NE(verify(file, key.publicKey()), 0) << "an unsigned file does not verify";

    ASSERT_EQ(codesign({QStringLiteral("--sign"), key.privateKeyFile(), file}).first, 0);
    const QByteArray signedFile = test::readFile(file);
    EXPECT_TRUE(signedFile.startsWith(content));
    // Signing appends a trailer after the original bytes, which stay unchanged at the start.
    EXPECT_TRUE(signedFile.endsWith("~Tolvi signature appended~\n"));
    EXPECT_EQ(verify(file, key.publicKey()), 0);

    ASSERT_EQ(codesign({QStringLiteral("--remove-signature"), file}).first, 0);
    EXPECT_EQ(test::readFile(file), content);
    // Removal fails once the trailer is gone.
    EXPECT_NE(codesign({QStringLiteral("--remove-signature"), file}).first, 0) << "nothing left to remove";
}

TEST_F(CodeSignatureTool, AnyChangedByteFailsVerification)
{
    const QByteArray content(4096, 'x');
    const QString original = makeFile(QStringLiteral("original"), content);
    ASSERT_EQ(codesign({QStringLiteral("--sign"), key.privateKeyFile(), original}).first, 0);
    const QByteArray signedFile = test::readFile(original);
    // A byte of the content, of the signature, and of the length field.
    for (const qsizetype position : {qsizetype(0), qsizetype(2048), content.size() + 10, signedFile.size() - 30}) {
        QByteArray tampered = signedFile;
        // Flipping the lowest bit changes exactly one byte.
        tampered[position] = char(tampered[position] ^ 0x01);
        // Each tampered copy overwrites the last one, so every pass checks just one changed byte.
        const QString file = makeFile(QStringLiteral("tampered"), tampered);
        const auto [status, reason] = codesign({QStringLiteral("--verify"), QStringLiteral("--strict"),
                                                QStringLiteral("--public-key"), key.publicKey(), file});
        EXPECT_NE(status, 0) << "byte " << position;
        EXPECT_FALSE(reason.isEmpty());
        // The reason must be a single line of standard error.
        EXPECT_FALSE(reason.contains(QLatin1Char('\n'))) << "one line";
    }
}

TEST_F(CodeSignatureTool, AnotherKeysSignatureFails)
{
    const QString file = makeFile(QStringLiteral("file"), "content");
    test::SigningKey other;
    ASSERT_EQ(codesign({QStringLiteral("--sign"), other.privateKeyFile(), file}).first, 0);
    EXPECT_NE(verify(file, key.publicKey()), 0);
    EXPECT_EQ(verify(file, other.publicKey()), 0);
    EXPECT_NE(verify(file, QStringLiteral("not base64!")), 0);
    // Sixteen bytes encode to valid base64 but are too short to be a key.
    EXPECT_NE(verify(file, QString::fromLatin1(QByteArray(16, 'k').toBase64())), 0) << "a short key";
}

TEST_F(CodeSignatureTool, SigningAgainReplacesTheSignature)
{
    const QString file = makeFile(QStringLiteral("file"), "content");
    test::SigningKey other;
    ASSERT_EQ(codesign({QStringLiteral("--sign"), other.privateKeyFile(), file}).first, 0);
    ASSERT_EQ(codesign({QStringLiteral("--sign"), key.privateKeyFile(), file}).first, 0);
    EXPECT_EQ(verify(file, key.publicKey()), 0);
    ASSERT_EQ(codesign({QStringLiteral("--remove-signature"), file}).first, 0);
    EXPECT_EQ(test::readFile(file), QByteArray("content"));
}

TEST_F(CodeSignatureTool, StrictVerificationRefusesAFileSignedTwice)
{
    const QByteArray inner = CodeSignature::sign("content", test::readFile(key.privateKeyFile()));
    // Signs the already signed bytes again, so the file carries two trailers.
    const QString file = makeFile(QStringLiteral("twice"), CodeSignature::sign(inner, test::readFile(key.privateKeyFile())));
    EXPECT_NE(verify(file, key.publicKey()), 0);
    // Only strict mode refuses the second signature. Without --strict the file still verifies.
    EXPECT_EQ(codesign({QStringLiteral("--verify"), QStringLiteral("--public-key"), key.publicKey(), file}).first, 0);
}

TEST_F(CodeSignatureTool, ASignedExecutableStillRuns)
{
    const QString program = directory.filePath(QStringLiteral("echo"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/echo"), program));
    ASSERT_EQ(codesign({QStringLiteral("--sign"), key.privateKeyFile(), program}).first, 0);
    EXPECT_EQ(verify(program, key.publicKey()), 0);
    // The signed copy must keep the owner's execute bit.
    EXPECT_TRUE(QFile::permissions(program) & QFileDevice::ExeOwner) << "signing keeps the permissions";
    // The trailer after the program's own bytes must not stop it from running.
    EXPECT_EQ(test::runTool(program, {QStringLiteral("still runs")}), QStringLiteral("still runs"));
}

TEST_F(CodeSignatureTool, BadUsageAndMissingFilesFail)
{
    // Covers no arguments, a missing target, a target that does not exist, and a file that is not
    // a key.
    EXPECT_NE(codesign({}).first, 0);
    EXPECT_NE(codesign({QStringLiteral("--sign"), key.privateKeyFile()}).first, 0);
    EXPECT_NE(codesign({QStringLiteral("--sign"), key.privateKeyFile(), directory.filePath(QStringLiteral("none"))}).first, 0);
    const QString file = makeFile(QStringLiteral("file"), "content");
    EXPECT_NE(codesign({QStringLiteral("--sign"), file, file}).first, 0) << "not a key";
    // A failed sign leaves the file's bytes unchanged.
    EXPECT_EQ(test::readFile(file), QByteArray("content"));
}

} // namespace
} // namespace tolvi
