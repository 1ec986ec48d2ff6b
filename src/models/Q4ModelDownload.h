#pragma once

#include "core/Cancellation.h"
#include "runtime/NativeRuntimeProfile.h"

#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>

namespace tolvi {

// Downloads the Q4_K_M model: streams it into a temporary file in the models folder,
// checks its size and SHA-256, and only then gives it its final name, never replacing
// an existing file. Every failure leaves the models folder as it was. Errors of its
// own are ModuleErrors of domain "Q4ModelDownload".
class Q4ModelDownload {
public:
    struct Source {
        QUrl url = defaultUrl();
        qint64 bytes = Q4Model::bytes;
        QString sha256 = Q4Model::sha256;
    };

    static QUrl defaultUrl();
    static Source defaultSource();

    // `onProgress` gets the total bytes written so far; `onVerifying` is called once
    // the transfer is complete and checking begins. Both run on the caller's thread.
    static QCoro::Task<void> download(QString modelsFolder, Source source, std::function<void(qint64)> onProgress,
                                      std::function<void()> onVerifying, CancellationToken token);

    // Checks a downloaded file and moves it to its final name in the models folder.
    // Blocks: run it off the main thread. Cancellation is observed before every 1 MiB.
    static void verifyAndInstall(const QString &downloaded, const QString &modelsFolder, qint64 bytes,
                                 const QString &sha256, const CancellationToken &token);

private:
    // Not a coroutine, so the work's captures are built outside any coroutine frame.
    static QCoro::Task<void> verifyAndInstallOffMainThread(QString downloaded, QString modelsFolder, qint64 bytes,
                                                           QString sha256, CancellationToken token);
};

} // namespace tolvi
