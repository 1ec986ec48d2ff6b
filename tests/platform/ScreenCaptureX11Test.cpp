// The region overlay on a real X server, driven with xdotool as a person drags: the
// root window shows a pattern in which every pixel's colour tells where it is, so the
// region Tolvi returns is checked pixel by pixel against the pixels under the drag.
// Registered three times: at 1× and with Qt scaling the screen by 2 and by 1.5, where a
// point of the overlay is several pixels of the screen.
#include "platform/x11/X11ScreenCapture.h"
#include "platform/x11/XcbConnection.h"

#include "core/SettingsStore.h"

#include "support/DesktopApplication.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using test::waitUntil;
using test::xdotool;

QRgb patternAt(int x, int y, bool second)
{
    return qRgb(x & 0xff, y & 0xff, ((x >> 8) | ((y >> 8) << 3) | (second ? 0x80 : 0)) & 0xff);
}

// The root window's background, in the screen's own pixels, whatever Qt's scale.
class RootPattern {
public:
    void paint(bool second)
    {
        xcb_connection_t *c = connection_.get();
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        width_ = screen->width_in_pixels;
        height_ = screen->height_in_pixels;
        const xcb_pixmap_t pixmap = xcb_generate_id(c);
        xcb_create_pixmap(c, screen->root_depth, pixmap, connection_.root(), quint16(width_), quint16(height_));
        const xcb_gcontext_t context = xcb_generate_id(c);
        xcb_create_gc(c, context, pixmap, 0, nullptr);
        constexpr int rows = 32;
        QList<quint32> pixels;
        for (int top = 0; top < height_; top += rows) {
            const int count = std::min(rows, height_ - top);
            pixels.resize(qsizetype(width_) * count);
            for (int y = 0; y < count; ++y) {
                for (int x = 0; x < width_; ++x)
                    pixels[qsizetype(y) * width_ + x] = patternAt(x, top + y, second) & 0xffffff;
            }
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context, quint16(width_), quint16(count), 0,
                          qint16(top), 0, screen->root_depth, quint32(pixels.size() * 4),
                          reinterpret_cast<const uint8_t *>(pixels.constData()));
        }
        xcb_change_window_attributes(c, connection_.root(), XCB_CW_BACK_PIXMAP, &pixmap);
        xcb_clear_area(c, 0, connection_.root(), 0, 0, 0, 0);
        xcb_free_gc(c, context);
        xcb_free_pixmap(c, pixmap);
        xcbReply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    QSize size() const { return {width_, height_}; }

private:
    XcbConnection connection_{QString()};
    int width_ = 0;
    int height_ = 0;
};

bool sameAsPattern(const QImage &image, QRect area, bool second)
{
    if (image.size() != area.size())
        return false;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != (patternAt(area.x() + x, area.y() + y, second) & 0xffffff))
                return false;
        }
    }
    return true;
}

bool overlayShown()
{
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow *window) { return window->isExposed(); });
}

class ScreenCaptureX11Test : public testing::Test {
protected:
    void SetUp() override { root.paint(false); }

    // Starts choosing a region and waits until the overlay is up.
    QCoro::Task<std::optional<QImage>> open()
    {
        auto chosen = capture.selectRegion({});
        EXPECT_TRUE(waitUntil(&overlayShown)) << "the overlay is shown";
        return chosen;
    }

    // Presses keys until the overlay ends: it takes the keyboard once the server has shown it.
    bool pressUntilItEnds(const QString &keys, const QCoro::Task<std::optional<QImage>> &chosen)
    {
        return waitUntil([&] {
            xdotool({QStringLiteral("key"), keys});
            return waitUntil([&] { return chosen.isReady(); }, 1s);
        });
    }

    RootPattern root;
    X11ScreenCapture capture;
};

TEST_F(ScreenCaptureX11Test, ADragTakesExactlyTheScreensPixelsUnderIt)
{
    auto chosen = open();
    // The picture is frozen: what the screen shows from now on is not taken.
    root.paint(true);
    xdotool({QStringLiteral("mousemove"), QStringLiteral("301"), QStringLiteral("203"), QStringLiteral("mousedown"),
             QStringLiteral("1"), QStringLiteral("mousemove"), QStringLiteral("350"), QStringLiteral("230"),
             QStringLiteral("mousemove"), QStringLiteral("401"), QStringLiteral("263"), QStringLiteral("mouseup"),
             QStringLiteral("1")});
    const std::optional<QImage> region = test::await(std::move(chosen));
    ASSERT_TRUE(region.has_value());
    EXPECT_EQ(region->size(), QSize(100, 60));
    EXPECT_TRUE(sameAsPattern(*region, QRect(301, 203, 100, 60), false)) << "pixel for pixel, as the screen was";
    EXPECT_FALSE(overlayShown()) << "the overlay is gone";
}

TEST_F(ScreenCaptureX11Test, EnterTakesTheWholeScreenAndEscapeNothing)
{
    auto whole = open();
    ASSERT_TRUE(pressUntilItEnds(QStringLiteral("Return"), whole));
    const std::optional<QImage> screen = test::await(std::move(whole));
    ASSERT_TRUE(screen.has_value());
    EXPECT_TRUE(sameAsPattern(*screen, QRect(QPoint(0, 0), root.size()), false));

    auto cancelled = open();
    ASSERT_TRUE(pressUntilItEnds(QStringLiteral("Escape"), cancelled));
    EXPECT_EQ(test::await(std::move(cancelled)), std::nullopt);
    EXPECT_FALSE(overlayShown()) << "nothing is left open";
}

TEST_F(ScreenCaptureX11Test, CancellingClosesTheOverlay)
{
    CancellationSource source;
    auto chosen = capture.selectRegion(source.token());
    ASSERT_TRUE(waitUntil(&overlayShown));
    source.cancel();
    EXPECT_THROW(test::await(std::move(chosen)), CancelledError);
    EXPECT_FALSE(overlayShown());
}

// A page of text over the whole screen, light or dark, as a reader shows an article.
class PageWindow final : public QRasterWindow {
public:
    explicit PageWindow(bool dark)
        : dark_(dark)
    {
        setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        show();
    }
    // Where the first paragraph is, in the window's points.
    static QRect paragraph() { return {60, 110, 520, 90}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), dark_ ? QColor(32, 33, 36) : QColor(250, 250, 247));
        painter.setPen(dark_ ? QColor(232, 234, 237) : QColor(30, 30, 30));
        QFont title(QStringLiteral("DejaVu Sans"));
        title.setPixelSize(28);
        title.setBold(true);
        painter.setFont(title);
        painter.drawText(QPoint(60, 80), QStringLiteral("Travel notes · 旅行笔记"));
        QFont body(QStringLiteral("WenQuanYi Micro Hei"));
        body.setPixelSize(18);
        painter.setFont(body);
        painter.drawText(paragraph(), Qt::TextWordWrap,
                         QStringLiteral("Good morning, my friend. The train to the airport leaves from platform four "
                                        "at half past seven every morning."));
        painter.drawText(QRect(60, 220, 520, 90), Qt::TextWordWrap,
                         QStringLiteral("早上好，我的朋友。去机场的火车每天早上七点半从四号站台出发。"));
    }

private:
    bool dark_;
};

// The overlay as a person sees it, over a light page and a dark one, and with a
// right-to-left interface: first with its hint and crosshair, then mid-drag with the
// rectangle and its size. Saved as pictures when TOLVI_SCREENSHOTS names a folder.
TEST_F(ScreenCaptureX11Test, TheOverlayShowsTheDragOverAFrozenPage)
{
    const QString folder = qEnvironmentVariable("TOLVI_SCREENSHOTS");
    const auto picture = [&folder](const QString &name) {
        if (folder.isEmpty())
            return;
        test::waitUntil([] { return false; }, 300ms); // the overlay paints what changed
        QDir().mkpath(folder);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(name + QStringLiteral(".png")));
    };
    const struct {
        const char *name;
        bool dark;
        const char *language;
    } looks[] = {{"overlay-light", false, "en"}, {"overlay-dark", true, "zh-Hans"}, {"overlay-right-to-left", false, "ar"}};
    for (const auto &look : looks) {
        SCOPED_TRACE(look.name);
        SettingsStore::shared().setString(SettingsStore::Key::interfaceLanguage, QString::fromLatin1(look.language));
        PageWindow page(look.dark);
        ASSERT_TRUE(waitUntil([&] { return page.isExposed(); }));
        // xdotool speaks the screen's pixels; the page is laid out in Qt's points.
        const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QRect text(PageWindow::paragraph().topLeft() * scale, PageWindow::paragraph().size() * scale);
        auto chosen = open();
        xdotool({QStringLiteral("mousemove"), QString::number(text.x() + 300), QString::number(text.y() + 200)});
        picture(QString::fromLatin1(look.name) + QStringLiteral("-hint"));
        xdotool({QStringLiteral("mousemove"), QString::number(text.x() - 6), QString::number(text.y() - 6),
                 QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                 QString::number(text.x() + text.width() + 6), QString::number(text.y() + text.height() + 6)});
        picture(QString::fromLatin1(look.name) + QStringLiteral("-drag"));
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        const std::optional<QImage> region = test::await(std::move(chosen));
        ASSERT_TRUE(region.has_value());
        EXPECT_EQ(region->size(), text.size() + QSize(12, 12)) << "the paragraph and its margin";
    }
    SettingsStore::shared().remove(SettingsStore::Key::interfaceLanguage);
}

} // namespace
} // namespace tolvi
