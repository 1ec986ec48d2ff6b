/*
 * Takes an interactive screenshot through the desktop portal's Screenshot interface. selectRegion
 * sends the call over bus_ and waits for the request's outcome. It turns each outcome kind and
 * response code into a cancellation, an empty result or a ScreenCaptureError. On success it reads
 * the file named by the returned uri into a QImage on another thread. The selecting_ flag makes a
 * second call made while one is still pending return nothing instead of opening a second dialog.
 */
#include "platform/portal/PortalScreenshot.h"

#include "core/Worker.h"
#include "platform/portal/PortalArguments.h"
#include "platform/portal/PortalCalls.h"

#include <QFileInfo>
#include <QImageReader>
#include <QUrl>

namespace tolvi {

namespace {

const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
// Larger pictures are refused: no screen has this many pixels.
constexpr qint64 maximumPixels = 200'000'000;

// The picture the portal saved, read into memory.
QImage readPicture(const QString &uri)
{
    // Only a file URL is read; any other scheme leaves the path empty, which counts as a failure.
    const QUrl url(uri);
    const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw ScreenCaptureError(ScreenCaptureError::Code::failed);
    QImageReader reader(path);
    // QImageReader::size reads only the header, so huge pictures are refused before decoding; an
    // invalid size skips the check. The product is taken in qint64 so it cannot overflow int:
    // 20000 × 10000 is exactly 200,000,000 and passes, while 20000 × 10001 is refused.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > maximumPixels)
        throw ScreenCaptureError(ScreenCaptureError::Code::failed);
    const QImage image = reader.read();
    if (image.isNull())
        throw ScreenCaptureError(ScreenCaptureError::Code::failed);
    return image;
}

// An error reply to the call: the portal has no Screenshot interface, or no portal runs.
bool isAbsent(const QString &error)
{
    static const QStringList absent{QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
                                    QStringLiteral("org.freedesktop.DBus.Error.UnknownInterface"),
                                    QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                                    QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"),
                                    QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                    QStringLiteral("org.freedesktop.DBus.Error.Disconnected")};
    // An empty error name also counts as absent, so a refusal that carries no error name becomes
    // notOffered rather than refused.
    return error.isEmpty() || absent.contains(error);
}

QCoro::Task<QImage> readPictureOffMainThread(QString uri)
{
    // The uri is captured by value, so the read on the other thread keeps its own copy.
    return runOffMainThread([uri] { return readPicture(uri); });
}

} // namespace

PortalScreenshot::PortalScreenshot(QDBusConnection bus)
    : bus_(std::move(bus))
{
}

QCoro::Task<std::optional<QImage>> PortalScreenshot::selectRegion(CancellationToken token)
{
    token.throwIfCancelled();
    // While a dialog is already open, a second call opens none and returns nothing.
    if (selecting_)
        co_return std::nullopt;
    selecting_ = true;
    QDBusMessage call = QDBusMessage::createMethodCall(portal::service, portal::desktopPath, screenshotInterface,
                                                       QStringLiteral("Screenshot"));
    // The first argument is the parent window identifier, left empty; "interactive" asks the
    // desktop to let the user choose the region.
    call.setArguments({QString(), QVariantMap{{QStringLiteral("interactive"), true}, {QStringLiteral("modal"), true}}});
    const portal::RequestOutcome outcome = co_await portal::callThroughRequest(bus_, call, token);
    selecting_ = false;
    switch (outcome.kind) {
    case portal::RequestOutcome::Kind::cancelled:
        throw CancelledError();
    case portal::RequestOutcome::Kind::refused:
        throw ScreenCaptureError(isAbsent(outcome.error) ? ScreenCaptureError::Code::notOffered
                                                         : ScreenCaptureError::Code::refused);
    case portal::RequestOutcome::Kind::malformed:
        throw ScreenCaptureError(ScreenCaptureError::Code::failed);
    case portal::RequestOutcome::Kind::answered:
        break;
    }
    // In the portal's Request convention, 0 is success and 1 is the user cancelling.
    if (outcome.response == 1)
        co_return std::nullopt; // the user closed the desktop's dialog
    // Any other code, such as 2 for an interaction that ended otherwise, is treated as a refusal.
    if (outcome.response != 0)
        throw ScreenCaptureError(ScreenCaptureError::Code::refused);
    // A successful answer names the saved picture under "uri"; an answer without it is a failure,
    // not a refusal.
    const std::optional<QString> uri = portal::stringIn(outcome.results, QStringLiteral("uri"));
    if (!uri)
        throw ScreenCaptureError(ScreenCaptureError::Code::failed);
    co_return co_await readPictureOffMainThread(*uri);
}

} // namespace tolvi
