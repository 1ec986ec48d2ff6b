// tolvi-codesign: signs, verifies and strips the Ed25519 signature trailer of a file.
//   tolvi-codesign --sign KEYFILE FILE
//   tolvi-codesign --verify [--strict] --public-key BASE64 FILE
//   tolvi-codesign --remove-signature FILE
//   tolvi-codesign --print-public-key KEYFILE
// Exit status 0 on success; otherwise 1 with a one-line reason on standard error.
#include "platform/CodeSignature.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>

namespace {

using namespace tolvi;

// Throws std::runtime_error carrying the path and Qt's reason, which main prints as the one-line
// failure message.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return file.readAll();
}

// Replaces the file's content atomically and keeps its permissions.
void replaceContent(const QString &path, const QByteArray &content)
{
    // The permissions are read before QSaveFile writes its temporary file, then set on that file,
    // so the committed replacement keeps the old mode. If any step fails, commit is never reached
    // and the original file stays untouched.
    const auto permissions = QFile::permissions(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.setPermissions(permissions)
        || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

// Returns 2 for a malformed command line, so it differs from the 1 that main returns when a
// command fails.
int usage()
{
    std::fputs("usage: tolvi-codesign --sign KEYFILE FILE | --verify [--strict] --public-key BASE64 FILE"
               " | --remove-signature FILE | --print-public-key KEYFILE\n",
               stderr);
    return 2;
}

int run(QStringList arguments)
{
    const QString command = arguments.value(0);
    // If the file already carries a trailer, split yields the content without it, so signing again
    // replaces the old signature instead of signing over it. arguments[1] is the key file, and
    // arguments[2] is the file to sign.
    if (command == QLatin1String("--sign") && arguments.size() == 3) {
        const QByteArray file = readAll(arguments[2]);
        const auto parts = CodeSignature::split(file);
        replaceContent(arguments[2], CodeSignature::sign(parts ? parts->content : file, readAll(arguments[1])));
        return 0;
    }
    if (command == QLatin1String("--print-public-key") && arguments.size() == 2) {
        // The key is printed in Base64, the form that --verify --public-key takes.
        std::printf("%s\n", CodeSignature::publicKey(readAll(arguments[1])).toBase64().constData());
        return 0;
    }
    if (command == QLatin1String("--remove-signature") && arguments.size() == 2) {
        const auto parts = CodeSignature::split(readAll(arguments[1]));
        // An unsigned file is reported as an error rather than rewritten unchanged.
        if (!parts)
            throw std::runtime_error("the file is not signed");
        replaceContent(arguments[1], parts->content);
        return 0;
    }
    if (command == QLatin1String("--verify")) {
        arguments.removeFirst();
        // --strict may appear anywhere after --verify, and every copy of it is removed. "--verify
        // --public-key K --strict F" leaves ["--public-key", "K", "F"].
        const bool strict = arguments.removeAll(QStringLiteral("--strict")) > 0;
        if (arguments.size() != 3 || arguments[0] != QLatin1String("--public-key"))
            return usage();
        // With AbortOnBase64DecodingErrors, any character outside Base64 makes the result false
        // instead of being skipped.
        const auto key = QByteArray::fromBase64Encoding(arguments[1].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!key)
            throw std::runtime_error("the public key is not Base64");
        QString reason;
        if (!CodeSignature::verify(readAll(arguments[2]), *key, strict, &reason))
            throw std::runtime_error(reason.toStdString());
        return 0;
    }
    return usage();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // The program name is dropped, so run finds the command at index 0.
    arguments.removeFirst();
    try {
        return run(arguments);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "tolvi-codesign: %s\n", error.what());
        return 1;
    }
}
