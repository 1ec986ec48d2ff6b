/*
 * Checks that the chosen model and the packaged runtime folder are exactly what was signed and
 * pinned, then builds the launch of what was checked. verifyPackagedRuntime drives the steps in
 * order. It checks the model's size and digest, snapshots every entry under the resolved folder,
 * and checks the manifest's signature with the external codesign tool on a private temporary copy.
 * It then checks the pinned members and the file list, and hashes each file through a descriptor
 * whose identity must match the snapshot. The snapshot is kept in the launch, so that it can later
 * be retaken and compared to detect any change.
 */
#include "runtime/PackagedRuntimeVerification.h"

#include "core/Error.h"
#include "core/FileDescriptor.h"
#include "core/JsonDecoding.h"
#include "runtime/NativeRuntimePaths.h"
#include "runtime/RuntimeBuildConfiguration.h"
#include "runtime/FileIdentity.h"
#include "runtime/RuntimeError.h"
#include "runtime/TrustedPath.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace tolvi {

// All of these values are fixed when the build is configured, except the tool path, which is
// computed at run time from the installation prefix.
PackagedRuntimeExpectations PackagedRuntimeExpectations::fromBuild()
{
    return {QStringLiteral(TOLVI_RUNTIME_SOURCE_REVISION),
            QStringLiteral(TOLVI_RUNTIME_SOURCE_ARCHIVE_SHA256),
            QStringLiteral(TOLVI_RUNTIME_MINIMUM_SYSTEM_VERSION),
            QStringLiteral(TOLVI_RUNTIME_BACKEND),
            NativeRuntimePaths::codesignTool(),
            QStringLiteral(TOLVI_RUNTIME_SIGNING_PUBLIC_KEY)};
}

namespace PackagedRuntimeVerification {

namespace {

// 1 MiB per read: the 461,860,800-byte light model takes 440 full reads plus one of 487,360 bytes,
// before the read that returns 0.
constexpr qsizetype chunkSize = 1'048'576;

// Each failed check raises one of these three short messages; they carry no file-system detail.
ModuleError modelError()
{
    return runtimeError(QStringLiteral("Selected model is missing or failed checksum verification"));
}

ModuleError manifestError()
{
    return runtimeError(QStringLiteral("Packaged runtime verification failed. Please reinstall Tolvi."));
}

ModuleError signatureError()
{
    return runtimeError(QStringLiteral("Packaged runtime signature verification failed. Please reinstall Tolvi."));
}

// A private folder in the temporary folder, removed with everything in it.
class PrivateTemporaryFolder {
public:
    // The name is a fresh UUID inside the system temporary folder. mkdir with mode 0700 fails
    // rather than reuse an existing entry, so the copy only ever lands in a folder this process
    // just made and only its user can enter.
    PrivateTemporaryFolder()
        : path_(QDir(QDir::tempPath()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces)))
    {
        if (::mkdir(QFile::encodeName(path_).constData(), 0700) != 0)
            throw PlatformError::fromErrno(QStringLiteral("Cannot create %1").arg(path_));
    }
    // Removal runs on every exit from the owning scope, including when a check throws.
    ~PrivateTemporaryFolder() { QDir(path_).removeRecursively(); }
    PrivateTemporaryFolder(const PrivateTemporaryFolder &) = delete;
    PrivateTemporaryFolder &operator=(const PrivateTemporaryFolder &) = delete;
    QString filePath(const QString &name) const { return QDir(path_).filePath(name); }

private:
    QString path_;
};

// The tool's output is discarded. Only a normal exit with code 0 counts as success, and any other
// outcome is a signature error; a failure to start is a PlatformError instead. Cancellation is
// checked only before the run, and both waits have no time limit.
void runCodesign(const QString &tool, const QStringList &arguments, const CancellationToken &token)
{
    token.throwIfCancelled();
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tool, arguments);
    if (!process.waitForStarted(-1))
        throw PlatformError(QStringLiteral("Cannot run %1: %2").arg(tool, process.errorString()));
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw signatureError();
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PlatformError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return file.readAll();
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write or a failed flush counts as a failure, so a partial copy never reaches the
    // signing tool.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw PlatformError(QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()));
}

// Every file and folder of the runtime folder by its path inside it, with what it was
// when looked at. Refuses anything but files and folders, and anything another user
// may change.
using Snapshot = QMap<QString, FileIdentity>;

void addFolder(int folderFd, const QString &relative, Snapshot &snapshot, QStringList &files)
{
    struct CloseFolder {
        void operator()(DIR *folder) const { ::closedir(folder); }
    };
    // fdopendir takes over the descriptor it is given, and closedir closes it. It therefore gets a
    // duplicate, so the caller's folderFd stays open for the fstatat and openat calls below.
    const std::unique_ptr<DIR, CloseFolder> folder(::fdopendir(::dup(folderFd)));
    if (!folder)
        throw PlatformError::fromErrno(QStringLiteral("Cannot list the local runtime"));
    while (const dirent *entry = ::readdir(folder.get())) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat status {};
        // AT_SYMLINK_NOFOLLOW describes a link itself rather than its target, so a symbolic link
        // falls to the final else branch and is refused instead of followed.
        if (::fstatat(folderFd, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            throw manifestError();
        // Paths are relative to the runtime folder and joined with '/': an entry of "lib" is
        // recorded as "lib", and a file inside it as "lib/<name>".
        const QString path = relative.isEmpty() ? QFile::decodeName(name) : relative + QLatin1Char('/') + QFile::decodeName(name);
        // Any entry that TrustedPath reports against the root-or-current-user owner rule fails the
        // whole verification.
        if (TrustedPath::checkEntry(status, TrustedPath::Owners::rootOrCurrentUser))
            throw manifestError();
        // Folders are recorded as well as files, but only regular files go into `files`, the list
        // the manifest must match.
        snapshot.insert(path, FileIdentity::of(status));
        if (S_ISDIR(status.st_mode)) {
            // The subfolder is opened relative to the descriptor already in hand and with
            // O_NOFOLLOW, so the walk cannot be redirected through a name swapped for a link.
            const FileDescriptor inner(::openat(folderFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (!inner.isValid())
                throw manifestError();
            addFolder(inner.get(), path, snapshot, files);
        } else if (S_ISREG(status.st_mode)) {
            files.append(path);
        } else {
            throw manifestError();
        }
    }
}

Snapshot snapshotOf(const QString &folder, QStringList *files)
{
    // The folder chain is checked by path first, then opened with O_NOFOLLOW; a failure of either
    // is a manifest error.
    if (TrustedPath::checkFolders(folder, TrustedPath::Owners::rootOrCurrentUser))
        throw manifestError();
    const FileDescriptor root(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!root.isValid())
        throw manifestError();
    Snapshot snapshot;
    QStringList found;
    addFolder(root.get(), QString(), snapshot, found);
    // `files` may be null when only the snapshot is wanted, as in the later unchanged check.
    if (files)
        *files = found;
    return snapshot;
}

// The manifest's "files": one "<digest>  <path>" line per file of the folder.
QMap<QString, QString> listedFiles(const QString &text)
{
    // A line is 64 lowercase hexadecimal digits, exactly two spaces, then a path that does not
    // start with '/'.
    static const QRegularExpression line(QStringLiteral("^([0-9a-f]{64})  ([^/].*)$"));
    QMap<QString, QString> files;
    // Every piece of the split must match, so an empty "files" value or a trailing newline gives
    // an empty line that fails the check.
    for (const QString &entry : text.split(QLatin1Char('\n'))) {
        const auto match = line.match(entry);
        // Paths with a ".." component and paths listed twice are refused, so no line can reach
        // outside the folder or give one file two digests.
        if (!match.hasMatch() || match.captured(2).split(QLatin1Char('/')).contains(QStringLiteral(".."))
            || files.contains(match.captured(2)))
            throw manifestError();
        files.insert(match.captured(2), match.captured(1));
    }
    return files;
}

// The folder where this ggml build looks for backends before its own folder: ggml would
// load a backend of the system's from there instead of the runtime's own.
void refuseSystemBackends(const QString &folder)
{
    // An empty value, which includes a manifest without "ggmlSystemBackends" because QMap::value
    // then answers an empty QString, means there is no folder to check.
    if (folder.isEmpty())
        return;
    // QDir::System also lists broken links and special files, so a dangling libggml-*.so entry
    // still blocks the run.
    const QStringList backends = QDir(folder).entryList({QStringLiteral("libggml-*.so")}, QDir::Files | QDir::System);
    if (!backends.isEmpty())
        throw runtimeError(QStringLiteral("The local runtime cannot run while the system has ggml backends in %1, "
                                          "which it would load instead of its own. Remove them (package libggml0) "
                                          "and try again.")
                               .arg(folder));
}

} // namespace

QString descriptorSHA256(int fd, const QString &path, const CancellationToken &token)
{
    // Hashing runs on pool threads that may live as long as the process: OpenSSL's
    // state for the thread is released when the hash is done, not at the thread's end.
    const struct ThreadState {
        // Locals are destroyed in reverse order, so this runs after the digest context below has
        // been freed.
        ~ThreadState() { OPENSSL_thread_stop(); }
    } threadState;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        throw PlatformError(QStringLiteral("Cannot compute SHA-256"));
    const auto buffer = std::make_unique<char[]>(chunkSize);
    for (;;) {
        // The hash starts at the descriptor's current offset and advances it;
        // verifyPackagedRuntime and fileSHA256 pass descriptors they have just opened.
        const ssize_t count = ::read(fd, buffer.get(), chunkSize);
        if (count < 0) {
            // An interrupted read is retried rather than treated as an error.
            if (errno == EINTR)
                continue;
            throw PlatformError::fromErrno(QStringLiteral("Cannot read %1").arg(path));
        }
        if (count == 0)
            break;
        // Cancellation is checked once per non-empty chunk, before that chunk is hashed, so a
        // cancelled hash stops within one more 1 MiB read.
        token.throwIfCancelled();
        EVP_DigestUpdate(context.get(), buffer.get(), size_t(count));
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context.get(), digest, &length);
    // SHA-256 gives 32 bytes, which toHex turns into the 64 lowercase digits that the manifest and
    // the profiles use.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex());
}

QString fileSHA256(const QString &path, const CancellationToken &token)
{
    const FileDescriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        throw PlatformError::fromErrno(QStringLiteral("Cannot open %1").arg(path));
    return descriptorSHA256(file.get(), path, token);
}

void verifyModelFile(const QString &model, const NativeRuntimeProfile &profile, const CancellationToken &token)
{
    struct stat status {};
    // lstat does not follow links, so a symbolic link to a model fails as not a regular file.
    if (::lstat(QFile::encodeName(model).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        throw modelError();
    // The size is compared before hashing, so a file of the wrong size is refused without being
    // read.
    if (qint64(status.st_size) != profile.bytes)
        throw modelError();
    if (fileSHA256(model, token) != profile.sha)
        throw modelError();
}

QByteArray unsignedManifest(const QByteArray &signedManifest, const PackagedRuntimeExpectations &expectations,
                            const CancellationToken &token)
{
    const PrivateTemporaryFolder folder;
    const QString copy = folder.filePath(manifestName);
    // The signed bytes go to a private copy because the tool strips the signature from the file it
    // is given, in place.
    writeWhole(copy, signedManifest);
    // The signature is verified before it is removed. When verification fails, signatureError ends
    // the call and the copy is deleted along with its folder.
    runCodesign(expectations.codesignTool,
                {QStringLiteral("--verify"), QStringLiteral("--strict"), QStringLiteral("--public-key"),
                 expectations.signingPublicKey, copy},
                token);
    runCodesign(expectations.codesignTool, {QStringLiteral("--remove-signature"), copy}, token);
    const QByteArray content = readWhole(copy);
    // What was checked is what is read: the signed bytes begin with the content.
    if (!signedManifest.startsWith(content))
        throw signatureError();
    return content;
}

VerifiedRuntime verifyPackagedRuntime(const QString &model, const NativeRuntimeProfile &profile,
                                      const QString &resources, const PackagedRuntimeExpectations &expectations,
                                      const CancellationToken &token)
{
    // The model is checked first, so a missing or altered model raises modelError before the
    // runtime folder is looked at.
    verifyModelFile(model, profile, token);

    // realpath resolves every link in the path, so the snapshot and every later open use the
    // folder's real location; a missing folder fails here.
    const std::unique_ptr<char, decltype(&std::free)> resolved(
        ::realpath(QFile::encodeName(resources).constData(), nullptr), &std::free);
    if (!resolved)
        throw manifestError();
    const QString folder = QFile::decodeName(resolved.get());
    const QDir root(folder);

    // The folder as it is now: every entry trusted, nothing but files and folders.
    QStringList found;
    const Snapshot snapshot = snapshotOf(folder, &found);
    // The manifest must be one of the entries just snapshotted. It is then opened with O_NOFOLLOW
    // and read through that descriptor.
    if (!snapshot.contains(manifestName))
        throw manifestError();

    const FileDescriptor manifestFile(
        ::open(QFile::encodeName(root.filePath(manifestName)).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!manifestFile.isValid())
        throw PlatformError::fromErrno(QStringLiteral("Cannot open %1").arg(root.filePath(manifestName)));
    QFile manifestReader;
    // DontCloseHandle leaves the descriptor to manifestFile, which closes it when it goes out of
    // scope.
    if (!manifestReader.open(manifestFile.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw PlatformError(QStringLiteral("Cannot read %1").arg(root.filePath(manifestName)));
    const QByteArray signedManifest = manifestReader.readAll();
    QMap<QString, QString> members = JsonDecoding::stringMap(unsignedManifest(signedManifest, expectations, token));

    // Each pinned member must be present with exactly this text; GGML_METAL must be "OFF" whatever
    // the build is.
    const std::pair<const char *, QString> pinned[] = {
        {"sourceRevision", expectations.sourceRevision},
        {"sourceArchiveSHA256", expectations.sourceArchiveSHA256},
        {"GGML_METAL", QStringLiteral("OFF")},
        {"minimumSystemVersion", expectations.minimumSystemVersion},
    };
    for (const auto &[member, expected] : pinned) {
        const auto found = members.constFind(QLatin1String(member));
        if (found == members.cend() || *found != expected)
            throw manifestError();
    }
    // The list of packages is what the pinned digest covers.
    const QByteArray packages = members.value(QStringLiteral("debianPackages")).toUtf8();
    // The manifest's sourceArchiveSHA256 already had to equal the expected value, so this also
    // ties the debianPackages text to that digest byte for byte.
    if (QString::fromLatin1(QCryptographicHash::hash(packages, QCryptographicHash::Sha256).toHex())
        != expectations.sourceArchiveSHA256)
        throw manifestError();

    // Every file of the folder is listed, with its digest, and nothing else is there.
    const QMap<QString, QString> listed = listedFiles(members.value(QStringLiteral("files")));
    // The manifest lists every file except itself, and only regular files are in `found`. QMap
    // keys come sorted, so after sorting the two lists are equal only when they name the same
    // files.
    found.removeOne(manifestName);
    found.sort();
    if (found != listed.keys())
        throw manifestError();

    // shared_ptr keeps the descriptors of the hashed server and loader open after the loop, so the
    // launch runs those very files.
    std::shared_ptr<FileDescriptor> executable;
    std::shared_ptr<FileDescriptor> loader;
    QString executableDigest;
    for (auto it = listed.begin(); it != listed.end(); ++it) {
        const QString path = root.filePath(it.key());
        auto file = std::make_shared<FileDescriptor>(
            ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        // fstat on the opened descriptor must give the identity recorded in the snapshot, so the
        // bytes hashed belong to the entry whose owner and type were checked.
        if (!file->isValid() || ::fstat(file->get(), &status) != 0
            || FileIdentity::of(status) != snapshot.value(it.key()))
            throw manifestError();
        const QString digest = descriptorSHA256(file->get(), path, token);
        if (digest != it.value())
            throw manifestError();
        if (it.key() == executableName) {
            executable = file;
            executableDigest = digest;
        } else if (it.key() == loaderName) {
            loader = file;
        }
    }
    // Both the server and the loader must be among the listed files, and the manifest's
    // executableSHA256 must equal the digest just computed for the server.
    if (!executable || !loader || members.value(QStringLiteral("executableSHA256")) != executableDigest)
        throw manifestError();
    refuseSystemBackends(members.value(QStringLiteral("ggmlSystemBackends")));

    // insert replaces any binarySHA256 the manifest itself carried.
    members.insert(QStringLiteral("binarySHA256"), executableDigest);
    ServerLaunch launch;
    launch.program = loader;
    launch.programPath = root.filePath(loaderName);
    launch.inherited = executable;
    // The glibc loader's --library-path and --argv0 options make it take libraries only from the
    // verified lib/ and give the server llama-server as its argv[0].
    launch.leadingArguments = {QStringLiteral("--library-path"), root.filePath(librariesName), QStringLiteral("--argv0"),
                               executableName, QStringLiteral("@INHERITED@")};
    // ggml looks for its CPU backends beside the executable it sees (the loader) and in
    // the working folder: both are the verified lib/.
    launch.workingDirectory = root.filePath(librariesName);
    // Captures copies of the path and the snapshot. Each call retakes the snapshot and throws
    // manifestError on any difference in entries or identities, without hashing anything again.
    launch.checkUnchanged = [folder, snapshot] {
        if (snapshotOf(folder, nullptr) != snapshot)
            throw manifestError();
    };
    return {members, launch};
}

} // namespace PackagedRuntimeVerification

} // namespace tolvi
