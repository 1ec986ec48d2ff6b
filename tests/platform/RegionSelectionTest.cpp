// The region overlay's state without any window: a drag over frozen pictures of the
// screens, cut from the picture in the screen's own pixels, scaled or not, and how it ends.
#include "platform/x11/RegionSelection.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

// Every pixel's colour tells where it is.
QImage pattern(QSize size, int seed)
{
    // Red is x's low byte, green is y's low byte, and blue is x's high bits plus seed times 16.
    // For example, pixel (300, 5) with seed 1 is (44, 5, 17), so the two screens never share a
    // colour at the same pixel.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, ((x >> 8) + seed * 16) & 0xff));
    }
    return image;
}

// A screen at 1× on the left, and one at 2× on its right: 640 by 400 points, 1280 by 800 pixels.
const QList<RegionSelection::Screen> &screens()
{
    // Built once and shared, so every test compares against the same images; the second screen has
    // 1280 by 800 pixels for 640 by 400 points.
    static const QList<RegionSelection::Screen> both{{QRect(0, 0, 1024, 768), pattern({1024, 768}, 0)},
                                                     {QRect(1024, 0, 640, 400), pattern({1280, 800}, 1)}};
    return both;
}

TEST(RegionSelectionTest, ADragTakesThePixelsUnderIt)
{
    RegionSelection selection(screens());
    QSignalSpy finished(&selection, &RegionSelection::finished);
    selection.movePointer({100, 50});
    selection.press({100, 50});
    selection.movePointer({300, 110});
    // The selection is in points: 300 − 100 by 110 − 50 gives 200 by 60.
    EXPECT_EQ(selection.selection(), QRectF(100, 50, 200, 60));
    EXPECT_EQ(selection.sizeLabel(), QStringLiteral("200 × 60"));
    EXPECT_FALSE(selection.isFinished());

    selection.release({300, 110});
    ASSERT_TRUE(selection.isFinished());
    EXPECT_EQ(finished.size(), 1);
    ASSERT_TRUE(selection.result().has_value());
    // On the 1× screen one point is one pixel, so the result is the same rectangle cut from the
    // frozen image.
    EXPECT_EQ(*selection.result(), screens()[0].image.copy(100, 50, 200, 60));
}

TEST(RegionSelectionTest, AScaledScreenGivesEveryPixelItShows)
{
    RegionSelection selection(screens());
    // Half points: positions between two points of a 2× screen are pixels of their own.
    selection.press({1034.5, 20.5});
    // Traced: the press at local (10.5, 20.5) is pixel (21, 41), and the release at local (60, 45)
    // is pixel (120, 90), giving 99 by 49 pixels.
    selection.release({1084, 45});
    EXPECT_EQ(selection.selectionScreen(), 1);
    ASSERT_TRUE(selection.result().has_value());
    EXPECT_EQ(selection.result()->size(), QSize(99, 49));
    EXPECT_EQ(*selection.result(), screens()[1].image.copy(21, 41, 99, 49));
}

TEST(RegionSelectionTest, ADragStaysOnTheScreenWhereItBegan)
{
    RegionSelection selection(screens());
    selection.press({1000, 700});
    selection.movePointer({1300, 900});
    // The drag began on screen 0, which ends at x 1024 and y 768, so 1000 to 1300 is cut to 24 and
    // 700 to 900 to 68.
    EXPECT_EQ(selection.selection(), QRectF(1000, 700, 24, 68)) << "cut at the screen's edges";
    selection.release({1300, 900});
    ASSERT_TRUE(selection.result().has_value());
    EXPECT_EQ(*selection.result(), screens()[0].image.copy(1000, 700, 24, 68));

    RegionSelection backwards(screens());
    backwards.press({400, 300});
    // The rectangle is normalized: the corners (350, 280) and (400, 300) give 50 by 20.
    backwards.release({350, 280});
    ASSERT_TRUE(backwards.result().has_value()) << "dragged up and to the left";
    EXPECT_EQ(*backwards.result(), screens()[0].image.copy(350, 280, 50, 20));
}

TEST(RegionSelectionTest, AClickChoosesNothingAndTheOverlayStays)
{
    RegionSelection selection(screens());
    // A move of 2 by 1 points counts as a click: nothing is finished and the selection stays
    // empty.
    selection.press({10, 10});
    selection.release({12, 11});
    EXPECT_FALSE(selection.isFinished());
    EXPECT_TRUE(selection.selection().isEmpty());
    selection.press({-5, -5});
    EXPECT_FALSE(selection.isDragging()) << "outside every screen";
}

TEST(RegionSelectionTest, EscapeCancelsAndEnterTakesTheScreenUnderThePointer)
{
    RegionSelection cancelled(screens());
    cancelled.press({10, 10});
    // Cancelling mid-drag ends the overlay with no result, and later input is ignored.
    cancelled.cancel();
    EXPECT_TRUE(cancelled.isFinished());
    EXPECT_FALSE(cancelled.result().has_value());
    cancelled.release({200, 200});
    EXPECT_FALSE(cancelled.result().has_value()) << "nothing after the end";

    RegionSelection whole(screens());
    // x 1200 lies on the second screen, which runs from 1024 to 1664, so Enter takes its whole
    // 1280 by 800 image.
    whole.movePointer({1200, 100});
    whole.takeWholeScreen();
    ASSERT_TRUE(whole.result().has_value());
    EXPECT_EQ(*whole.result(), screens()[1].image);

    RegionSelection first(screens());
    // With no pointer position yet, the first screen is the one taken.
    first.takeWholeScreen();
    ASSERT_TRUE(first.result().has_value());
    EXPECT_EQ(*first.result(), screens()[0].image) << "before the pointer moved";
}

} // namespace
} // namespace tolvi
