/*
 * Decides whether a server executable found outside the packaged runtime may be started. Its path
 * is resolved through links. Every folder above the result and the file itself must belong to root
 * and not be writable by group or others. The file's `--help` output must name each flag the
 * launch will pass. The file is opened once, and that same descriptor serves the help run, the
 * digest and the launch. verifyDistributionServer joins these steps and hands back a check that
 * reopens the path before a start and refuses if the identity taken at verification no longer
 * holds.
 */
#include "runtime/DistributionServerVerification.h"

#include "runtime/DistributionServerError.h"
#include "runtime/FileIdentity.h"
#include "runtime/PackagedRuntimeVerification.h"
#include "runtime/ServerProcess.h"
#include "runtime/TrustedPath.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace tolvi::DistributionServerVerification {

namespace {

using Code = DistributionServerError::Code;

// Upper bound for the `--help` run. A server that never exits is killed after this long and
// reported as cannotRun.
constexpr int helpTimeoutMs = 60'000;

// The resolved path of `server`, its folders checked.
QString resolve(const QString &server)
{
    // realpath follows every link and `..`, so the folder check below walks the file's real
    // location rather than the spelling the caller gave.
    const std::unique_ptr<char, decltype(&std::free)> resolved(
        ::realpath(QFile::encodeName(server).constData(), nullptr), &std::free);
    // A missing file or a non-folder component in the path counts as missing. Any other realpath
    // failure, a permission error for instance, becomes cannotRun with the system's message.
    if (!resolved && (errno == ENOENT || errno == ENOTDIR))
        throw DistributionServerError(Code::missing, server);
    if (!resolved)
        throw DistributionServerError(Code::cannotRun, server, QString::fromLocal8Bit(std::strerror(errno)));
    const QString file = QFile::decodeName(resolved.get());
    // The reported folder path becomes the error's detail. A writability fault maps to
    // folderWritableByOthers, and any other kind maps to folderNotOwnedByRoot.
    if (const auto fault = TrustedPath::checkFolders(QFileInfo(file).absolutePath(), TrustedPath::Owners::root)) {
        if (fault->kind == TrustedPath::Fault::Kind::writableByOthers)
            throw DistributionServerError(Code::folderWritableByOthers, server, fault->path);
        throw DistributionServerError(Code::folderNotOwnedByRoot, server, fault->path);
    }
    return file;
}

} // namespace

std::shared_ptr<FileDescriptor> openTrusted(const QString &server)
{
    const QString file = resolve(server);
    // O_NOFOLLOW refuses a link at the final component, so a link swapped in after realpath cannot
    // redirect the open. The status comes from the descriptor rather than the path, so the checks
    // below describe the very file that was opened.
    auto opened = std::make_shared<FileDescriptor>(
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!opened->isValid() || ::fstat(opened->get(), &status) != 0)
        throw DistributionServerError(Code::cannotRun, server, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISREG(status.st_mode))
        throw DistributionServerError(Code::notARegularFile, server);
    // checkEntry answers only a kind. notOwned maps to notOwnedByRoot, and any other kind maps to
    // writableByOthers.
    if (const auto kind = TrustedPath::checkEntry(status, TrustedPath::Owners::root))
        throw DistributionServerError(*kind == TrustedPath::Fault::Kind::notOwned ? Code::notOwnedByRoot
                                                                                  : Code::writableByOthers,
                                      server);
    return opened;
}

void checkFlags(const FileDescriptor &file, const QString &server, const QStringList &flags,
                const QProcessEnvironment &environment, const CancellationToken &token)
{
    token.throwIfCancelled();
    // The help run gets the same minimal environment as the server and no input. Its stdout and
    // stderr are merged, so flags printed on either stream are found.
    QProcess help;
    help.setProcessEnvironment(environment);
    help.setStandardInputFile(QProcess::nullDevice());
    help.setProcessChannelMode(QProcess::MergedChannels);
    // The help process executes the already opened descriptor, not the path, so the binary
    // inspected here is the one that later runs.
    ServerProcess::executeDescriptor(help, file.get(), server, {QStringLiteral("--help")}, environment, {});
    help.start();
    if (!help.waitForStarted(-1))
        throw DistributionServerError(Code::cannotRun, server, help.errorString());
    if (!help.waitForFinished(helpTimeoutMs)) {
        help.kill();
        help.waitForFinished(-1);
        throw DistributionServerError(Code::cannotRun, server, QStringLiteral("--help did not end within a minute"));
    }
    // This reserved exit code is read as the descriptor failing to execute. Any other exit code is
    // accepted, since only the printed text matters.
    if (help.exitStatus() == QProcess::NormalExit && help.exitCode() == ServerProcess::cannotExecuteStatus)
        throw DistributionServerError(Code::cannotRun, server, QStringLiteral("it cannot be executed"));
    const QString output = QString::fromLocal8Bit(help.readAll());
    for (const QString &flag : flags) {
        // A flag stands alone or in a list of spellings ("-m,    --model FNAME").
        const QRegularExpression listed(QStringLiteral("(^|[ ,])%1([ ,=]|$)").arg(QRegularExpression::escape(flag)),
                                        QRegularExpression::MultilineOption);
        // Example: for `--port` the pattern matches "--port N" and "-p, --port N" but not
        // "--port-range", because the flag must be followed by a space, comma, equals sign or line
        // end.
        if (!listed.match(output).hasMatch())
            throw DistributionServerError(Code::lacksFlag, server, flag);
    }
}

// The steps run in a fixed order. The model is checked first. Then the server is opened and its
// identity taken before `--help` runs, so a change made during the help run or the digest shows up
// in checkUnchanged.
VerifiedRuntime verifyDistributionServer(const QString &model, const NativeRuntimeProfile &profile,
                                         const QString &server, const QStringList &flags,
                                         const QProcessEnvironment &environment, const CancellationToken &token)
{
    PackagedRuntimeVerification::verifyModelFile(model, profile, token);
    const std::shared_ptr<FileDescriptor> file = openTrusted(server);
    struct stat status {};
    ::fstat(file->get(), &status);
    const FileIdentity identity = FileIdentity::of(status);
    checkFlags(*file, server, flags, environment, token);
    // The path is resolved a second time to give the recorded executable path, which also
    // re-checks the folders above it.
    const QString path = resolve(server);
    // The digest is read from the open descriptor, so it covers the same bytes the launch
    // executes.
    const QString digest = PackagedRuntimeVerification::descriptorSHA256(file->get(), path, token);

    ServerLaunch launch;
    launch.program = file;
    launch.programPath = path;
    // The closure keeps the original descriptor and the identity taken before `--help`. It reopens
    // the path with every check, then compares both the new file and the still-open original with
    // that identity. A replaced path or a file modified in place therefore both raise changed.
    launch.checkUnchanged = [server, file, identity] {
        // The path still leads to the same, unchanged file, in folders only root changes.
        const std::shared_ptr<FileDescriptor> now = openTrusted(server);
        struct stat opened {};
        struct stat current {};
        if (::fstat(now->get(), &current) != 0 || ::fstat(file->get(), &opened) != 0
            || FileIdentity::of(current) != identity || FileIdentity::of(opened) != identity)
            throw DistributionServerError(Code::changed, server);
    };
    // The changes of every file since the verification count, the check's own too.
    launch.checkUnchanged();
    // The state map carries the two recorded values. The launch carries the opened descriptor, so
    // the program that runs is the one checked here.
    return {{{QStringLiteral("executablePath"), path}, {QStringLiteral("binarySHA256"), digest}}, launch};
}

} // namespace tolvi::DistributionServerVerification
