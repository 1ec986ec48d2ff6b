#pragma once

// The reader with the real X11 and AT-SPI services, in a desktop session of its own
// (run-in-x11-session.sh) with the accessibility bus on, for the tests that read real
// applications.
#include "selection/SelectedTextReader.h"

#include "support/DesktopApplication.h"
#include "support/TestEnvironment.h"
#include "support/X11Desktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace tolvi::test {

inline const QString clipboardBefore = QStringLiteral("on the clipboard before the read");

// A terminal whose program prints a line and logs every byte the terminal sends it, in
// raw mode, so an interrupt shows as the byte 0x03 instead of ending it.
class LoggingTerminal {
public:
    explicit LoggingTerminal(const QString &terminal = QStringLiteral("xterm"))
        : log_(directory_.filePath(QStringLiteral("input")))
        , application_(terminal,
                       {QStringLiteral("-geometry"), QStringLiteral("60x8+40+40"), QStringLiteral("-e"),
                        QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"),
                        QStringLiteral("import os, sys, tty\n"
                                       "print('terminalword and more', flush=True)\n"
                                       "tty.setraw(0)\n"
                                       "log = open(sys.argv[1], 'ab', 0)\n"
                                       "while True: log.write(os.read(0, 1))\n"),
                        log_})
    {
        writeFile(log_, {});
    }
    qint64 pid() const { return application_.pid(); }
    void doubleClick(int x, int y) const { application_.doubleClick(x, y); }
    QByteArray received() const { return readFile(log_); }

private:
    QTemporaryDir directory_;
    QString log_;
    DesktopApplication application_;
};

class ReaderX11Fixture : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(X11Desktop::enableAccessibility()); }

    void SetUp() override
    {
        // The applications of earlier tests owned the clipboard; the news of their end
        // may still be on its way, and would pass for a copy. Wait until it is quiet.
        quint64 count = 0;
        do {
            if (clipboardText() != clipboardBefore)
                QGuiApplication::clipboard()->setText(clipboardBefore);
            count = desktop.clipboard.changeCount();
            await(sleepFor(std::chrono::milliseconds(250), {}));
        } while (count != desktop.clipboard.changeCount());
        reader = std::make_unique<SelectedTextReader>(desktop.services());
    }

    bool bringToFront(qint64 pid) { return desktop.bringToFront(pid); }

    QString label(qint64 pid, const char *suffix) const
    {
        return desktop.watcher.application(pid)->name + QString::fromUtf8(suffix);
    }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

    QString read() { return await(reader->readSelection({})); }
    SelectionError readError() { return awaitError<SelectionError>(reader->readSelection({})); }

    X11Desktop desktop;
    X11ApplicationWatcher &watcher = desktop.watcher;
    AtspiFocusedElementReader &elements = desktop.elements;
    X11PrimarySelection &primary = desktop.primary;
    X11CopyKeystroke &keystroke = desktop.keystroke;
    std::unique_ptr<SelectedTextReader> reader;
};

} // namespace tolvi::test
