// The whole application, as a person meets it, in a desktop session of its own:
//   shortcutToPanel  Ctrl+Alt+T over a GTK field with a selection, until the panel
//                    shows that selection (read by the benchmark through AT-SPI)
//   shortcutToTranslation/<application>
//                    Ctrl+Alt+T over a sentence selected in xterm, a GTK window, Firefox,
//                    Chromium (started as people start it) and LibreOffice Writer, until
//                    the panel shows Apertium's translation, warm
//   nothingSelected/<application>
//                    the same with nothing selected (after an earlier selection where the
//                    application keeps one), until the panel says so
//   overlayShown     `tolvi --translate-region` run beside the running Tolvi (or the
//                    D-Bus call it makes), until the region overlay is mapped
//   regionToTranslation/<lines>/<scale>
//                    the mouse button released after a drag over a sentence shown as
//                    pixels (one line or ten), until the panel shows its Apertium
//                    translation; Tolvi with Qt scaling the screen 1× or 2×
//   coldStart        start until the main window is mapped, Tolvi beside GoldenDict
//   idleMemory       resident memory 5 s after start, Tolvi beside GoldenDict
// Targets: shortcutToPanel median ≤ 100 ms; shortcutToTranslation ≤ 300 ms and
// nothingSelected ≤ 500 ms per application; overlayShown ≤ 100 ms; regionToTranslation
// of one line ≤ 300 ms; Tolvi's start ≤ 0.5 × GoldenDict's; its idle memory ≤ 0.4 ×
// GoldenDict's.
// Runs in a desktop session: tests/support/run-in-x11-session.sh build/bin/tolvi_application_benchmark
// (GoldenDict from Debian's goldendict package; without it only Tolvi is measured.)
#include "platform/x11/X11Keyboard.h"
#include "platform/x11/XcbConnection.h"

#include "support/AccessibleTree.h"
#include "support/DesktopApplication.h"
#include "support/TestEnvironment.h"
#include "support/WebBrowser.h"
#include "support/TextImages.h"
#include "support/X11Desktop.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <benchmark/benchmark.h>

#include <atspi/atspi.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace tolvi;
using test::DesktopApplication;
using test::waitUntil;
using test::xdotool;

// Presses Control+Alt+T through XTest, as a keyboard would.
void pressShortcut(XcbConnection &connection)
{
    const QList<quint8> keys = X11Keyboard::keycodes(connection.get(), {0xffe3, 0xffe9, 0x74});
    for (const quint8 key : keys)
        xcb_test_fake_input(connection.get(), XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    for (auto key = keys.crbegin(); key != keys.crend(); ++key)
        xcb_test_fake_input(connection.get(), XCB_KEY_RELEASE, *key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(connection.get());
}

// Starts Tolvi in a home of its own; `settings` are lines of its settings file.
class Tolvi {
public:
    explicit Tolvi(const QByteArray &settings, const QStringList &arguments = {},
                   const QProcessEnvironment &extra = QProcessEnvironment())
    {
        QFile file(home_.filePath(QStringLiteral("config/Tolvi/Tolvi.conf")));
        QDir().mkpath(home_.filePath(QStringLiteral("config/Tolvi")));
        file.open(QIODevice::WriteOnly);
        file.write("[General]\n" + settings);
        file.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        environment.insert(extra);
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(TOLVI_APPLICATION), arguments);
    }
    QProcessEnvironment environment() const { return process_.processEnvironment(); }
    ~Tolvi()
    {
        process_.terminate();
        if (!process_.waitForFinished(10'000))
            process_.kill();
        waitUntil([] { return !QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.tolvi.Tolvi")); });
    }
    qint64 pid() const { return process_.processId(); }
    bool waitForInstance() const
    {
        return waitUntil([] { return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.tolvi.Tolvi")); });
    }

private:
    QTemporaryDir home_;
    QProcess process_;
};

// Text that appears in an application's accessible elements, heard from AT-SPI's events
// (polling the tree would load the application it measures).
class TextEvents {
public:
    explicit TextEvents(qint64 pid)
        : pid_(pid)
        , listener_(atspi_event_listener_new(&TextEvents::onEvent, this, nullptr))
    {
        atspi_init();
        for (const char *type : types)
            atspi_event_listener_register(listener_, type, nullptr);
    }
    ~TextEvents()
    {
        for (const char *type : types)
            atspi_event_listener_deregister(listener_, type, nullptr);
        g_object_unref(listener_);
    }

    bool waitFor(const QString &text)
    {
        expected_ = text;
        seen_ = false;
        return waitUntil([this] { return seen_; }, std::chrono::seconds(10));
    }
    // Any text that appears in the element named `name`.
    bool waitForAnyIn(const QString &name)
    {
        expected_.clear();
        element_ = name;
        seen_ = false;
        const bool seen = waitUntil([this] { return seen_; }, std::chrono::seconds(30));
        element_.clear();
        return seen;
    }

private:
    // Text put into a pane, a label's new text, and an element that comes into view (a
    // message shown in a label of its own, whose text was set while it was hidden).
    static constexpr const char *types[] = {"object:text-changed:insert", "object:property-change:accessible-name",
                                            "object:state-changed:showing"};

    static void onEvent(AtspiEvent *event, void *data)
    {
        auto *self = static_cast<TextEvents *>(data);
        const guint pid = atspi_accessible_get_process_id(event->source, nullptr);
        if (pid == guint(self->pid_)) {
            if (G_VALUE_HOLDS_STRING(&event->any_data))
                self->heard(QString::fromUtf8(g_value_get_string(&event->any_data)), event->source);
            else if (event->detail1 == 1 && self->element_.isEmpty())
                self->heardShown(event->source);
        }
        g_boxed_free(ATSPI_TYPE_EVENT, event);
    }

    void heard(const QString &inserted, AtspiAccessible *source)
    {
        if (element_.isEmpty()) {
            seen_ = seen_ || inserted.trimmed() == expected_; // a line selected whole ends in its break
        } else if (!inserted.isEmpty()) {
            seen_ = seen_ || nameOf(source) == element_;
        }
    }

    void heardShown(AtspiAccessible *source) { seen_ = seen_ || nameOf(source) == expected_; }

    static QString nameOf(AtspiAccessible *element)
    {
        gchar *name = atspi_accessible_get_name(element, nullptr);
        const QString text = QString::fromUtf8(name);
        g_free(name);
        return text;
    }

    qint64 pid_;
    AtspiEventListener *listener_;
    QString expected_;
    QString element_;
    bool seen_ = false;
};

// Windows that the X server maps and unmaps outside the window manager's care (the
// region overlay), and the pointer and keys of XTest.
class OverlayWatch {
public:
    OverlayWatch()
    {
        const quint32 mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x11_.get(), x11_.root(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(x11_.get());
    }
    // Forgets what came before.
    void drain()
    {
        while (auto event = xcbReply(xcb_poll_for_event(x11_.get()))) {
        }
    }
    // The next override-redirect window mapped; 0 when none comes in 10 s.
    quint32 waitForMap()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10'000) {
            while (auto event = xcbReply(xcb_poll_for_event(x11_.get()))) {
                if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                    continue;
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event.get());
                if (map->override_redirect && !ignored.contains(map->window))
                    return map->window;
            }
            QThread::usleep(200);
        }
        return 0;
    }
    // Presses a key until the window is unmapped.
    bool closeWith(quint32 window, quint32 keysym)
    {
        const quint8 key = X11Keyboard::keycodes(x11_.get(), {keysym}).value(0);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10'000) {
            xcb_test_fake_input(x11_.get(), XCB_KEY_PRESS, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
            xcb_test_fake_input(x11_.get(), XCB_KEY_RELEASE, key, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
            xcb_flush(x11_.get());
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < 200) {
                while (auto event = xcbReply(xcb_poll_for_event(x11_.get()))) {
                    const auto *unmap = reinterpret_cast<const xcb_unmap_notify_event_t *>(event.get());
                    if ((event->response_type & 0x7f) == XCB_UNMAP_NOTIFY && unmap->window == window)
                        return true;
                }
                QThread::usleep(500);
            }
        }
        return false;
    }
    // Moves the pointer to `from` with the button down, then to `to`; releases it last.
    void drag(QPoint from, QPoint to)
    {
        move(from);
        xcb_test_fake_input(x11_.get(), XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        move((from + to) / 2);
        move(to);
    }
    void release()
    {
        xcb_test_fake_input(x11_.get(), XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
        xcb_flush(x11_.get());
    }

    QList<quint32> ignored; // the benchmark's own windows

private:
    void move(QPoint to)
    {
        xcb_test_fake_input(x11_.get(), XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, x11_.root(), qint16(to.x()),
                            qint16(to.y()), 0);
        xcb_flush(x11_.get());
    }

    XcbConnection x11_{QString()};
};

// A sentence shown only as pixels, as in a picture or a video.
class SentenceWindow final : public QRasterWindow {
public:
    SentenceWindow(const QString &text, double scale)
        : picture_(test::TextImages::render({QStringLiteral("sentence"), text, QStringLiteral("en"),
                                             QStringLiteral("DejaVu Sans"), 16, scale}))
    {
        setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
        setGeometry(QRect(QPoint(60, 60), picture_.size()));
        show();
        waitUntil([this] { return isExposed(); });
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
};

const QString overlayCall = QStringLiteral("TranslateScreenRegion");

bool callTolvi(const QString &method)
{
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.tolvi.Tolvi"), QStringLiteral("/org/tolvi/Tolvi"), QStringLiteral("org.tolvi.Tolvi"), method);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

// `command`: through `tolvi --translate-region`, which hands the request to the running
// Tolvi; otherwise the D-Bus call it makes.
void overlayShown(benchmark::State &state, bool command)
{
    const Tolvi tolvi("translationSource=en\ntranslationTarget=es\n", {QStringLiteral("--background")});
    if (!tolvi.waitForInstance()) {
        state.SkipWithError("no Tolvi");
        return;
    }
    OverlayWatch overlays;
    for (auto _ : state) {
        state.PauseTiming();
        overlays.drain();
        QProcess second;
        second.setProcessEnvironment(tolvi.environment());
        state.ResumeTiming();
        if (command)
            second.start(QStringLiteral(TOLVI_APPLICATION), {QStringLiteral("--translate-region")});
        else
            callTolvi(overlayCall);
        const quint32 overlay = overlays.waitForMap();
        state.PauseTiming();
        if (overlay == 0 || !overlays.closeWith(overlay, 0xff1b)) {
            state.SkipWithError("no overlay, or it did not close");
            return;
        }
        second.waitForFinished();
        state.ResumeTiming();
    }
}

const QString oneLine = QStringLiteral("Good morning, my friend. The train leaves at half past seven.");

QString tenLines()
{
    const QStringList lines{
        QStringLiteral("The museum opens at nine in the morning and closes"),
        QStringLiteral("at six in the evening from Tuesday to Sunday. Tickets"),
        QStringLiteral("can be bought at the entrance or on the website, and"),
        QStringLiteral("children under twelve enter for free. Guided tours"),
        QStringLiteral("leave every hour from the main hall and last about"),
        QStringLiteral("forty minutes. Photographs are allowed in most rooms,"),
        QStringLiteral("but please do not use the flash near the paintings."),
        QStringLiteral("The cafe on the second floor serves lunch until three,"),
        QStringLiteral("and the shop sells books, posters and small gifts for"),
        QStringLiteral("visitors who want to remember their day with us.")};
    return lines.join(QLatin1Char('\n'));
}

// The median of the presses' own times, which the summary reports (Google Benchmark
// gives their mean).
void recordMedian(benchmark::State &state, std::vector<double> milliseconds)
{
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}

// The mouse button released at the end of a drag over the sentence, until the panel
// shows the translation.
void regionToTranslation(benchmark::State &state, int lines, int scale)
{
    QProcessEnvironment scaled;
    scaled.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    const Tolvi tolvi("translationSource=en\ntranslationTarget=es\n", {QStringLiteral("--background")}, scaled);
    if (!tolvi.waitForInstance()) {
        state.SkipWithError("no Tolvi");
        return;
    }
    const SentenceWindow sentence(lines == 1 ? oneLine : tenLines(), scale);
    OverlayWatch overlays;
    overlays.ignored.append(quint32(sentence.winId()));
    TextEvents shown(tolvi.pid());
    const QRect over = sentence.geometry().adjusted(-4, -4, 4, 4);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        state.PauseTiming();
        overlays.drain();
        if (!callTolvi(overlayCall) || overlays.waitForMap() == 0) {
            state.SkipWithError("no overlay");
            return;
        }
        overlays.drag(over.topLeft(), over.bottomRight());
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        overlays.release();
        if (!shown.waitForAnyIn(QStringLiteral("译文"))) {
            state.SkipWithError("the panel did not show a translation");
            return;
        }
        milliseconds.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    recordMedian(state, milliseconds);
}

void shortcutToPanel(benchmark::State &state)
{
    DesktopApplication source(DesktopApplication::gtkWindow(),
                              {QStringLiteral("Source"), QStringLiteral("start"), QStringLiteral("text")});
    source.waitForLine(QStringLiteral("ready"));
    const Tolvi tolvi("translationShortcut=t\ntranslationAutoTranslate=false\n", {QStringLiteral("--background")});
    X11ApplicationWatcher watcher{QStringLiteral("Tolvi")};
    XcbConnection keyboard{QString()};
    if (!tolvi.waitForInstance() || !test::bringToFront(watcher, source.pid())) {
        state.SkipWithError("no Tolvi or no source");
        return;
    }
    TextEvents shown(tolvi.pid());
    int round = 0;
    for (auto _ : state) {
        // A new selection each round, so that the panel's text tells the new read.
        state.PauseTiming();
        const QString text = QStringLiteral("words number %1").arg(++round);
        test::bringToFront(watcher, source.pid());
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        xdotool({QStringLiteral("type"), text});
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        QThread::msleep(200);
        state.ResumeTiming();
        pressShortcut(keyboard);
        if (!shown.waitFor(text)) {
            state.SkipWithError("the panel did not show the selection");
            return;
        }
    }
}

// An application of the distribution with a sentence that a person selects, and a way
// to leave nothing selected.
class SelectionSource {
public:
    virtual ~SelectionSource() = default;
    virtual qint64 pid() const = 0;
    virtual bool select() = 0;
    virtual bool deselect() = 0;
};

const QString sentence = QStringLiteral("Good morning, my friend.");
const QString translated = QStringLiteral("Buenos días, mi amigo.");

class TerminalSource final : public SelectionSource {
public:
    TerminalSource()
        : application_(QStringLiteral("xterm"),
                       {QStringLiteral("-geometry"), QStringLiteral("60x8+40+40"), QStringLiteral("-e"), QStringLiteral("/bin/sh"),
                        QStringLiteral("-c"), QStringLiteral("echo '%1'; exec sleep 3600").arg(sentence)})
    {
        elsewhereText_.open();
        elsewhereText_.write("elsewhere");
        elsewhereText_.flush();
    }
    qint64 pid() const override { return application_.pid(); }
    bool select() override
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), application_.window(), QStringLiteral("10"),
                 QStringLiteral("8"), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"),
                 QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        return true;
    }
    // Another application takes PRIMARY: the terminal has nothing selected any more. (This
    // process could not take it: without events of its own it has no recent X timestamp,
    // and the server ignores an owner older than the terminal's selection.)
    bool deselect() override
    {
        elsewhere_.reset();
        elsewhere_ = std::make_unique<DesktopApplication>(DesktopApplication::primaryOwner(),
                                                          QStringList{elsewhereText_.fileName()});
        return elsewhere_->waitForLine(QStringLiteral("ready"));
    }

private:
    DesktopApplication application_;
    QTemporaryFile elsewhereText_;
    std::unique_ptr<DesktopApplication> elsewhere_;
};

class GtkSource final : public SelectionSource {
public:
    GtkSource()
        // A multi-line view: a GTK text field selects all of itself when the window gets
        // its focus back from the shortcut's keyboard grab, so it never has nothing selected.
        : application_(DesktopApplication::gtkWindow(), {QStringLiteral("Source"), sentence, QStringLiteral("textview")})
    {
        application_.waitForLine(QStringLiteral("ready"));
    }
    qint64 pid() const override { return application_.pid(); }
    bool select() override
    {
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        return true;
    }
    bool deselect() override
    {
        xdotool({QStringLiteral("key"), QStringLiteral("End")});
        return true;
    }

private:
    DesktopApplication application_;
};

class BrowserSource final : public SelectionSource {
public:
    explicit BrowserSource(test::WebBrowser::Kind kind)
        : browser_(kind)
    {
        browser_.waitUntilShown();
    }
    qint64 pid() const override { return browser_.pid(); }
    bool select() override
    {
        browser_.tripleClick(test::WebBrowser::firstParagraph);
        return true;
    }
    bool deselect() override
    {
        browser_.click(test::WebBrowser::emptySpace);
        return true;
    }

private:
    test::WebBrowser browser_;
};

class WriterSource final : public SelectionSource {
public:
    WriterSource()
    {
        QFile file(folder_.filePath(QStringLiteral("letter.txt")));
        file.open(QIODevice::WriteOnly);
        file.write(sentence.toUtf8() + "\nThe weather is nice today.\n");
        file.close();
        qputenv("SAL_USE_VCLPLUGIN", "gtk3");
        application_ = std::make_unique<DesktopApplication>(
            QStringLiteral("libreoffice"),
            QStringList{QStringLiteral("--nologo"), QStringLiteral("--norestore"),
                        QStringLiteral("-env:UserInstallation=file://") + folder_.filePath(QStringLiteral("profile")),
                        QStringLiteral("--writer"), file.fileName()});
        X11ApplicationWatcher watcher{QStringLiteral("Tolvi")};
        waitUntil([&] {
            const auto front = watcher.frontmost();
            if (front && front->identifier.startsWith(QStringLiteral("libreoffice")))
                pid_ = front->processId;
            return pid_ != 0;
        }, std::chrono::seconds(90));
    }
    qint64 pid() const override { return pid_; }
    bool select() override
    {
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Home"), QStringLiteral("shift+End")});
        return true;
    }
    bool deselect() override
    {
        xdotool({QStringLiteral("key"), QStringLiteral("Right")});
        return true;
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<DesktopApplication> application_;
    qint64 pid_ = 0;
};

using SourceFactory = std::function<std::unique_ptr<SelectionSource>()>;

std::map<std::string, SourceFactory> selectionSources()
{
    using Kind = test::WebBrowser::Kind;
    return {
        {"xterm", [] { return std::make_unique<TerminalSource>(); }},
        {"gtk", [] { return std::make_unique<GtkSource>(); }},
        {"firefox", [] { return std::make_unique<BrowserSource>(Kind::firefox); }},
        {"chromium", [] { return std::make_unique<BrowserSource>(Kind::chromium); }},
        {"writer", [] { return std::make_unique<WriterSource>(); }},
    };
}

const QString nothingSelected =
    QStringLiteral("没有读取到选中文字。该应用可能不提供选区或不响应自动复制，请重新选中文字后再试。");

// Minimises the selection panel, which keeps the place it was given: put away, it
// leaves the source's window to the pointer and the keyboard.
void putPanelAway()
{
    // xdotool fails its search when there is no such window: a panel not yet shown.
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--name"), QStringLiteral("^选区翻译$")});
    search.waitForFinished();
    const QString panels = QString::fromUtf8(search.readAllStandardOutput());
    for (const QString &panel : panels.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), panel});
}

// From the shortcut to what the panel shows: the translation, or, with nothing selected,
// the message that says so. The first press (which starts the engine) is not timed.
// Before each timed press with nothing selected, an untimed one over a selection changes
// the panel's text, so that the message is heard anew.
void shortcutOver(benchmark::State &state, const SourceFactory &makeSource, bool selected)
{
    const std::unique_ptr<SelectionSource> source = makeSource();
    const Tolvi tolvi("translationShortcut=t\ntranslationTarget=es\n", {QStringLiteral("--background")});
    // The watcher only: AT-SPI is this process's event listener's, on the main thread.
    X11ApplicationWatcher watcher{QStringLiteral("Tolvi")};
    XcbConnection keyboard{QString()};
    if (source->pid() == 0 || !tolvi.waitForInstance()) {
        state.SkipWithError("no Tolvi or no source");
        return;
    }
    TextEvents shown(tolvi.pid());
    const auto prepare = [&](bool withSelection) {
        putPanelAway();
        test::bringToFront(watcher, source->pid());
        source->select();
        if (!withSelection) {
            QThread::msleep(300);
            source->deselect();
        }
        QThread::msleep(300);
    };
    const auto translatedOver = [&] {
        prepare(true);
        pressShortcut(keyboard);
        return shown.waitFor(translated);
    };
    // Tolvi grabs the shortcut a moment after it takes its name.
    if (!waitUntil(translatedOver, std::chrono::seconds(60))) {
        state.SkipWithError("the panel did not show the translation");
        return;
    }
    const QString expected = selected ? translated : nothingSelected;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        state.PauseTiming();
        if (!selected && !translatedOver()) {
            state.SkipWithError("the panel did not show the translation");
            return;
        }
        prepare(selected);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        pressShortcut(keyboard);
        if (!shown.waitFor(expected)) {
            state.SkipWithError(selected ? "the panel did not show the translation"
                                         : "the panel did not say that nothing was selected");
            return;
        }
        milliseconds.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    recordMedian(state, milliseconds);
}

struct Program {
    QString executable;
    QStringList arguments;
};

struct Started {
    double milliseconds = 0;
    double idleMegabytes = 0;
};

double residentMegabytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Starts the program in an empty home, times it to its first window that the window
// manager maps, and reads its memory once it has been idle for five seconds.
Started start(const Program &program)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(program.executable, program.arguments);
    // The window manager lists a window once it has mapped it.
    XcbConnection x11{QString()};
    const quint32 clients = x11.atom("_NET_CLIENT_LIST");
    const quint32 pid = x11.atom("_NET_WM_PID");
    const auto mapped = [&] {
        for (const quint32 window : x11.cardinals(x11.root(), clients, XCB_ATOM_WINDOW)) {
            if (x11.cardinals(window, pid, XCB_ATOM_CARDINAL).value(0) == quint32(process.processId()))
                return true;
        }
        return false;
    };
    while (!mapped() && clock.elapsed() < 30'000)
        QThread::msleep(2);
    const double started = double(clock.nsecsElapsed()) / 1e6;
    QThread::sleep(5);
    const double memory = residentMegabytes(process.processId());
    process.terminate();
    if (!process.waitForFinished(10'000))
        process.kill();
    process.waitForFinished();
    return {started, memory};
}

std::map<std::string, Program> programs()
{
    std::map<std::string, Program> all{
        {"tolvi", {QStringLiteral(TOLVI_APPLICATION), {}}}};
    const QString goldendict = QStandardPaths::findExecutable(QStringLiteral("goldendict"));
    if (!goldendict.isEmpty())
        all["goldendict"] = {goldendict, {}};
    return all;
}

void coldStart(benchmark::State &state, const Program &program)
{
    double memory = 0;
    for (auto _ : state) {
        const Started started = start(program);
        state.SetIterationTime(started.milliseconds / 1000.0);
        memory = started.idleMegabytes;
    }
    state.counters["idle_MB"] = memory;
}

class Reporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.aggregate_name == "median" || run.aggregate_name.empty()) {
                milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
                if (run.counters.count("idle_MB"))
                    megabytes[run.run_name.function_name] = run.counters.at("idle_MB");
                if (run.counters.count("median_ms"))
                    medians[run.run_name.function_name] = run.counters.at("median_ms");
            }
        }
    }
    std::map<std::string, double> milliseconds;
    std::map<std::string, double> megabytes;
    std::map<std::string, double> medians;
};

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (!test::X11Desktop::enableAccessibility())
        return 1;
    benchmark::RegisterBenchmark("shortcutToPanel", shortcutToPanel)
        ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
    for (const auto &[name, source] : selectionSources()) {
        benchmark::RegisterBenchmark(("shortcutToTranslation/" + name).c_str(), shortcutOver, source, true)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(1);
        benchmark::RegisterBenchmark(("nothingSelected/" + name).c_str(), shortcutOver, source, false)
            ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20)->Repetitions(1);
    }
    benchmark::RegisterBenchmark("overlayShown/command", overlayShown, true)
        ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("overlayShown/bus", overlayShown, false)
        ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
    for (const int lines : {1, 10}) {
        for (const int scale : {1, 2}) {
            benchmark::RegisterBenchmark(("regionToTranslation/" + std::to_string(lines) + "/" + std::to_string(scale) + "x").c_str(),
                                         regionToTranslation, lines, scale)
                ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(lines == 1 ? 20 : 10)->Repetitions(1);
        }
    }
    for (const auto &[name, program] : programs()) {
        benchmark::RegisterBenchmark(("coldStart/" + name).c_str(), coldStart, program)
            ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
    }
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto &ms = reporter.milliseconds;
    auto &mb = reporter.megabytes;
    std::printf("shortcut to panel: %.1f ms median (target <= 100)\n", ms["shortcutToPanel"]);
    for (const auto &[name, source] : selectionSources()) {
        std::printf("%-9s shortcut to translation %6.0f ms median (target <= 300), nothing selected %6.0f ms median "
                    "(target <= 500)\n",
                    name.c_str(), reporter.medians["shortcutToTranslation/" + name],
                    reporter.medians["nothingSelected/" + name]);
    }
    std::printf("overlay shown: %.1f ms median after the command, %.1f ms after its D-Bus call (target <= 100)\n",
                ms["overlayShown/command"], ms["overlayShown/bus"]);
    std::printf("region released to translation: one line %.0f ms at 1x, %.0f ms at 2x (target <= 300); ten lines "
                "%.0f ms at 1x, %.0f ms at 2x; on %d cores\n",
                reporter.medians["regionToTranslation/1/1x"], reporter.medians["regionToTranslation/1/2x"],
                reporter.medians["regionToTranslation/10/1x"], reporter.medians["regionToTranslation/10/2x"],
                QThread::idealThreadCount());
    if (ms.count("coldStart/goldendict") && ms["coldStart/goldendict"] > 0)
        std::printf("cold start: Tolvi %.0f ms, GoldenDict %.0f ms, ratio %.2f (target <= 0.5); idle memory: Tolvi "
                    "%.0f MB, GoldenDict %.0f MB, ratio %.2f (target <= 0.4)\n",
                    ms["coldStart/tolvi"], ms["coldStart/goldendict"], ms["coldStart/tolvi"] / ms["coldStart/goldendict"],
                    mb["coldStart/tolvi"], mb["coldStart/goldendict"], mb["coldStart/tolvi"] / mb["coldStart/goldendict"]);
    benchmark::Shutdown();
    return 0;
}
