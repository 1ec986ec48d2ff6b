#pragma once

#include "core/Cancellation.h"
#include "localmodel/HyMTTranslationEngine.h"
#include "models/ModelLibrary.h"
#include "models/Q4ModelDownload.h"
#include "runtime/NativeModelRuntime.h"

#include <QElapsedTimer>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace tolvi {

// What the runtime controller is made with; the defaults are the installation's.
struct RuntimeSettingsConfiguration {
    QString resources = NativeRuntimePaths::resources();
    QString dataDirectory = NativeRuntimePaths::dataDirectory();
    quint16 port = NativeRuntimePaths::port;
    PackagedRuntimeExpectations expectations = PackagedRuntimeExpectations::fromBuild();
    RuntimeDeadlines deadlines = {};
    // Runs when `resources` holds no packaged runtime.
    QString distributionServer = NativeRuntimePaths::distributionServer();
    NativeRuntimeProfile light = NativeRuntimeProfile::light();
    NativeRuntimeProfile q4 = NativeRuntimeProfile::q4();
    Q4ModelDownload::Source q4Source = Q4ModelDownload::defaultSource();
};

// The one observable object through which the windows see and drive the local model
// runtime: its status and last error, the model files, imports and the Q4 download.
// Main thread only; operations exclude each other through `isBusy`.
class RuntimeSettings final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(qint64 downloadedBytes READ downloadedBytes NOTIFY downloadedBytesChanged)
    Q_PROPERTY(qint64 q4BytesPerSecond READ q4BytesPerSecond NOTIFY downloadedBytesChanged)
    Q_PROPERTY(qint64 q4SecondsLeft READ q4SecondsLeft NOTIFY downloadedBytesChanged)
    Q_PROPERTY(qint64 keptQ4Bytes READ keptQ4Bytes NOTIFY keptQ4BytesChanged)
    Q_PROPERTY(bool isDownloadingQ4 READ isDownloadingQ4 NOTIFY isDownloadingQ4Changed)
    Q_PROPERTY(bool isVerifyingQ4 READ isVerifyingQ4 NOTIFY isVerifyingQ4Changed)
    Q_PROPERTY(QString q4DownloadMessage READ q4DownloadMessage NOTIFY q4DownloadMessageChanged)
public:
    explicit RuntimeSettings(QNetworkAccessManager *network, RuntimeSettingsConfiguration configuration = {},
                             QObject *parent = nullptr);
    ~RuntimeSettings() override;

    const QString &status() const { return status_; }
    bool isBusy() const { return isBusy_; }
    const QString &error() const { return error_; }
    const QList<LocalModelFile> &models() const { return models_; }
    qint64 downloadedBytes() const { return downloadedBytes_; }
    // The transfer's rate over the last seconds, and the time left at that rate; -1
    // until a rate is known.
    qint64 q4BytesPerSecond() const { return q4BytesPerSecond_; }
    qint64 q4SecondsLeft() const { return q4SecondsLeft_; }
    // The bytes an interrupted or paused download kept, which the next one continues.
    qint64 keptQ4Bytes() const { return keptQ4Bytes_; }
    bool isDownloadingQ4() const { return isDownloadingQ4_; }
    bool isVerifyingQ4() const { return isVerifyingQ4_; }
    const QString &q4DownloadMessage() const { return q4DownloadMessage_; }

    bool hasQ4Model() const;
    // Without a packaged runtime only the Q4 model can run (see NativeModelRuntime).
    bool hasPackagedRuntime() const { return native_.hasPackagedRuntime(); }
    // Whether the light model can run: it comes only inside a packaged runtime that has it.
    bool hasLightModel() const;
    const QString &distributionServer() const { return native_.distributionServer(); }
    // Whether a server can run a model here: the packaged runtime, or the distribution's
    // llama-server where only root can change it (its flags are checked when it starts).
    bool hasServer() const;
    // The model a local run for `engine` uses: the Q4 engine's own; for any other engine
    // (rephrasing with the system engine too) the light model where it is packaged, else
    // the Q4 model where it and a server are there; none when no model can run here.
    std::optional<QString> localModelFor(const QString &engine) const;
    bool q4VerificationFailed() const;
    QString modelsFolder() const;
    // Where engines find the server this controller runs.
    LocalServer localServer() const;
    // The alias of the model the runtime last started.
    QString currentModelAlias() const;
    NativeModelRuntime &native() { return native_; }

    // "status", "start", "stop" or "switch"; never fails, the outcome is in status and error.
    QCoro::Task<void> perform(QString action);
    // Runs the runtime with the alias's model, waiting while another operation runs.
    QCoro::Task<void> switchModel(QString alias, CancellationToken token);
    // The same, then runs `operation` with the runtime prepared.
    QCoro::Task<void> switchModel(QString alias, std::function<QCoro::Task<void>()> operation, CancellationToken token);
    void refreshModels();
    QCoro::Task<void> importModels(QStringList files);
    // Starts the download, or continues the kept bytes.
    void startQ4Download();
    // Stops the download and keeps what arrived for a later continuation.
    void cancelQ4Download();
    // Throws the kept bytes away, when no download runs.
    void discardKeptQ4Download();

Q_SIGNALS:
    void statusChanged();
    void isBusyChanged();
    void errorChanged();
    void modelsChanged();
    void downloadedBytesChanged();
    void keptQ4BytesChanged();
    void isDownloadingQ4Changed();
    void isVerifyingQ4Changed();
    void q4DownloadMessageChanged();

private:
    QCoro::Task<void> runNativeCommand(QString action, std::optional<QString> profileName);
    QCoro::Task<void> checkEngine(QString alias, CancellationToken token);
    QCoro::Task<void> runQ4Download(QUuid id, CancellationToken token);
    // Not a coroutine: builds the download's callbacks outside any coroutine frame.
    QCoro::Task<void> downloadQ4(QUuid id, CancellationToken token);
    void onQ4Progress(const QUuid &id, qint64 total);
    void onQ4Verifying(const QUuid &id);

    void setStatus(const QString &value);
    void setBusy(bool value);
    void setError(const QString &value);
    void setModels(const QList<LocalModelFile> &value);
    void setDownloadedBytes(qint64 value);
    void setKeptQ4Bytes(qint64 value);
    void setDownloadingQ4(bool value);
    void setVerifyingQ4(bool value);
    void setQ4DownloadMessage(const QString &value);

    QNetworkAccessManager *network_;
    RuntimeSettingsConfiguration configuration_;
    NativeModelRuntime native_;
    QString status_ = QStringLiteral("尚未检测");
    bool isBusy_ = false;
    QString error_;
    QList<LocalModelFile> models_;
    qint64 downloadedBytes_ = 0;
    qint64 q4BytesPerSecond_ = -1;
    qint64 q4SecondsLeft_ = -1;
    // (milliseconds since the download started, bytes), the last seconds of progress.
    QList<QPair<qint64, qint64>> q4Samples_;
    QElapsedTimer q4Clock_;
    qint64 keptQ4Bytes_ = 0;
    bool isDownloadingQ4_ = false;
    bool isVerifyingQ4_ = false;
    QString q4DownloadMessage_;
    std::optional<QUuid> q4DownloadID_;
    std::optional<CancellationSource> q4Cancellation_;
};

} // namespace tolvi
