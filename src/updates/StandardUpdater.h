#pragma once

#include "core/Cancellation.h"
#include "updates/SoftwareUpdater.h"
#include "updates/Updater.h"

#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

namespace tolvi {

class PackageInstaller;
class SettingsStore;
class UpdateUserDriver;

// Tolvi's updater: checks the update channel at start and then every day while
// automatic checks are on, and when the user asks; offers a newer version in its
// windows, downloads and verifies it (in the background when automatic downloads are
// on), and installs it once the user agrees. Its two settings live in the settings
// store. A check that runs by itself fails quietly; one the user asked for says why.
//
// Made with `create`: a running check keeps the updater alive until it ends.
class StandardUpdater final : public SoftwareUpdater, public std::enable_shared_from_this<StandardUpdater> {
    Q_OBJECT
public:
    struct Environment {
        SettingsStore &settings;
        UpdateUserDriver &driver;
        PackageInstaller &installer;
        QString displayVersion; // the running version as users know it
    };
    static std::shared_ptr<StandardUpdater> create(Updater client, Environment environment,
                                                   std::chrono::milliseconds checkInterval = std::chrono::hours(24));
    ~StandardUpdater() override;

    std::optional<QString> start() override;
    bool canCheckForUpdates() const override { return started_ && !busy_; }
    bool automaticallyChecksForUpdates() const override;
    bool automaticallyDownloadsUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool value) override;
    void setAutomaticallyDownloadsUpdates(bool value) override;
    void checkForUpdates() override;

    // Ends the check or download in progress.
    void cancel();

private:
    using KeepAlive = std::shared_ptr<StandardUpdater>;

    StandardUpdater(Updater client, Environment environment, std::chrono::milliseconds checkInterval);

    void checkInBackground();
    QCoro::Task<void> run(KeepAlive keep, bool userInitiated, CancellationToken token);
    QCoro::Task<void> download(AppcastItem item, bool showProgress, CancellationToken token);
    QCoro::Task<void> install(AppcastItem item, QString file, CancellationToken token);
    void scheduleChecks();
    void setBusy(bool value);

    Updater client_;
    Environment environment_;
    QTimer checks_;
    bool started_ = false;
    bool busy_ = false;
    std::optional<CancellationSource> operation_;
};

} // namespace tolvi
