#pragma once

#include "core/Cancellation.h"
#include "crashreporting/CrashReportSubscription.h"
#include "crashreporting/CrashReporterState.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace tolvi {

class CrashDiagnosticsSource;
class SettingsStore;

// Where the reporter keeps and sends its reports, and its clock.
struct CrashReporterConfiguration {
    QString storageFile; // empty: defaultStorageFile()
    // Where reports are posted; nothing is sent to one that is no isUploadEndpoint
    // (an empty one, for a build without a crash-report service).
    QUrl endpoint;
    // The certificate authorities trusted for the endpoint: the system's by default.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };
    std::chrono::milliseconds retryDelay = std::chrono::seconds(300);
};

// Sends anonymous crash reports, and only with the user's consent. A consent period
// begins when the user turns reporting on and ends when they turn it off: crashes from
// before it are never sent, and turning reporting off stops everything at once and
// deletes what was pending. Reports wait in a small private file (at most 10, kept 7
// days) and go to the endpoint one at a time over HTTPS, with a pause after every
// failed attempt. Every consent change starts a new generation: deliveries, ingestion
// and uploads begun under an older one are ignored. A consent that cannot be stored
// counts as none: reporting stays off when the settings cannot be written, so that a
// withdrawal that could not be stored never turns into consent at the next start.
// Main thread only.
class CrashReporter final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool cleanupFailed READ cleanupFailed NOTIFY cleanupFailedChanged)
public:
    // Makes the diagnostics subscription for a consent state, or none.
    using SubscriptionFactory = std::function<std::shared_ptr<CrashReportSubscription>(
        bool enabled, qint64 generation, std::optional<QDateTime> since)>;

    static constexpr qint64 maximumFileBytes = 256 * 1024;
    static constexpr std::chrono::seconds retention = std::chrono::days(7);
    static constexpr qsizetype maximumReportsPerDelivery = 10;

    CrashReporter(SettingsStore &settings, CrashDiagnosticsSource &diagnostics, CrashReporterConfiguration configuration = {},
                  QObject *parent = nullptr);
    ~CrashReporter() override;

    // <data folder>/crash-reports.json
    static QString defaultStorageFile();
    // An https address with a host, without user, password, query or fragment, on port 443.
    static bool isUploadEndpoint(const QUrl &endpoint);
    // The consent the settings hold: given, and in a settings file that can be written.
    static bool storedConsent(const SettingsStore &settings);

    // Subscribes to the crash diagnostics for the current consent state.
    void start();
    // Turning reporting on fails, leaving it off, when the consent cannot be stored.
    void setEnabled(bool enabled);

    bool isEnabled() const { return isEnabled_; }
    bool cleanupFailed() const { return cleanupFailed_; }
    std::optional<QDateTime> consentSince() const { return consentSince_; }
    const CrashReporterState &state() const { return state_; }
    bool isUploading() const { return upload_.has_value(); }

Q_SIGNALS:
    void isEnabledChanged();
    void cleanupFailedChanged();
    // The pending reports or the sent records changed.
    void stateChanged();

private:
    void ingest(const QList<CrashReport> &reports, const QDateTime &payloadDate, qint64 generation);
    void prune();
    void persist();
    void load();
    void clearPendingReports();
    void scheduleUpload();
    void setCleanupFailed(bool value);
    void refreshSubscription();
    // Whether an upload loop started under `generation` must stop.
    bool mustStop(qint64 generation, const CancellationToken &token) const;
    void removePending(const QString &fingerprint);
    static QCoro::Task<void> uploadLoop(QPointer<CrashReporter> self, qint64 generation, CancellationToken token);

    SettingsStore &settings_;
    CrashDiagnosticsSource &diagnostics_;
    CrashReporterConfiguration configuration_;
    bool isEnabled_ = false;
    bool cleanupFailed_ = false;
    qint64 generation_ = 0;
    std::optional<QDateTime> consentSince_;
    CrashReporterState state_;
    std::optional<CancellationSource> upload_;
    std::shared_ptr<CrashReportSubscription> subscription_;
    SubscriptionFactory onConsentChange_;
};

} // namespace tolvi
