#include "support/WebBrowser.h"

#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace tolvi::test {

namespace {

const QRgb mark = qRgb(0xff, 0x00, 0xff);

constexpr int markSize = 16;

// The page's corner on the screen, found from the lower right corner of its mark: a bar
// that a browser draws over the top of the page may cover the mark's upper rows.
std::optional<QPoint> findMark()
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    std::optional<QPoint> lowerRight;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == mark)
                lowerRight = QPoint(std::max(x, lowerRight.value_or(QPoint()).x()), y);
        }
    }
    if (!lowerRight)
        return std::nullopt;
    return *lowerRight - QPoint(markSize - 1, markSize - 1);
}

bool pageTookThePointer()
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Tolvi test page \\(ready\\)")});
    search.waitForFinished();
    return !search.readAllStandardOutput().trimmed().isEmpty();
}

QString point(int value)
{
    return QString::number(value);
}

// Preferences that keep a fresh Firefox profile from showing anything but the page.
const char firefoxPreferences[] = R"(user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("startup.homepage_welcome_url", "");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.firstRunURL", "");
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.auto", false);
user_pref("browser.tabs.warnOnClose", false);
user_pref("browser.sessionstore.resume_from_crash", false);
)";

} // namespace

const char *WebBrowser::name(Kind kind)
{
    switch (kind) {
    case Kind::firefox:
        return "Firefox";
    case Kind::chromium:
        return "Chromium";
    case Kind::chromiumAccessible:
        return "Chromium with its accessibility on";
    }
    return "";
}

WebBrowser::WebBrowser(Kind kind)
    : kind_(kind)
{
    const QString page = QStringLiteral("file://" TOLVI_TEST_WEB_PAGE);
    if (kind == Kind::firefox) {
        writeFile(profile_.filePath(QStringLiteral("user.js")), firefoxPreferences);
        process_ = std::make_unique<DesktopApplication>(
            QStringLiteral("firefox-esr"),
            QStringList{QStringLiteral("--no-remote"), QStringLiteral("--new-instance"), QStringLiteral("--profile"),
                        profile_.path(), QStringLiteral("--width"), QStringLiteral("1100"), QStringLiteral("--height"),
                        QStringLiteral("700"), page});
        return;
    }
    // The sandbox needs namespaces that a test machine may not offer; the page is our own.
    QStringList arguments{QStringLiteral("--no-sandbox"),
                          QStringLiteral("--user-data-dir=") + profile_.path(),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--no-default-browser-check"),
                          QStringLiteral("--password-store=basic"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--window-position=0,0"),
                          QStringLiteral("--window-size=1100,700")};
    if (kind == Kind::chromiumAccessible)
        arguments.append(QStringLiteral("--force-renderer-accessibility"));
    arguments.append(page);
    process_ = std::make_unique<DesktopApplication>(QStringLiteral("chromium"), arguments);
}

WebBrowser::~WebBrowser() = default;

bool WebBrowser::waitUntilShown(std::chrono::milliseconds timeout)
{
    // Bars that a browser shows above the page at start move it down once: the mark must
    // stay in place a moment.
    std::optional<QPoint> seen;
    const bool shown = waitUntil([&] {
        const std::optional<QPoint> found = findMark();
        const bool settled = found && found == seen;
        seen = found;
        if (settled)
            origin_ = *found;
        return settled;
    }, timeout);
    // A browser may show its page a while before it takes input: a person clicks into the
    // page until it does, which the page tells in its title.
    return shown && waitUntil([&] {
        click(emptySpace);
        return waitUntil(&pageTookThePointer, std::chrono::seconds(2));
    }, timeout);
}

void WebBrowser::click(QPoint page) const
{
    const QPoint at = onScreen(page);
    xdotool({QStringLiteral("mousemove"), point(at.x()), point(at.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void WebBrowser::tripleClick(QPoint page) const
{
    const QPoint at = onScreen(page);
    xdotool({QStringLiteral("mousemove"), point(at.x()), point(at.y()), QStringLiteral("click"),
             QStringLiteral("--repeat"), QStringLiteral("3"), QStringLiteral("--delay"), QStringLiteral("80"),
             QStringLiteral("1")});
}

void WebBrowser::drag(QPoint from, QPoint to) const
{
    const QPoint start = onScreen(from);
    const QPoint end = onScreen(to);
    const QPoint middle = (start + end) / 2;
    xdotool({QStringLiteral("mousemove"), point(start.x()), point(start.y()), QStringLiteral("mousedown"),
             QStringLiteral("1"), QStringLiteral("mousemove"), point(middle.x()), point(middle.y()),
             QStringLiteral("mousemove"), point(end.x()), point(end.y()), QStringLiteral("mouseup"),
             QStringLiteral("1")});
}

void WebBrowser::keys(const QString &keys) const
{
    xdotool({QStringLiteral("key"), keys});
}

} // namespace tolvi::test
