/*
 * Starts, watches and stops a local model server as a child process. A start first verifies a
 * runtime off the main thread: either the packaged runtime or the distribution's server. Then,
 * holding an exclusive file lock in the runtime folder, it writes a fresh key file and an empty
 * log, executes the verified descriptor on a chosen loopback port, and polls the server's health
 * and model list until the requested alias appears. After that the state and choice files are
 * written. The verified profile, its launch and the model's identity are kept so that a later
 * start of the same profile can skip verification. A failed switch tries to restart the previous
 * profile.
 */
#include "runtime/NativeModelRuntime.h"

#include "core/EngineIdentifiers.h"
#include "core/Error.h"
#include "core/PrivateFile.h"
#include "core/FileDescriptor.h"
#include "core/LoopbackListener.h"
#include "core/NetworkReply.h"
#include "core/ProcessStart.h"
#include "core/Worker.h"
#include "runtime/DistributionServerVerification.h"
#include "runtime/RuntimeError.h"
#include "runtime/RuntimeStateFiles.h"
#include "runtime/ServerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvi {

using namespace std::chrono_literals;

namespace {

// While starting, readiness is probed at this interval until the startup deadline passes.
constexpr auto readinessPollInterval = 200ms;
// A stopping server is polled at this shorter interval.
constexpr auto stopPollInterval = 50ms;
// How long a server killed after the stop deadline may take to go.
constexpr auto killDeadline = 5s;
// Each probe request is allowed a minute of transfer time.
constexpr int probeTimeoutMs = 60'000;
// 4 << 20 is 4 MiB. A larger answer is aborted and read as no answer.
constexpr qint64 maximumProbeAnswerBytes = 4 << 20;
// A process still not started after this long fails the start with its error string.
constexpr auto processStartTimeout = 30s;

// The verification blocks while it hashes files. The lambda copies every argument and captures no
// `this`, so the work running off the main thread uses only its own copies.
QCoro::Task<VerifiedRuntime> verifyOffMainThread(QString model, NativeRuntimeProfile profile, QString resources,
                                                 PackagedRuntimeExpectations expectations, CancellationToken token)
{
    return runOffMainThread(
        [=] { return PackagedRuntimeVerification::verifyPackagedRuntime(model, profile, resources, expectations, token); });
}

QCoro::Task<VerifiedRuntime> verifyDistributionOffMainThread(QString model, NativeRuntimeProfile profile,
                                                                    QString server, QStringList flags,
                                                                    QProcessEnvironment environment,
                                                                    CancellationToken token)
{
    return runOffMainThread([=] {
        return DistributionServerVerification::verifyDistributionServer(model, profile, server, flags, environment,
                                                                        token);
    });
}

// The server's whole environment.
QProcessEnvironment serverEnvironment()
{
    // The environment starts empty, so nothing of the user's environment reaches the server or its
    // `--help` run. Only a fixed PATH and HOME are set.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), QDir::homePath());
    return environment;
}

// The 22 arguments of the server.
QStringList serverArguments(const QString &model, const QString &alias, quint16 port, const QString &keyFile)
{
    // The CORS origin is the server's own loopback address and port. The API key reaches the
    // server through a file named in the arguments and never appears among them.
    const QString portText = QString::number(port);
    return {QStringLiteral("-m"), model, QStringLiteral("--alias"), alias, QStringLiteral("--host"),
            QStringLiteral("127.0.0.1"), QStringLiteral("--port"), portText, QStringLiteral("-ngl"), QStringLiteral("0"),
            QStringLiteral("-c"), QStringLiteral("8192"), QStringLiteral("-np"), QStringLiteral("1"),
            QStringLiteral("--jinja"), QStringLiteral("--no-ui"), QStringLiteral("--offline"),
            QStringLiteral("--cors-origins"), QStringLiteral("http://127.0.0.1:") + portText,
            QStringLiteral("--no-cors-credentials"), QStringLiteral("--api-key-file"), keyFile};
}

// The flags among the server's arguments, which a distribution's server must know (the
// values given here do not matter).
QStringList serverFlags()
{
    // Example: of the 22 arguments, the 13 beginning with '-' are kept, from `-m` to
    // `--api-key-file`. The dummy values "/model.gguf", the empty alias, "0" and "/key" all fall
    // out because none of them starts with '-'.
    QStringList flags = serverArguments(QStringLiteral("/model.gguf"), QString(), 0, QStringLiteral("/key"));
    flags.removeIf([](const QString &argument) { return !argument.startsWith(QLatin1Char('-')); });
    return flags;
}

// Replaces the server's log by an empty file only the owner can read, and answers its
// write descriptor.
int createEmptyLog(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // The old file is unlinked, then the new one is created with O_EXCL and O_NOFOLLOW, so neither
    // a leftover file nor a link placed at the path is written through. A failed unlink is
    // tolerated only when the error is ENOENT, as on a first run.
    if (::unlink(name.constData()) != 0 && errno != ENOENT)
        throw PlatformError::fromErrno(QStringLiteral("Cannot replace %1").arg(path));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw PlatformError::fromErrno(QStringLiteral("Cannot create %1").arg(path));
    // The mode passed to open is narrowed by the umask, so fchmod sets exactly 0600. The error is
    // built before close so that errno still describes the failed fchmod.
    if (::fchmod(fd, 0600) != 0) {
        const PlatformError error = PlatformError::fromErrno(QStringLiteral("Cannot set the permissions of %1").arg(path));
        ::close(fd);
        throw error;
    }
    return fd;
}

} // namespace

// serverPort_ starts as the preferred port, and choosePort replaces it at each launch.
NativeModelRuntime::NativeModelRuntime(QString resources, QString dataDirectory, quint16 port,
                                       PackagedRuntimeExpectations expectations, RuntimeDeadlines deadlines,
                                       QString distributionServer, QObject *parent)
    : QObject(parent)
    , resources_(std::move(resources))
    , dataDirectory_(std::move(dataDirectory))
    , port_(port)
    , serverPort_(port)
    , expectations_(std::move(expectations))
    , deadlines_(deadlines)
    , distributionServer_(std::move(distributionServer))
{
    // The loopback probe never goes through a proxy and keeps nothing between runs.
    session_.setProxy(QNetworkProxy::NoProxy);
    session_.setCookieJar(nullptr);
    // On quit the process is only signalled to terminate. The destructor does the waiting.
    if (auto *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &NativeModelRuntime::terminateOnQuit);
}

NativeModelRuntime::~NativeModelRuntime()
{
    // A destructor cannot co_await, so this blocks. It sends terminate and waits up to the stop
    // deadline. If the process is still running, it kills it and waits again with QProcess's
    // default timeout, then releases the lock.
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(int(deadlines_.stop.count())))
            process_->kill();
        process_->waitForFinished();
    }
    releaseLock();
}

QString NativeModelRuntime::modelsDirectory() const
{
    return QDir(dataDirectory_).filePath(QStringLiteral("models"));
}

QString NativeModelRuntime::runtimeDirectory() const
{
    return QDir(dataDirectory_).filePath(QStringLiteral("runtime"));
}

QString NativeModelRuntime::modelURL(const NativeRuntimeProfile &profile) const
{
    // The light model lies inside the resources folder. Every other profile is looked up in the
    // data folder's models directory.
    if (profile.alias == ModelAlias::light)
        return QDir(resources_).filePath(QStringLiteral("models/") + profile.filename);
    return QDir(modelsDirectory()).filePath(profile.filename);
}

bool NativeModelRuntime::hasPackagedRuntime() const
{
    // A packaged runtime is assumed whenever the resources path is a folder. Its contents are
    // examined only during verification.
    return QFileInfo(resources_).isDir();
}

bool NativeModelRuntime::isRunning() const
{
    return process_ && process_->state() == QProcess::Running;
}

std::optional<QString> NativeModelRuntime::runningAlias() const
{
    // An alias is reported only in the Running state, not while the process is starting or
    // stopping.
    if (!isRunning() || !activeProfile_)
        return std::nullopt;
    return activeProfile_->alias;
}

std::optional<qint64> NativeModelRuntime::processId() const
{
    // processId is 0 before the process starts and after it ends, and either case reads as absent.
    if (!process_ || process_->processId() == 0)
        return std::nullopt;
    return process_->processId();
}

QCoro::Task<VerifiedRuntime> NativeModelRuntime::verify(NativeRuntimeProfile profile, CancellationToken token) const
{
    const QString model = modelURL(profile);
    // A packaged runtime without its models folder comes without the light model.
    const bool lightModelPackaged = hasPackagedRuntime() && QFileInfo(QFileInfo(model).absolutePath()).isDir();
    // Example: with a resources folder but no folder holding the light model's file, the light
    // profile falls through to the error below, while a Q4 profile still verifies the packaged
    // runtime.
    if (hasPackagedRuntime() && (profile.alias != ModelAlias::light || lightModelPackaged))
        return verifyOffMainThread(model, profile, resources_, expectations_, token);
    if (profile.alias == ModelAlias::light)
        throw runtimeError(QStringLiteral("The light model comes only with a packaged local runtime, which this "
                                          "installation does not have. Choose the Q4 model."));
    // Without a packaged runtime, the distribution's server is verified against exactly the flags
    // and environment the launch will use.
    return verifyDistributionOffMainThread(model, profile, distributionServer_, serverFlags(), serverEnvironment(),
                                           token);
}

bool NativeModelRuntime::runsVerified(const NativeRuntimeProfile &profile) const
{
    // Reuse requires that the same alias is running, the verified profile is equal and the model's
    // identity is unchanged. After that, the launch's own check must pass. Any exception from that
    // check, including one from reopening the path, simply means no reuse.
    if (!isRunning() || !activeProfile_ || activeProfile_->alias != profile.alias || !verified_
        || !(verified_->profile == profile) || FileIdentity::of(modelURL(profile)) != verified_->model)
        return false;
    // checkUnchanged throws to report a change, so the try block turns a refusal into false.
    try {
        verified_->launch.checkUnchanged();
        return true;
    } catch (...) {
        return false;
    }
}

QCoro::Task<void> NativeModelRuntime::start(NativeRuntimeProfile profile, CancellationToken token)
{
    // The server already runs exactly what was verified for it.
    if (runsVerified(profile)) {
        // Even a server running exactly what was verified must answer its probes. If it does not,
        // a full verification and restart follow.
        const bool ready = co_await isReady(profile, token);
        if (ready)
            co_return;
    }

    const QString model = modelURL(profile);
    // The identities taken before and after verification bracket the reading of the model.
    // Verification proceeds either way, but only an equal pair is remembered for later reuse.
    const auto before = FileIdentity::of(model);
    const VerifiedRuntime verification = co_await verify(profile, token);
    // Cancellation during verification is noticed here, before anything is stopped.
    token.throwIfCancelled();
    // A model that changed while it was read proves nothing for the next start; the
    // launch checks the server's files itself.
    const auto after = FileIdentity::of(model);
    const std::optional<Verified> verified = before && before == after
        ? std::optional<Verified>(Verified{profile, verification.launch, *before})
        : std::nullopt;

    // The same alias may be running and answering even though it could not be reused above. In
    // that case the fresh verification is adopted without a restart.
    if (isRunning() && activeProfile_ && activeProfile_->alias == profile.alias) {
        const bool ready = co_await isReady(profile, token);
        if (ready) {
            verified_ = verified;
            co_return;
        }
    }

    // The running profile is remembered before stopping, so a failed launch can bring it back.
    const std::optional<NativeRuntimeProfile> previous = isRunning() ? activeProfile_ : std::nullopt;
    co_await stop();

    std::exception_ptr launchError;
    try {
        // The error is captured rather than handled inside the catch because a catch handler
        // cannot contain co_await, and the cleanup below needs it.
        co_await launch(profile, verification, token);
    } catch (...) {
        launchError = std::current_exception();
    }
    if (!launchError) {
        verified_ = verified;
        co_return;
    }

    try {
        // An error from this cleanup stop is swallowed so that the launch error is the one
        // reported.
        co_await stop();
    } catch (...) {
    }
    // There is no rollback when nothing ran before, when the token is cancelled or when the launch
    // error is itself a cancellation. In those cases the launch error goes out unchanged.
    if (!previous || token.isCancelled() || isCancellation(launchError))
        std::rethrow_exception(launchError);

    std::exception_ptr rollbackError;
    try {
        // The rollback is a full start of the previous profile, including its verification.
        // Nothing runs at this point, so inside that call the previous profile is empty and a
        // failure there rethrows instead of recursing.
        co_await start(*previous, token);
    } catch (...) {
        rollbackError = std::current_exception();
    }
    // A successful rollback still reports the failed switch. Only when both steps fail are the two
    // messages joined.
    if (!rollbackError)
        std::rethrow_exception(launchError);
    throw runtimeError(QStringLiteral("Model switch failed: ") + describe(launchError)
                       + QStringLiteral(". Previous model could not restart: ") + describe(rollbackError));
}

QCoro::Task<void> NativeModelRuntime::launch(NativeRuntimeProfile profile, VerifiedRuntime verification,
                                             CancellationToken token)
{
    const QString runtime = runtimeDirectory();
    // The folder is set to 0700 on every launch, since mkpath does not change the mode of a folder
    // that already exists.
    if (!QDir().mkpath(runtime))
        throw PlatformError(QStringLiteral("Cannot create %1").arg(runtime));
    if (::chmod(QFile::encodeName(runtime).constData(), 0700) != 0)
        throw PlatformError::fromErrno(QStringLiteral("Cannot set the permissions of %1").arg(runtime));
    // The lock file lives in the runtime folder, so the folder must exist first. takeLock throws
    // when another process holds the lock.
    takeLock();

    // From here on a failure stops whatever was started and releases the lock.
    std::exception_ptr failure;
    try {
        co_await launchWithLock(profile, verification, token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // stop() ends any half-started process and also releases the lock taken above.
    try {
        co_await stop();
    } catch (...) {
    }
    std::rethrow_exception(failure);
}

QCoro::Task<void> NativeModelRuntime::launchWithLock(NativeRuntimeProfile profile, VerifiedRuntime verification,
                                                     CancellationToken token)
{
    const QDir runtime(runtimeDirectory());
    // Each launch gets a new port and a new key. The key file must exist before the start, because
    // the server is pointed at it with `--api-key-file`.
    serverPort_ = choosePort();
    key_ = RuntimeStateFiles::generateKey();
    const QString keyFile = runtime.filePath(RuntimeStateFiles::keyFile);
    writePrivateFile(keyFile, key_.toUtf8());
    // The log descriptor is closed when this coroutine frame ends.
    const FileDescriptor log(createEmptyLog(runtime.filePath(RuntimeStateFiles::logFile)));

    const ServerLaunch &server = verification.launch;
    auto process = std::make_unique<QProcess>();
    // All three standard streams of the QProcess go to the null device. The log descriptor is
    // passed to executeDescriptor separately.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // The distribution's server works in the runtime's own folder, where nothing but
    // Tolvi's files lie (ggml looks for backends in the working folder).
    process->setWorkingDirectory(server.workingDirectory.isEmpty() ? runtime.path() : server.workingDirectory);
    // The program is the verified descriptor, not a path lookup, and it gets the same minimal
    // environment that verification used.
    ServerProcess::executeDescriptor(*process, server.program->get(), server.programPath,
                                     server.arguments(serverArguments(modelURL(profile), profile.alias, serverPort_, keyFile)),
                                     serverEnvironment(),
                                     {server.inherited ? server.inherited->get() : -1, log.get(), true});

    // What runs is what was verified: nothing of it changed since.
    server.checkUnchanged();
    // Cancellation is checked after the last file check and just before the start, so a cancelled
    // launch starts nothing.
    token.throwIfCancelled();
    process->start();
    // Until this point the local unique_ptr owns the process, so a throw destroys it. process_ is
    // set only after a successful start.
    if (!co_await waitUntilStarted(process.get(), processStartTimeout))
        throw PlatformError(QStringLiteral("Cannot start the local model: %1").arg(process->errorString()));
    process_ = std::move(process);
    // activeProfile_ is set before readiness is known, so a failure in the loop below leaves
    // process_ for the stop() in launch to end.
    activeProfile_ = profile;

    // Example: with a 120-second startup deadline and 200 ms between polls, readiness is tried at
    // most about 600 times, and fewer when probes are slow.
    const auto deadline = std::chrono::steady_clock::now() + deadlines_.startup;
    for (;;) {
        token.throwIfCancelled();
        // A server that exits early is reported at once rather than after the deadline runs out.
        if (!isRunning())
            throw runtimeError(
                QStringLiteral("Local model exited during startup. See hymt-server.log in Tolvi's data folder."));
        if (co_await isReady(profile, token))
            break;
        if (std::chrono::steady_clock::now() >= deadline)
            throw runtimeError(QStringLiteral("Local model did not become ready within 120 seconds."));
        co_await sleepFor(readinessPollInterval, token);
    }

    // The state and choice files are written only after the server answers. The backend recorded
    // is the packaged one, or a fixed label for the distribution's server.
    writePrivateFile(
        runtime.filePath(RuntimeStateFiles::stateFile),
        RuntimeStateFiles::compactJson(RuntimeStateFiles::runtimeState(
            verification.state, profile, serverPort_,
            hasPackagedRuntime() ? expectations_.backend : QStringLiteral("llama-server of the distribution"))));
    writePrivateFile(
        runtime.filePath(RuntimeStateFiles::choiceFile),
        RuntimeStateFiles::compactJson({{QStringLiteral("profile"), profile.choiceValue()}}));
}

QCoro::Task<void> NativeModelRuntime::stop()
{
    if (process_) {
        // terminate is sent only to a live process, but the polling and cleanup below also run for
        // one that has already ended.
        if (process_->state() != QProcess::NotRunning)
            process_->terminate();
        // A server that outlives the stop deadline is killed: reporting a failure while it
        // keeps running would leave its memory and port taken with nothing to end it.
        auto deadline = std::chrono::steady_clock::now() + deadlines_.stop;
        bool killed = false;
        // Example: with a 10-second stop deadline, a process that ignores terminate is killed at
        // about 10 s. It is then given 5 s more, and only one still alive at about 15 s makes stop
        // throw.
        while (process_->state() != QProcess::NotRunning) {
            if (std::chrono::steady_clock::now() >= deadline) {
                if (killed)
                    throw runtimeError(QStringLiteral("Local model did not stop. Quit Tolvi and try again."));
                process_->kill();
                killed = true;
                deadline = std::chrono::steady_clock::now() + killDeadline;
            }
            // The sleep takes an empty token so a stop cannot be cancelled halfway through.
            co_await sleepFor(stopPollInterval, {});
        }
        // The verified state is dropped together with the process, so the next start verifies
        // again.
        process_.reset();
        activeProfile_.reset();
        verified_.reset();
    }
    // The lock is released even when no process exists, which covers a launch that failed before
    // starting one.
    releaseLock();
}

QCoro::Task<bool> NativeModelRuntime::isReady(NativeRuntimeProfile profile, CancellationToken token)
{
    // Ready means the health status is "ok" and the alias is among the ids listed by v1/models.
    // Any missing or malformed part simply reads as not ready.
    if (!isRunning())
        co_return false;
    const auto health = co_await probe(QStringLiteral("health"), token);
    if (!health || health->value(QStringLiteral("status")) != QJsonValue(QStringLiteral("ok")))
        co_return false;
    const auto models = co_await probe(QStringLiteral("v1/models"), token);
    if (!models)
        co_return false;
    for (const QJsonValue &entry : models->value(QStringLiteral("data")).toArray()) {
        const QJsonValue id = entry.toObject().value(QStringLiteral("id"));
        if (id.isString() && id.toString() == profile.alias)
            co_return true;
    }
    co_return false;
}

QCoro::Task<std::optional<QJsonObject>> NativeModelRuntime::probe(QString path, CancellationToken token)
{
    // The key goes to this user's own server only.
    if (LoopbackListener::ownerOf(serverPort_) != LoopbackListener::Owner::currentUser)
        co_return std::nullopt;
    // The port comes from the most recent choosePort. The same port later checked for ownership is
    // the one the key is sent to.
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/%2").arg(serverPort_).arg(path)));
    request.setTransferTimeout(probeTimeoutMs);
    request.setRawHeader("Authorization", "Bearer " + key_.toUtf8());
    const NetworkReplyPtr reply(session_.get(request));
    // An answer too large to be the server's counts as no answer.
    const auto tooLarge = abortWhenLargerThan(reply.get(), maximumProbeAnswerBytes);
    co_await waitForReply(reply.get(), token);
    // An answer aborted for size, a network error and any status other than 200 all give no
    // answer. So does a body that is not a JSON object.
    if (*tooLarge || reply->error() != QNetworkReply::NoError
        || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        co_return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    if (!document.isObject())
        co_return std::nullopt;
    co_return document.object();
}

void NativeModelRuntime::takeLock()
{
    const QString path = QDir(runtimeDirectory()).filePath(RuntimeStateFiles::lockFile);
    // The lock file is kept between runs. O_NOFOLLOW refuses a link at its path, and LOCK_NB makes
    // a second instance fail at once instead of waiting.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw runtimeError(QStringLiteral("Cannot open the local runtime lock."));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        throw runtimeError(QStringLiteral("Another Tolvi instance is using the local model. Quit it and retry."));
    }
    // The descriptor stays open for as long as the lock is held. releaseLock closes it and does
    // nothing when the descriptor is -1.
    lockDescriptor_ = fd;
}

void NativeModelRuntime::releaseLock()
{
    if (lockDescriptor_ < 0)
        return;
    ::flock(lockDescriptor_, LOCK_UN);
    ::close(lockDescriptor_);
    lockDescriptor_ = -1;
}

quint16 NativeModelRuntime::choosePort() const
{
    // The preferred port, unless something (another user's server, say) holds it; then
    // any free one, which the state file records for the engines.
    for (const quint16 candidate : {port_, quint16(0)}) {
        // Each candidate is bound and then released again. Port 0 asks the system for any free
        // port, and getsockname reads back which port was given.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            throw runtimeError(QStringLiteral("Cannot check the local model port."));
        // SO_REUSEADDR lets a port still in TIME_WAIT from an earlier server count as free.
        const int reuse = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(candidate);
        address.sin_addr.s_addr = inet_addr("127.0.0.1");
        socklen_t length = sizeof address;
        const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
        ::close(fd);
        // Example: if the preferred port is held by another listener, the first bind fails, and
        // the second, with port 0, answers the port the system assigned.
        if (bound)
            return ntohs(address.sin_port);
    }
    throw runtimeError(QStringLiteral("The local model port is in use. Stop the other local model service and retry."));
}

void NativeModelRuntime::terminateOnQuit()
{
    // Nothing is awaited here because the application is about to quit.
    if (isRunning())
        process_->terminate();
}

} // namespace tolvi
