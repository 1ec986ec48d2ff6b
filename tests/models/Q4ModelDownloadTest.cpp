#include "core/Error.h"
#include "models/Q4ModelDownload.h"
#include "runtime/PackagedRuntimeVerification.h"

#include "support/FileServer.h"
#include "support/SmallFileSystem.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::FileServer;

const QString finalName = QStringLiteral("Hy-MT2-1.8B-Q4_K_M.gguf");

QByteArray modelBytes(qsizetype size)
{
    QByteArray bytes("GGUF\x03\x00\x00\x00", 8);
    while (bytes.size() < size)
        bytes.append(char(bytes.size() * 7));
    return bytes.left(size);
}

class Q4ModelDownloadTest : public testing::Test {
protected:
    Q4ModelDownload::Source sourceFor(const QString &path) const
    {
        return {server.url(path), model.size(), digest};
    }

    // The description of the download's error, or "" on success; "cancelled" for a cancellation.
    QString download(const Q4ModelDownload::Source &source, CancellationToken token = {})
    {
        try {
            test::await(Q4ModelDownload::download(
                models, source, [this](qint64 written) { progress.append(written); }, [this] { ++verifying; }, token));
        } catch (const CancelledError &) {
            return QStringLiteral("cancelled");
        } catch (const ModuleError &error) {
            EXPECT_EQ(error.domain(), QStringLiteral("Q4ModelDownload"));
            return error.description();
        } catch (const Error &error) {
            return QStringLiteral("platform: ") + error.description();
        }
        return {};
    }

    QStringList entries() const
    {
        return QDir(models).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QByteArray model = modelBytes(3 * 1024 * 1024 + 123);
    QString digest = QString::fromLatin1(QCryptographicHash::hash(model, QCryptographicHash::Sha256).toHex());
    FileServer server;
    QTemporaryDir data;
    QString models = data.filePath(QStringLiteral("models"));
    QList<qint64> progress;
    int verifying = 0;
};

TEST_F(Q4ModelDownloadTest, InstallsAVerifiedFileUnderItsFinalName)
{
    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    server.route(QStringLiteral("/moved"), FileServer::redirectTo(server.url(QStringLiteral("/model"))));
    EXPECT_EQ(download(sourceFor(QStringLiteral("/moved"))), QString());
    EXPECT_EQ(entries(), QStringList{finalName});
    QFile installed(QDir(models).filePath(finalName));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), model);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), model.size());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(verifying, 1);
}

TEST_F(Q4ModelDownloadTest, EveryFailureLeavesTheFolderAsItWas)
{
    QByteArray flipped = model;
    flipped[1000] = char(flipped[1000] ^ 1);
    const struct {
        const char *name;
        FileServer::Route route;
        QString expected;
    } cases[] = {
        {"partial content", FileServer::respond(206, model), QStringLiteral("模型下载失败，请检查网络后重试。")},
        {"not found", FileServer::respond(404, "missing"), QStringLiteral("模型下载失败，请检查网络后重试。")},
        {"server error", FileServer::respond(500, "oops"), QStringLiteral("模型下载失败，请检查网络后重试。")},
        {"one byte short", FileServer::respond(200, model.chopped(1)), QStringLiteral("模型文件大小不正确，请重新下载。")},
        {"one byte changed", FileServer::respond(200, flipped), QStringLiteral("模型校验失败，请重新下载。")},
    };
    for (const auto &c : cases) {
        server.route(QStringLiteral("/model"), c.route);
        EXPECT_EQ(download(sourceFor(QStringLiteral("/model"))), c.expected) << c.name;
        EXPECT_TRUE(entries().isEmpty()) << c.name << ": " << entries().join(QLatin1Char(' ')).toStdString();
    }

    server.route(QStringLiteral("/model"), FileServer::respond(200, model, 1024 * 1024));
    // Qt reports a body cut short as a network error or, when the connection closes
    // cleanly, hands over the short body, which then fails the size check.
    const QString cutShort = download(sourceFor(QStringLiteral("/model")));
    EXPECT_TRUE(cutShort.startsWith(QStringLiteral("platform: ")) || cutShort == QStringLiteral("模型文件大小不正确，请重新下载。"))
        << cutShort.toStdString();
    EXPECT_TRUE(entries().isEmpty());

    Q4ModelDownload::Source upperCase = sourceFor(QStringLiteral("/model"));
    upperCase.sha256 = digest.toUpper();
    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    EXPECT_EQ(download(upperCase), QStringLiteral("模型校验失败，请重新下载。")) << "digests compare exactly";
}

TEST_F(Q4ModelDownloadTest, NeverReplacesAModelPlacedByHand)
{
    QDir().mkpath(models);
    test::writeFile(QDir(models).filePath(finalName), "placed by hand");
    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    EXPECT_EQ(download(sourceFor(QStringLiteral("/model"))), QStringLiteral("本地存在同名模型，请移走后重试下载。"));
    EXPECT_EQ(entries(), QStringList{finalName});
    QFile existing(QDir(models).filePath(finalName));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("placed by hand"));
}

TEST_F(Q4ModelDownloadTest, CancellingDuringTheTransferOrTheCheckLeavesNothing)
{
    server.route(QStringLiteral("/slow"), FileServer::respond(200, model, -1, 50));
    CancellationSource duringTransfer;
    QTimer::singleShot(150ms, [&] { duringTransfer.cancel(); });
    EXPECT_EQ(download(sourceFor(QStringLiteral("/slow")), duringTransfer.token()), QStringLiteral("cancelled"));
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(verifying, 0);

    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    CancellationSource duringCheck;
    try {
        test::await(Q4ModelDownload::download(models, sourceFor(QStringLiteral("/model")), {},
                                              [&duringCheck] { duringCheck.cancel(); }, duringCheck.token()));
        ADD_FAILURE() << "the download finished";
    } catch (const CancelledError &) {
    }
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(Q4ModelDownloadTest, AFullDiskLeavesNothing)
{
    QDir().mkpath(models);
    const test::SmallFileSystem full(models, QStringLiteral("512k"));
    if (!full.isMounted())
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    server.route(QStringLiteral("/model"), FileServer::respond(200, model));
    const QString failure = download(sourceFor(QStringLiteral("/model")));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("platform: "))) << failure.toStdString();
    EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();
}

TEST(Q4ModelDownloadSource, PointsAtThePinnedRevision)
{
    const auto source = Q4ModelDownload::defaultSource();
    EXPECT_EQ(source.url.toString(),
              QStringLiteral("https://huggingface.co/tencent/Hy-MT2-1.8B-GGUF/resolve/"
                             "a0c709d9fac510f2c807aa3af52872340dc37a4a/Hy-MT2-1.8B-Q4_K_M.gguf?download=true"));
    EXPECT_EQ(source.bytes, 1133080448);
    EXPECT_EQ(source.sha256, QStringLiteral("dc5f44fcf1fa496ee7ad725982c0c8c553a4de00259b53af84c4b89fb0c06699"));
}

} // namespace
} // namespace tolvi
