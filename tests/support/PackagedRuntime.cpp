/*
 * Assembles a signed runtime folder inside a temporary directory. Each constructor writes or
 * locates its inputs, then calls assemble. assemble writes the two model files and runs the
 * packaging script with a fresh signing key and the codesign tool. It then records the model
 * profiles and the expectations that verification should meet. Accessors derive paths inside the
 * resources folder. setManifestMember edits the manifest by removing its signature, rewriting the
 * JSON and signing it again. runTool runs every external program and turns any failure into an
 * exception.
 */
#include "support/PackagedRuntime.h"

#include "core/EngineIdentifiers.h"
#include "core/JsonDecoding.h"
#include "runtime/PackagedRuntimeVerification.h"
#include "runtime/RuntimeStateFiles.h"
#include "support/StandInServer.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <stdexcept>

namespace tolvi::test {

// assemble reads the second space-separated field of the llama.cpp-tools line as the server's
// revision, which matches sourceRevision.
const QByteArray PackagedRuntime::packages = QByteArrayLiteral(
    "libc6 2.99-1 00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff\n"
    "llama.cpp-tools 1:0.0+test-1 ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100");
const QString PackagedRuntime::sourceRevision = QStringLiteral("1:0.0+test-1");
const QString PackagedRuntime::sourceArchiveSHA256 =
    QString::fromLatin1(QCryptographicHash::hash(packages, QCryptographicHash::Sha256).toHex());

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Not finishing within 60 seconds, a crash, or a non-zero exit all throw with the command line
    // and its standard error.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error((program + QLatin1Char(' ') + arguments.join(QLatin1Char(' ')) + QStringLiteral(": ")
                                  + QString::fromLocal8Bit(process.readAllStandardError()))
                                     .toStdString());
    // Standard output is returned trimmed, as with the public key printed by the codesign tool.
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString codesignTool()
{
    // The macro must expand to a string literal for QStringLiteral to accept it.
    return QStringLiteral(TOLVI_CODESIGN_TOOL);
}

SigningKey::SigningKey()
{
    // The private key goes into the key's own temporary folder, and the codesign tool then prints
    // the matching public key from that file.
    runTool(QStringLiteral("openssl"),
            {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("ed25519"), QStringLiteral("-out"),
             privateKeyFile()});
    publicKey_ = runTool(codesignTool(), {QStringLiteral("--print-public-key"), privateKeyFile()});
}

// Builds a shell script that looks for "--alias NAME" in its arguments. For the first matching
// alias in key order, it execs @STANDIN@ with that alias's flags before the original arguments;
// otherwise the arguments pass unchanged. For example, {"q4": {"it's"}} yields a line whose branch
// runs exec @STANDIN@ 'it'\''s' "$@".
QString PackagedRuntime::forwardingScript(const QMap<QString, QStringList> &flagsByAlias)
{
    QString script = QStringLiteral("#!/bin/sh\n");
    for (auto it = flagsByAlias.begin(); it != flagsByAlias.end(); ++it) {
        QStringList quoted;
        // The flag is a copy, so replace does not touch the map. Each inner quote becomes '\''
        // (close the quote, an escaped quote, reopen), so the program receives the flag exactly as
        // given.
        for (QString flag : it.value())
            quoted.append(QLatin1Char('\'') + flag.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\''));
        // Padding $* with spaces on both sides lets the pattern match the alias as whole words,
        // also at the start or end of the list.
        script += QStringLiteral("case \" $* \" in *\" --alias %1 \"*) exec @STANDIN@ %2 \"$@\";; esac\n")
                      .arg(it.key(), quoted.join(QLatin1Char(' ')));
    }
    return script + QStringLiteral("exec @STANDIN@ \"$@\"\n");
}

PackagedRuntime::PackagedRuntime(const QString &serverScript, const QByteArray &lightModel, const QByteArray &q4Model,
                                 bool packageLightModel)
    : resources_(directory_.filePath(QStringLiteral("LocalRuntime")))
    , q4Source_(directory_.filePath(QStringLiteral("q4-source.gguf")))
{
    const QString script = directory_.filePath(QStringLiteral("server.sh"));
    // The placeholder is replaced before the file is written, so the packaged script names
    // StandInServer's real executable path.
    writeFile(script, QString(serverScript).replace(QStringLiteral("@STANDIN@"), StandInServer::executable()).toUtf8());
    // The loader's part: it drops its own options and runs the server it is given (the
    // packaged one, through the descriptor it inherits).
    const QString loader = directory_.filePath(QStringLiteral("loader.sh"));
    // Accepts only arguments shaped as --library-path X --argv0 Y and exits 99 otherwise.
    // "--library-path lib --argv0 llama-server ./s --port 1" runs "./s --port 1".
    writeFile(loader, "#!/bin/sh\n[ \"$1 $3\" = \"--library-path --argv0\" ] || exit 99\nshift 4\nexec \"$@\"\n");
    const QString library = directory_.filePath(QStringLiteral("libggml-cpu-test.so"));
    writeFile(library, QByteArray("\x7f" "ELF stand-in backend"));
    const QString packageList = directory_.filePath(QStringLiteral("packages.txt"));
    // The file ends with a newline, but assemble is given the bytes without it, so the recorded
    // digest equals sourceArchiveSHA256.
    writeFile(packageList, packages + '\n');
    assemble({QStringLiteral("--server"), script, QStringLiteral("--loader"), loader, QStringLiteral("--library"), library,
              QStringLiteral("--packages"), packageList, QStringLiteral("--member"), QStringLiteral("buildNote=stand-in")},
             packages, lightModel, q4Model, packageLightModel);
}

PackagedRuntime::PackagedRuntime(DebianServer, const QByteArray &lightModel, const QByteArray &q4Model)
    : resources_(directory_.filePath(QStringLiteral("LocalRuntime")))
    , q4Source_(directory_.filePath(QStringLiteral("q4-source.gguf")))
{
    // A test run as another user is given a copy it can read.
    const QString staged = qEnvironmentVariable("TOLVI_LLAMA_RUNTIME_STAGED", QStringLiteral(TOLVI_LLAMA_RUNTIME_STAGED));
    // The package list is read from the staged copy itself and trimmed, so the expected revision
    // and digest follow whatever the build staged.
    assemble({QStringLiteral("--staged"), staged}, readFile(staged + QStringLiteral("/packages.txt")).trimmed(),
             lightModel, q4Model);
}

void PackagedRuntime::assemble(const QStringList &sources, const QByteArray &packageList, const QByteArray &lightModel,
                               const QByteArray &q4Model, bool packageLightModel)
{
    const QString lightSource = directory_.filePath(QStringLiteral("light-source.gguf"));
    // An empty model argument becomes "GGUF" followed by filler: 3004 bytes for the light model
    // and 5004 for q4. Sizes and digests are therefore computed from real files either way.
    writeFile(lightSource, lightModel.isEmpty() ? QByteArray("GGUF") + QByteArray(3000, 'l') : lightModel);
    writeFile(q4Source_, q4Model.isEmpty() ? QByteArray("GGUF") + QByteArray(5000, 'q') : q4Model);

    // Without packageLightModel, no --model arguments are passed and the package gets no models
    // folder. light_ is still filled below from the source file.
    const QStringList model = packageLightModel ? QStringList{QStringLiteral("--model"), lightSource,
                                                              QStringLiteral("--model-name"), QStringLiteral("light.gguf")}
                                                : QStringList{};
    // The output folder, resources_, lies inside directory_, so it is deleted together with the
    // object.
    runTool(QStringLiteral(TOLVI_PACKAGING_SCRIPT),
            sources + model
                + QStringList{QStringLiteral("--signing-key"), key_.privateKeyFile(), QStringLiteral("--output"), resources_,
                              QStringLiteral("--codesign"), codesignTool()});

    // Both digests are computed from the source files, not from the copies inside the package.
    const QString lightSha = PackagedRuntimeVerification::fileSHA256(lightSource, {});
    light_ = {ModelAlias::light, QStringLiteral("light.gguf"), QFileInfo(lightSource).size(), lightSha,
              QStringLiteral("f").repeated(64)};
    const QString q4Sha = PackagedRuntimeVerification::fileSHA256(q4Source_, {});
    q4_ = {ModelAlias::q4, Q4Model::filename, QFileInfo(q4Source_).size(), q4Sha, q4Sha};
    // The server's Debian version, and the digest of the list of every package.
    QString revision;
    // The last llama.cpp-tools line wins. With none, revision stays empty.
    for (const QByteArray &line : packageList.split('\n'))
        if (line.startsWith("llama.cpp-tools "))
            revision = QString::fromUtf8(line.split(' ').value(1));
    // The list is hashed exactly as passed, so trimming or a trailing newline changes the expected
    // digest.
    expectations_ = {revision,
                     QString::fromLatin1(QCryptographicHash::hash(packageList, QCryptographicHash::Sha256).toHex()),
                     QStringLiteral("26.0"),
                     QStringLiteral("CPU-only build"),
                     codesignTool(),
                     key_.publicKey()};
}

QString PackagedRuntime::manifest() const
{
    return QDir(resources_).filePath(QStringLiteral("manifest.json"));
}

QString PackagedRuntime::executable() const
{
    return QDir(resources_).filePath(QStringLiteral("llama-server"));
}

QString PackagedRuntime::loader() const
{
    return QDir(resources_).filePath(QStringLiteral("lib/ld-linux-x86-64.so.2"));
}

QStringList PackagedRuntime::files() const
{
    QStringList files;
    // QDir::Hidden includes dot files, and Subdirectories descends into lib/ and any models
    // folder. Sorting makes the result independent of the file system's order.
    QDirIterator it(resources_, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

void PackagedRuntime::installQ4Model(const QString &dataDirectory) const
{
    const QDir models(QDir(dataDirectory).filePath(QStringLiteral("models")));
    QDir().mkpath(models.path());
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(models.filePath(q4_.filename));
    if (!QFile::copy(q4Source_, models.filePath(q4_.filename)))
        throw std::runtime_error("cannot install the q4 model");
}

void PackagedRuntime::setManifestMember(const QString &name, const std::optional<QString> &value) const
{
    // The signature is removed first, then the members are rewritten as compact JSON. The file is
    // then signed again with this runtime's key.
    runTool(codesignTool(), {QStringLiteral("--remove-signature"), manifest()});
    QFile file(manifest());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the manifest");
    auto members = JsonDecoding::stringMap(file.readAll());
    // A present value adds or replaces the member. An empty optional removes it, and a missing
    // name leaves the map unchanged.
    if (value)
        members.insert(name, *value);
    else
        members.remove(name);
    writeFile(manifest(), RuntimeStateFiles::compactJson(members));
    runTool(codesignTool(), {QStringLiteral("--sign"), key_.privateKeyFile(), manifest()});
}

} // namespace tolvi::test
