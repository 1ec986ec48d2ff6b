#pragma once

#include "core/Cancellation.h"
#include "runtime/FileIdentity.h"
#include "runtime/NativeRuntimePaths.h"
#include "runtime/NativeRuntimeProfile.h"
#include "runtime/PackagedRuntimeVerification.h"
#include "runtime/ServerLaunch.h"

#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QProcess>

#include <QCoro/QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

class QJsonObject;

namespace tolvi {

// How long the supervisor waits for the server to become ready and to stop.
struct RuntimeDeadlines {
    std::chrono::milliseconds startup{std::chrono::seconds(120)};
    std::chrono::milliseconds stop{std::chrono::seconds(10)};
};

// Owns the local inference server process: verifies the packaged runtime, launches the
// server under an inter-process lock with a fresh key, waits until it serves the
// expected model, records what runs, switches profiles with a roll-back, and stops it.
// An installation without a packaged runtime folder runs the distribution's
// llama-server instead, once only root can change it and it knows every flag passed to
// it; only the profiles whose model lives in the data folder can run then.
// Lives on the main thread; callers must not overlap `start` and `stop`.
class NativeModelRuntime final : public QObject {
    Q_OBJECT
public:
    NativeModelRuntime(QString resources, QString dataDirectory, quint16 port = NativeRuntimePaths::port,
                       PackagedRuntimeExpectations expectations = PackagedRuntimeExpectations::fromBuild(),
                       RuntimeDeadlines deadlines = {},
                       QString distributionServer = NativeRuntimePaths::distributionServer(), QObject *parent = nullptr);
    // Terminates a running server and waits for it up to the stop deadline.
    ~NativeModelRuntime() override;

    QString modelsDirectory() const;
    QString runtimeDirectory() const;
    QString modelURL(const NativeRuntimeProfile &profile) const;
    // Whether the installation ships a packaged runtime; otherwise the distribution's
    // server runs, and the light profile, whose model comes with the package, cannot.
    bool hasPackagedRuntime() const;
    const QString &distributionServer() const { return distributionServer_; }

    // Verifies, then (re)launches unless the profile already runs and answers, and
    // waits until the server is ready. A failed switch restarts the previous profile.
    // While the running profile's files are unchanged since the verification made for
    // it, a start of that profile reuses that verification instead of repeating it.
    QCoro::Task<void> start(NativeRuntimeProfile profile, CancellationToken token);
    // Terminates the server (not cancellable), kills it when it is still there at the
    // stop deadline, and releases the lock.
    QCoro::Task<void> stop();
    // Whether the server answers health "ok" and lists the profile's alias.
    QCoro::Task<bool> isReady(NativeRuntimeProfile profile, CancellationToken token);

    bool isRunning() const;
    std::optional<QString> runningAlias() const;
    std::optional<qint64> processId() const;
    bool holdsLock() const { return lockDescriptor_ >= 0; }
    const QString &key() const { return key_; }
    // The port of the last launch: the preferred one, or a free one when something else
    // held it (another user's server).
    quint16 serverPort() const { return serverPort_; }

private:
    // What a verification proved good: the server's launch, which knows whether its
    // files changed since, and the model as it was when it was read.
    struct Verified {
        NativeRuntimeProfile profile;
        ServerLaunch launch;
        FileIdentity model;
    };

    bool runsVerified(const NativeRuntimeProfile &profile) const;
    QCoro::Task<VerifiedRuntime> verify(NativeRuntimeProfile profile, CancellationToken token) const;
    QCoro::Task<void> launch(NativeRuntimeProfile profile, VerifiedRuntime verification, CancellationToken token);
    QCoro::Task<void> launchWithLock(NativeRuntimeProfile profile, VerifiedRuntime verification,
                                     CancellationToken token);
    QCoro::Task<std::optional<QJsonObject>> probe(QString path, CancellationToken token);
    void takeLock();
    void releaseLock();
    quint16 choosePort() const;
    void terminateOnQuit();

    QString resources_;
    QString dataDirectory_;
    quint16 port_; // preferred
    quint16 serverPort_;
    PackagedRuntimeExpectations expectations_;
    RuntimeDeadlines deadlines_;
    QString distributionServer_;
    std::unique_ptr<QProcess> process_;
    std::optional<NativeRuntimeProfile> activeProfile_;
    std::optional<Verified> verified_; // of the running server's profile
    QString key_;
    int lockDescriptor_ = -1;
    QNetworkAccessManager session_;
};

} // namespace tolvi
