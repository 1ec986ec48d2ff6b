/*
 * Lets the user pick a region of the screens. Every screen is grabbed first, one overlay per
 * screen shows its grab, and the coroutine waits on the shared RegionSelection until it finishes,
 * then returns its result. The selecting_ flag keeps a second call from opening more overlays
 * while one set is up, and it is cleared on every path after it is set, a failed grab included.
 */
#include "platform/x11/X11ScreenCapture.h"

#include "core/NextEmission.h"
#include "localization/AppLocalization.h"
#include "platform/x11/RegionOverlay.h"
#include "platform/x11/RegionSelection.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <memory>

namespace tolvi {

namespace {

// Every screen as it is now; fails when a screen cannot be taken.
QList<RegionSelection::Screen> takeScreens()
{
    QList<RegionSelection::Screen> screens;
    for (QScreen *screen : QGuiApplication::screens()) {
        // A null image means the grab failed; one failed screen fails the whole capture instead of
        // showing only some screens.
        const QImage image = screen->grabWindow(0).toImage();
        if (image.isNull())
            throw ScreenCaptureError(ScreenCaptureError::Code::failed);
        screens.append({screen->geometry(), image});
    }
    if (screens.isEmpty())
        throw ScreenCaptureError(ScreenCaptureError::Code::failed);
    return screens;
}

std::vector<std::unique_ptr<RegionOverlay>> openOverlays(RegionSelection &selection)
{
    const QString hint = AppLocalization::text(QStringLiteral("拖动鼠标框选要翻译的文字 · Enter 选择整个屏幕 · Esc 取消"));
    // A negative answer from screenAt falls back to screen 0, so the keyboard still goes to an
    // overlay.
    const int withKeyboard = std::max(selection.screenAt(QCursor::pos()), 0);
    std::vector<std::unique_ptr<RegionOverlay>> overlays;
    for (qsizetype screen = 0; screen < selection.screens().size(); ++screen) {
        overlays.push_back(std::make_unique<RegionOverlay>(selection, int(screen), hint, screen == withKeyboard));
        overlays.back()->open();
    }
    return overlays;
}

void cancelWhenAsked(RegionSelection &selection, const CancellationToken &token)
{
    token.onCancel(&selection, [&selection] { selection.cancel(); });
}

} // namespace

QCoro::Task<std::optional<QImage>> X11ScreenCapture::selectRegion(CancellationToken token)
{
    // Checked before selecting_ is set, so a token that is already cancelled throws without
    // touching the flag.
    token.throwIfCancelled();
    // One overlay at a time: a second request while it is open leaves it be.
    if (selecting_)
        co_return std::nullopt;
    selecting_ = true;
    std::optional<QList<RegionSelection::Screen>> screens;
    try {
        screens = takeScreens();
    } catch (...) {
        selecting_ = false;
        // The flag is cleared before rethrowing so that a later request can open the overlays
        // again.
        throw;
    }
    RegionSelection selection(std::move(*screens));
    selection.movePointer(QCursor::pos());
    cancelWhenAsked(selection, token);
    auto overlays = openOverlays(selection);
    // Skips the wait when the selection already ended, since a signal already emitted would not
    // wake it.
    if (!selection.isFinished())
        co_await NextEmission(&selection, &RegionSelection::finished);
    // The overlays are destroyed before the result is taken or a cancellation is thrown.
    overlays.clear();
    selecting_ = false;
    // A cancellation during the wait ends in an exception rather than in a result.
    token.throwIfCancelled();
    co_return selection.result();
}

} // namespace tolvi
