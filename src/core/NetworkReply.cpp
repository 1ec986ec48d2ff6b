#include "core/NetworkReply.h"

#include <QCoro/QCoroNetworkReply>

namespace tolvi {

bool isHttpStatusError(QNetworkReply::NetworkError error)
{
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

QCoro::Task<void> waitForReply(QNetworkReply *reply, CancellationToken token)
{
    token.onCancel(reply, [reply] { reply->abort(); });
    if (!reply->isFinished())
        co_await qCoro(reply).waitForFinished();
    token.throwIfCancelled();
}

} // namespace tolvi
