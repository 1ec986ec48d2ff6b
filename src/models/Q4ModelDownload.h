#pragma once

#include "core/Cancellation.h"
#include "runtime/NativeRuntimeProfile.h"

#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>

namespace tolvi {

// Downloads the Q4_K_M model into a partial file in the models folder, which survives a
// failure, a pause and a restart and is continued with an HTTP range request; a server
// that ignores the range sends the file again from its start. Never more than the
// expected bytes are written. The complete file is checked by size and SHA-256 and only
// then given its final name, never replacing an existing file. Errors of its own are
// ModuleErrors of domain "Q4ModelDownload".
class Q4ModelDownload {
public:
    struct Source {
        QUrl url = defaultUrl();
        qint64 bytes = Q4Model::bytes;
        QString sha256 = Q4Model::sha256;
        // A transfer that receives nothing for this long stops (and can be continued).
        std::chrono::milliseconds stallLimit{std::chrono::seconds(60)};
    };

    // The code of a ModuleError whose transfer brought a file other than the expected
    // one (too large, a range that does not fit, a failed size or digest check): its
    // bytes are removed, so the next download starts from the beginning.
    static constexpr int wrongFileCode = 2;

    static QUrl defaultUrl();
    static Source defaultSource();

    // The partial file of the download in a models folder: never listed as a model, and
    // locked while a download writes it.
    static QString partialFile(const QString &modelsFolder);
    // The bytes a partial download kept; 0 when there is none.
    static qint64 keptBytes(const QString &modelsFolder);
    // Removes the kept bytes, unless a download is writing them; false then.
    static bool discardKept(const QString &modelsFolder);

    // Continues the partial download when there is one. `onProgress` gets the bytes of
    // the file so far (the kept ones first); `onVerifying` is called once the transfer is
    // complete and checking begins. Both run on the caller's thread. A cancellation, a
    // failed or cut connection, a stall and a refused answer keep what arrived; a body
    // larger than expected, a failed check or a failed write remove it.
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
