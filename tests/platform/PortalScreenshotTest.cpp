// The region of the screen through the desktop portal's Screenshot interface, played by
// a process of our own (tests/support/portal-service) on a private message bus of each
// case: the picture it answers with, the user's cancel, its refusal and its absence.
#include "core/Error.h"
#include "platform/portal/PortalScreenshot.h"

#include "support/PortalService.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

using test::PortalService;
using test::PrivateBus;

ScreenCaptureError::Code failureOf(PortalScreenshot &screenshot)
{
    try {
        // Awaits the selection so any ScreenCaptureError thrown inside the task reaches the catch
        // below.
        test::await(screenshot.selectRegion({}));
    } catch (const ScreenCaptureError &error) {
        return error.code();
    }
    // Reached only when the selection returned instead of throwing: the test fails without
    // stopping, and a value-initialized code is returned so the caller's comparison still runs.
    ADD_FAILURE() << "no failure";
    return {};
}

// Each test gets its own temporary folder and private bus, so no portal service or saved picture
// carries over between cases.
class PortalScreenshotTest : public testing::Test {
protected:
    // A picture as the desktop saves it.
    QImage savePicture()
    {
        // A 120 by 40 picture of one colour with a single white pixel at (3, 5), so a picture that
        // is shifted, mirrored or cropped compares unequal.
        QImage picture(120, 40, QImage::Format_RGB32);
        picture.fill(QColor(10, 120, 200));
        picture.setPixelColor(3, 5, Qt::white);
        // EXPECT rather than ASSERT: the picture is still returned, and a failed save then shows
        // up as a failed comparison or read.
        EXPECT_TRUE(picture.save(file));
        return picture;
    }

    QTemporaryDir folder;
    // Declared after folder because members are initialized in declaration order, and this path is
    // built from the folder.
    QString file = folder.filePath(QStringLiteral("Screenshot.png"));
    PrivateBus bus;
};

TEST_F(PortalScreenshotTest, AsksForTheDesktopsInteractiveDialogAndReadsThePicture)
{
    PortalService portal(bus);
    const QImage picture = savePicture();
    portal.setScreenshot(file);
    PortalScreenshot screenshot(bus.connect());

    const std::optional<QImage> taken = test::await(screenshot.selectRegion({}));
    ASSERT_TRUE(taken.has_value());
    // Converted before comparing because the decoded picture's format is not fixed, while the
    // saved one is RGB32.
    EXPECT_EQ(taken->convertToFormat(QImage::Format_RGB32), picture);
    // The service records each Screenshot call's options, so exactly one call means selectRegion
    // asked the portal once.
    const QList<QVariantMap> calls = portal.screenshots();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].value(QStringLiteral("interactive")), QVariant(true)) << "the user chooses the region there";
    EXPECT_EQ(calls[0].value(QStringLiteral("modal")), QVariant(true));
}

TEST_F(PortalScreenshotTest, TheUsersCancelChoosesNothingAndARefusalIsAnError)
{
    PortalService portal(bus);
    savePicture();
    portal.setScreenshot(file);
    PortalScreenshot screenshot(bus.connect());

    // The next call is answered with response 1, which the following line expects to come back as
    // an empty optional rather than an error.
    portal.refuseNextScreenshot(1);
    EXPECT_EQ(test::await(screenshot.selectRegion({})), std::nullopt) << "the dialog was closed";
    portal.refuseNextScreenshot(2);
    EXPECT_EQ(failureOf(screenshot), ScreenCaptureError::Code::refused);
    // Each refusal applies to one call only; the third call on the same PortalScreenshot gets the
    // saved picture.
    EXPECT_TRUE(test::await(screenshot.selectRegion({})).has_value()) << "and the next one works again";
}

TEST_F(PortalScreenshotTest, APortalWithoutScreenshotsOrNoneAtAllIsNotOffered)
{
    {
        // A portal service on the bus without the Screenshot interface; the block ends it before
        // the second case.
        PortalService portal(bus, {.screenshot = false});
        PortalScreenshot screenshot(bus.connect());
        EXPECT_EQ(failureOf(screenshot), ScreenCaptureError::Code::notOffered);
    }
    // The same bus with no service on it at all is reported with the same code.
    PortalScreenshot screenshot(bus.connect());
    EXPECT_EQ(failureOf(screenshot), ScreenCaptureError::Code::notOffered) << "no portal runs";
}

TEST_F(PortalScreenshotTest, APictureThatCannotBeReadFails)
{
    PortalService portal(bus);
    // The file exists but holds no picture, so reading it fails after the portal has answered.
    test::writeFile(file, "not a picture");
    portal.setScreenshot(file);
    PortalScreenshot screenshot(bus.connect());
    EXPECT_EQ(failureOf(screenshot), ScreenCaptureError::Code::failed);
    // A path where no file was ever written fails with the same code, not notOffered.
    portal.setScreenshot(folder.filePath(QStringLiteral("gone.png")));
    EXPECT_EQ(failureOf(screenshot), ScreenCaptureError::Code::failed);
}

TEST_F(PortalScreenshotTest, CancellingStopsWaitingForTheDesktop)
{
    PortalService portal(bus);
    savePicture();
    portal.setScreenshot(file);
    // The service takes the Screenshot call but does not answer it, so only cancellation can end
    // the wait.
    portal.hold(QStringLiteral("Screenshot"));
    PortalScreenshot screenshot(bus.connect());
    CancellationSource source;
    // After 200 ms of waiting the token is cancelled, which makes the awaited task throw
    // CancelledError.
    QTimer::singleShot(200, [&source] { source.cancel(); });
    EXPECT_THROW(test::await(screenshot.selectRegion(source.token())), CancelledError);
    EXPECT_EQ(portal.held(), 1u) << "the desktop's answer never came";
}

} // namespace
} // namespace tolvi
