#pragma once

#include "core/Cancellation.h"
#include "updates/Appcast.h"
#include "updates/UpdateConfiguration.h"
#include "updates/UpdateVerification.h"

#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace tolvi {

// The update channel's client: reads the appcast of an UpdateConfiguration over HTTPS,
// finds the update to offer, and downloads an update's file into a cache folder where
// it is kept only once its length and Ed25519 signature are verified and the signed
// package proves itself a newer version of the installed one. Nothing is installed
// here, and whoever installs a kept file checks it again: it lies in the user's folder.
//
// Every address is HTTPS: the feed, the enclosure and every redirection on the way
// (one to any other scheme ends the transfer with insecureRedirect). The TLS
// configuration holds the trusted certificates: the system's by default, a test's own
// authority in tests. Operations run on the main thread as coroutines; an Updater must
// outlive the operations it runs. Failures are UpdateErrors, file-system failures
// PlatformErrors, and a cancelled token ends an operation with CancelledError.
class Updater {
public:
    static constexpr qint64 maximumFeedBytes = 1024 * 1024;
    static constexpr int maximumRedirects = 10;

    // `runningVersion` is compared with the feed's versions, `installed` with the
    // downloaded package's own.
    Updater(UpdateConfiguration configuration, QString runningVersion, QString cacheFolder = defaultCacheFolder(),
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration(),
            InstalledPackage installed = InstalledPackage::fromBuild());

    // $XDG_CACHE_HOME/Tolvi/updates, by default ~/.cache/Tolvi/updates.
    static QString defaultCacheFolder();
    // What an appcast's sparkle:version is compared with: this build's number
    // (TOLVI_BUILD_NUMBER, the counterpart of a bundle's CFBundleVersion).
    static QString buildVersion();

    const UpdateConfiguration &configuration() const { return configuration_; }
    const QString &runningVersion() const { return runningVersion_; }
    const QString &cacheFolder() const { return cacheFolder_; }
    const InstalledPackage &installed() const { return installed_; }
    // Makes the cache folder, readable by the user only; throws PlatformError.
    void prepareCacheFolder() const;
    // Deletes the files an earlier session left in the cache folder: nothing verified
    // then is taken on trust later.
    void removeEarlierDownloads() const;

    // The appcast's bytes, as the feed address answers them with status 200; at most
    // maximumFeedBytes (feedTooLarge beyond). Any other status and every transfer or TLS
    // failure is feedUnavailable.
    QCoro::Task<QByteArray> fetchAppcast(CancellationToken token = {}) const;

    // Reads the appcast and answers the update to offer (newestUpdate: only a version
    // greater than the running one), or none when this build is up to date. The offered
    // item's enclosure has passed checkEnclosure: an HTTPS address, a length and a
    // signature. Errors: those of fetchAppcast, malformedFeed, insecureAddress,
    // invalidEnclosure.
    QCoro::Task<std::optional<AppcastItem>> checkForUpdates(CancellationToken token = {}) const;

    // Downloads the item's enclosure under a temporary name in the cache folder (0700),
    // refusing more bytes than announced, then checks the file off the main thread with
    // verifyUpdatePackage: its length, its signature by the configured key, and that it
    // is a newer version of the installed package. Only a verified file gets its final
    // name, the last segment of the enclosure's address (replacing an earlier download of
    // that name); its path is the result. On any failure or cancellation the downloaded
    // file is deleted. `onProgress` gets the bytes received so far and the announced
    // length, on the main thread.
    QCoro::Task<QString> downloadUpdate(AppcastItem item, std::function<void(qint64, qint64)> onProgress,
                                        CancellationToken token = {}) const;

    // verifyUpdatePackage on a downloaded file's bytes, read once into memory so that
    // the bytes checked are the bytes read. Blocks: run it off the main thread.
    static void verifyFile(const QString &path, const SignedRelease &release, const InstalledPackage &installed);

private:
    QNetworkRequest request(const QUrl &url, int idleTimeoutMs) const;
    // Not a coroutine, so the work's captures are built outside any coroutine frame.
    static QCoro::Task<void> verifyOffMainThread(QString path, SignedRelease release, InstalledPackage installed);

    UpdateConfiguration configuration_;
    QString runningVersion_;
    QString cacheFolder_;
    QSslConfiguration tls_;
    InstalledPackage installed_;
};

} // namespace tolvi
