#include "runtime/DistributionServerVerification.h"

#include "runtime/DistributionServerError.h"
#include "runtime/PackagedRuntimeVerification.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace tolvi::DistributionServerVerification {

namespace {

using Code = DistributionServerError::Code;

constexpr int helpTimeoutMs = 60'000;
constexpr mode_t writableByOthers = S_IWGRP | S_IWOTH;

} // namespace

QString checkOwnership(const QString &server)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(
        ::realpath(QFile::encodeName(server).constData(), nullptr), &std::free);
    if (!resolved && (errno == ENOENT || errno == ENOTDIR))
        throw DistributionServerError(Code::missing, server);
    if (!resolved)
        throw DistributionServerError(Code::cannotRun, server, QString::fromLocal8Bit(std::strerror(errno)));
    const QString file = QFile::decodeName(resolved.get());
    struct stat status {};
    if (::stat(resolved.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw DistributionServerError(Code::notARegularFile, server);
    if (status.st_uid != 0)
        throw DistributionServerError(Code::notOwnedByRoot, server);
    if (status.st_mode & writableByOthers)
        throw DistributionServerError(Code::writableByOthers, server);

    const QString folder = QFileInfo(file).absolutePath();
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || status.st_uid != 0)
        throw DistributionServerError(Code::folderNotOwnedByRoot, server, folder);
    if (status.st_mode & writableByOthers)
        throw DistributionServerError(Code::folderWritableByOthers, server, folder);
    return file;
}

void checkFlags(const QString &server, const QStringList &flags, const QProcessEnvironment &environment,
                const CancellationToken &token)
{
    token.throwIfCancelled();
    QProcess help;
    help.setProcessEnvironment(environment);
    help.setStandardInputFile(QProcess::nullDevice());
    help.setProcessChannelMode(QProcess::MergedChannels);
    help.start(server, {QStringLiteral("--help")});
    if (!help.waitForStarted(-1))
        throw DistributionServerError(Code::cannotRun, server, help.errorString());
    if (!help.waitForFinished(helpTimeoutMs)) {
        help.kill();
        help.waitForFinished(-1);
        throw DistributionServerError(Code::cannotRun, server, QStringLiteral("--help did not end within a minute"));
    }
    const QString output = QString::fromLocal8Bit(help.readAll());
    for (const QString &flag : flags) {
        // A flag stands alone or in a list of spellings ("-m,    --model FNAME").
        const QRegularExpression listed(QStringLiteral("(^|[ ,])%1([ ,=]|$)").arg(QRegularExpression::escape(flag)),
                                        QRegularExpression::MultilineOption);
        if (!listed.match(output).hasMatch())
            throw DistributionServerError(Code::lacksFlag, server, flag);
    }
}

QMap<QString, QString> verifyDistributionServer(const QString &model, const NativeRuntimeProfile &profile,
                                                const QString &server, const QStringList &flags,
                                                const QProcessEnvironment &environment, const CancellationToken &token)
{
    PackagedRuntimeVerification::verifyModelFile(model, profile, token);
    const QString file = checkOwnership(server);
    checkFlags(file, flags, environment, token);
    return {{QStringLiteral("executablePath"), file},
            {QStringLiteral("binarySHA256"), PackagedRuntimeVerification::fileSHA256(file, token)}};
}

} // namespace tolvi::DistributionServerVerification
