/*
 * Runs crash reporting under the user's consent. It keeps the consent flag and start time in
 * SettingsStore, keeps pending reports and the fingerprints of sent ones in a private file, and
 * runs at most one upload loop at a time. start() installs onConsentChange_, and
 * refreshSubscription() calls it to build a subscriber tied to the current generation. That
 * subscriber's deliveries are queued to the application object's thread, where ingest() drops
 * duplicates and calls scheduleUpload(). Each consent change increments generation_, so deliveries
 * and loops from before the change see a mismatch and stop.
 */
#include "crashreporting/CrashReporter.h"

#include "core/DataPaths.h"
#include "core/Error.h"
#include "core/NetworkReply.h"
#include "core/PrivateFile.h"
#include "core/SettingsStore.h"
#include "crashreporting/CrashDiagnosticsSubscriber.h"
#include "platform/crash/CrashDiagnosticsSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QTimer>

namespace tolvi {

using Key = SettingsStore::Key;
using namespace std::chrono_literals;

namespace {

// The upload session's limits: no data for this long ends an attempt, and so does an
// exchange that takes longer as a whole.
constexpr std::chrono::milliseconds idleTimeout = 60s;
// A single-shot timer parented to the reply enforces this by aborting it. An abort before any HTTP
// answer leaves no status code, which outcomeOf treats as retryLater.
constexpr std::chrono::milliseconds exchangeTimeout = 30s;

// delivered records the fingerprint as sent; rejected drops the report without a record;
// retryLater keeps it for another attempt.
enum class UploadOutcome { delivered, rejected, retryLater };

UploadOutcome outcomeOf(const QNetworkReply &reply, const QUrl &endpoint)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No HTTP answer (a network error, a time-out), or an answer from elsewhere.
    if (!status.isValid() || reply.url() != endpoint)
        return UploadOutcome::retryLater;
    const int code = status.toInt();
    if (code == 202)
        return UploadOutcome::delivered;
    // For example, 400 and 413 drop the report, while 429, any 5xx, and even 200 or a 3xx keep it
    // pending, since only 202 counts as delivered.
    if (code >= 400 && code <= 499 && code != 429)
        return UploadOutcome::rejected;
    return UploadOutcome::retryLater;
}

QNetworkRequest uploadRequest(const QUrl &endpoint, const QSslConfiguration &tls)
{
    QNetworkRequest request(endpoint);
    request.setSslConfiguration(tls);
    // The idle limit in milliseconds, 60000; the 30-second limit on the whole exchange is set
    // separately on the reply.
    request.setTransferTimeout(int(idleTimeout.count()));
    // A redirection is an answer like any other: it is never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Caching, cookies and credential reuse are all turned off, so nothing from an earlier
    // exchange is stored with this request or sent with it.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setRawHeader("User-Agent", "Tolvi-Crash-Reporter");
    request.setRawHeader("Accept-Language", "en");
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Cache-Control", "no-store");
    return request;
}

// Hands what the diagnostics source has collected to the subscriber.
QCoro::Task<void> deliverCollected(CrashDiagnosticsSource &source, std::shared_ptr<CrashDiagnosticsSubscriber> subscriber)
{
    try {
        // receive() applies its own cancellation checks, so a collection that finishes after the
        // subscriber was replaced delivers nothing.
        subscriber->receive(co_await source.collect());
    } catch (const Error &) {
        // Diagnostics that cannot be read are no crash to report.
    }
}

QCoro::Task<void> discardCollected(CrashDiagnosticsSource &source)
{
    try {
        co_await source.discard();
    } catch (const Error &) {
        // What cannot be deleted now is discarded at the next start without consent.
    }
}

} // namespace

CrashReporter::CrashReporter(SettingsStore &settings, CrashDiagnosticsSource &diagnostics,
                             CrashReporterConfiguration configuration,
                             QObject *parent)
    : QObject(parent)
    , settings_(settings)
    , diagnostics_(diagnostics)
    , configuration_(std::move(configuration))
{
    // An empty path in the configuration means the file in the application's data directory.
    if (configuration_.storageFile.isEmpty())
        configuration_.storageFile = defaultStorageFile();
    isEnabled_ = storedConsent(settings_);
    consentSince_ = settings_.date(Key::anonymousCrashReportsConsentSince);
    // Consent stored without a start date gets the current time. If that date cannot be written,
    // consent counts as off for this process.
    if (isEnabled_ && !consentSince_) {
        consentSince_ = configuration_.now();
        isEnabled_ = settings_.setDate(Key::anonymousCrashReportsConsentSince, *consentSince_);
    }
    // Order matters: prune() drops entries that are outside retention, before consent, in the
    // future or invalid, before persist() rewrites the file.
    if (isEnabled_) {
        load();
        prune();
        persist();
        scheduleUpload();
    } else {
        // Without consent, any file left from an earlier period is deleted.
        clearPendingReports();
    }
}

CrashReporter::~CrashReporter()
{
    // The loop may end inside cancel(); it must not find its source to clear then.
    if (std::optional<CancellationSource> upload = std::exchange(upload_, std::nullopt))
        upload->cancel();
    // Cancelling stops the subscriber from delivering more. Any deliveries already queued check
    // their QPointer and do nothing once the reporter is gone.
    if (subscription_)
        subscription_->cancel();
}

QString CrashReporter::defaultStorageFile()
{
    return QDir(DataPaths::dataDirectory()).filePath(QStringLiteral("crash-reports.json"));
}

bool CrashReporter::storedConsent(const SettingsStore &settings)
{
    // A read-only store counts as no consent, even when the flag reads true.
    return settings.boolean(Key::anonymousCrashReportsEnabled) && settings.isWritable();
}

bool CrashReporter::isUploadEndpoint(const QUrl &endpoint)
{
    return endpoint.isValid() && endpoint.scheme() == QLatin1String("https") && !endpoint.host().isEmpty()
        && endpoint.userName().isEmpty() && endpoint.password().isEmpty() && !endpoint.hasQuery()
        && !endpoint.hasFragment() && (endpoint.port() == -1 || endpoint.port() == 443);
}

void CrashReporter::start()
{
    // Returns the new subscription, or nullptr. When consent is off, it also asks the source to
    // discard whatever it has already collected.
    onConsentChange_ = [this](bool enabled, qint64 generation,
                              std::optional<QDateTime> since) -> std::shared_ptr<CrashReportSubscription> {
        if (!enabled) {
            // Crashes recorded under an earlier consent are not kept for a later one.
            discardCollected(diagnostics_);
            return nullptr;
        }
        if (!since)
            return nullptr;
        const QPointer<CrashReporter> self(this);
        // The subscriber's callback holds only a QPointer and the generation, so a delivery that
        // arrives after the reporter dies or after consent changes is dropped.
        auto subscriber = std::make_shared<CrashDiagnosticsSubscriber>(
            *since, [self, generation](QList<CrashReport> reports, QDateTime payloadStart) {
                // Deliveries may come from any thread; the reporter takes them on its own.
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [self, generation, reports = std::move(reports), payloadStart] {
                        if (self)
                            self->ingest(reports, payloadStart, generation);
                    },
                    Qt::QueuedConnection);
            });
        // deliverCollected holds its own shared pointer, so the subscriber stays alive until
        // collection finishes, even if it has already been replaced.
        deliverCollected(diagnostics_, subscriber);
        return subscriber;
    };
    refreshSubscription();
}

void CrashReporter::refreshSubscription()
{
    // The old subscription is cancelled before the new one is made, so two subscribers never feed
    // the reporter under the same consent.
    if (subscription_)
        subscription_->cancel();
    // Before start() has run, onConsentChange_ is empty and no subscription exists.
    subscription_ = onConsentChange_ ? onConsentChange_(isEnabled_, generation_, consentSince_) : nullptr;
}

void CrashReporter::setEnabled(bool enabled)
{
    if (enabled == isEnabled_)
        return;
    const QDateTime since = configuration_.now();
    // Enabling needs both the flag and the date stored. If either write fails, both are undone,
    // and isEnabledChanged is emitted even though isEnabled_ did not change, so a bound switch
    // flips back.
    if (enabled
        && !(settings_.setBoolean(Key::anonymousCrashReportsEnabled, true)
             && settings_.setDate(Key::anonymousCrashReportsConsentSince, since))) {
        // Not stored, so not given: what holds in this process says off again, and the
        // switch shows it.
        settings_.setBoolean(Key::anonymousCrashReportsEnabled, false);
        settings_.remove(Key::anonymousCrashReportsConsentSince);
        Q_EMIT isEnabledChanged();
        return;
    }
    // Increasing the generation makes every delivery and upload loop started earlier stop at its
    // next check. upload_ is emptied before being cancelled, so the ending loop cannot reset a
    // newer one.
    ++generation_;
    isEnabled_ = enabled;
    if (std::optional<CancellationSource> upload = std::exchange(upload_, std::nullopt))
        upload->cancel();
    if (enabled) {
        consentSince_ = since;
    } else {
        settings_.setBoolean(Key::anonymousCrashReportsEnabled, false);
        consentSince_.reset();
        settings_.remove(Key::anonymousCrashReportsConsentSince);
        clearPendingReports();
    }
    refreshSubscription();
    Q_EMIT isEnabledChanged();
    if (enabled)
        scheduleUpload();
}

void CrashReporter::clearPendingReports()
{
    // The in-memory state is cleared even if the file cannot be removed; cleanupFailed then
    // reports the file that is left.
    state_ = {};
    setCleanupFailed(false);
    QFile file(configuration_.storageFile);
    if (file.exists() && !file.remove())
        setCleanupFailed(true);
    Q_EMIT stateChanged();
}

void CrashReporter::setCleanupFailed(bool value)
{
    if (cleanupFailed_ == value)
        return;
    cleanupFailed_ = value;
    Q_EMIT cleanupFailedChanged();
}

void CrashReporter::load()
{
    QFile file(configuration_.storageFile);
    const qint64 size = QFileInfo(file).size();
    // A missing, oversized or unreadable file leaves state_ as it was: empty when called from the
    // constructor.
    if (!file.exists() || size > maximumFileBytes || !file.open(QIODevice::ReadOnly))
        return;
    // Read no further than the limit, whatever the file grew to since it was measured.
    if (std::optional<CrashReporterState> stored = decodeCrashReporterState(file.read(maximumFileBytes + 1)))
        state_ = std::move(*stored);
}

void CrashReporter::prune()
{
    const QDateTime now = configuration_.now();
    // Entries older than now minus retention are dropped below.
    const QDateTime cutoff = now.addSecs(-retention.count());
    const QDateTime consentStart = consentSince_.value_or(now);
    CrashReporterState pruned;
    for (const CrashReporterState::Entry &entry : std::as_const(state_.pending)) {
        // An entry must have been created between the later of the cutoff and the consent start,
        // and now. Timestamps in the future, which can appear after a clock change, are dropped.
        // Without consent the start is now, so almost every pending entry goes.
        if (entry.created >= cutoff && entry.created >= consentStart && entry.created <= now && isValid(entry.report))
            pruned.pending.append(entry);
    }
    for (const CrashReporterState::Sent &record : std::as_const(state_.sent)) {
        if (record.created >= cutoff && record.created <= now && record.fingerprint.size() == 64)
            pruned.sent.append(record);
    }
    // last() keeps the newest entries at the end and drops the oldest from the front.
    pruned.pending = pruned.pending.last(std::min(pruned.pending.size(), CrashReporterState::maximumPending));
    pruned.sent = pruned.sent.last(std::min(pruned.sent.size(), CrashReporterState::maximumSent));
    // stateChanged is emitted only when pruning removed something.
    if (pruned != state_) {
        state_ = std::move(pruned);
        Q_EMIT stateChanged();
    }
}

void CrashReporter::persist()
{
    // Nothing is written without consent, so a disabled reporter leaves no new file behind.
    if (!isEnabled_)
        return;
    try {
        const QString folder = QFileInfo(configuration_.storageFile).absolutePath();
        if (!QDir().mkpath(folder))
            return;
        writePrivateFile(configuration_.storageFile, encodeCrashReporterState(state_));
    } catch (const Error &) {
        // The reports in memory still count; the next write may succeed.
    }
}

void CrashReporter::ingest(const QList<CrashReport> &reports, const QDateTime &payloadDate, qint64 generation)
{
    // Drops deliveries from an older generation, deliveries without consent, and payloads that
    // began before consent.
    if (!isEnabled_ || generation != generation_ || !consentSince_ || payloadDate < *consentSince_)
        return;
    // Pruning first lets expired sent fingerprints stop blocking a report that recurs.
    prune();
    for (const CrashReport &report : reports.first(std::min(reports.size(), maximumReportsPerDelivery))) {
        if (!isValid(report))
            continue;
        const QString print = fingerprint(report);
        // Reports appended earlier in this same delivery are already in pending, so duplicates
        // within one delivery are caught too.
        const bool known = std::any_of(state_.pending.cbegin(), state_.pending.cend(),
                                       [&print](const auto &entry) { return fingerprint(entry.report) == print; })
            || std::any_of(state_.sent.cbegin(), state_.sent.cend(),
                           [&print](const auto &record) { return record.fingerprint == print; });
        if (!known)
            state_.pending.append({report, configuration_.now()});
    }
    // The newest reports win; the oldest pending ones are dropped.
    if (state_.pending.size() > CrashReporterState::maximumPending)
        state_.pending = state_.pending.last(CrashReporterState::maximumPending);
    Q_EMIT stateChanged();
    persist();
    scheduleUpload();
}

void CrashReporter::scheduleUpload()
{
    // An invalid endpoint leaves reports pending, where prune() will later age them out.
    if (!isEnabled_ || upload_ || state_.pending.isEmpty() || !isUploadEndpoint(configuration_.endpoint))
        return;
    upload_.emplace();
    uploadLoop(QPointer<CrashReporter>(this), generation_, upload_->token());
}

bool CrashReporter::mustStop(qint64 generation, const CancellationToken &token) const
{
    return !isEnabled_ || generation != generation_ || token.isCancelled();
}

void CrashReporter::removePending(const QString &print)
{
    state_.pending.removeIf([&print](const auto &entry) { return fingerprint(entry.report) == print; });
}

QCoro::Task<void> CrashReporter::uploadLoop(QPointer<CrashReporter> self, qint64 generation, CancellationToken token)
{
    QNetworkAccessManager session;
    // Replies are not deleted when they finish, so outcomeOf can still read the reply after the
    // await.
    session.setAutoDeleteReplies(false);
    // These values are copied while self is known to be alive, because the reporter may be gone
    // after any suspension.
    const QUrl endpoint = self->configuration_.endpoint;
    const QSslConfiguration tls = self->configuration_.tls;
    const std::chrono::milliseconds retryDelay = self->configuration_.retryDelay;
    try {
        for (;;) {
            // Both self and consent are checked again each round, since each round may follow a
            // suspension.
            if (!self || self->mustStop(generation, token))
                break;
            self->prune();
            self->persist();
            if (self->state_.pending.isEmpty())
                break;
            // The oldest pending report goes first. It is copied because state_ can change while
            // the request is in flight.
            const CrashReport report = self->state_.pending.first().report;
            const QByteArray body = encodeForUpload(report);
            if (body.isEmpty())
                break;
            const QString print = fingerprint(report);
            if (self->mustStop(generation, token))
                break;

            const NetworkReplyPtr reply(session.post(uploadRequest(endpoint, tls), body));
            QTimer::singleShot(exchangeTimeout, reply.get(), &QNetworkReply::abort);
            co_await waitForReply(reply.get(), token);
            if (!self || self->mustStop(generation, token))
                break;

            switch (outcomeOf(*reply, endpoint)) {
            case UploadOutcome::delivered:
                // The sent fingerprint is recorded before removal, so a later delivery of the same
                // crash is recognised by ingest() and not queued again.
                self->state_.sent.append({print, self->configuration_.now()});
                self->removePending(print);
                break;
            case UploadOutcome::rejected:
                // A rejected report leaves no sent record, so the same crash can be queued again
                // by a later delivery.
                self->removePending(print);
                break;
            case UploadOutcome::retryLater:
                // After the delay the same report is tried again first. continue skips
                // stateChanged because nothing changed.
                co_await sleepCountingSuspension(retryDelay, token);
                continue;
            }
            Q_EMIT self->stateChanged();
            // prune() and persist() open the next round at once.
        }
    } catch (const CancelledError &) {
        // Consent changed or the reporter went away.
    }
    // upload_ is reset only if the generation is unchanged. After a consent change, setEnabled has
    // already emptied it, and a newer loop may own it.
    if (self && self->generation_ == generation)
        self->upload_.reset();
}

} // namespace tolvi
