#include "platform/Processes.h"
#include "platform/x11/X11CopyKeystroke.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace tolvi {
namespace {

TEST(CopyShortcut, NeverInterruptsATerminalsProgram)
{
    const std::optional<bool> unknown;
    const struct {
        const char *windowClass;
        bool focusedIsTerminal;
        std::optional<bool> holdsPseudoTerminal;
        CopyShortcut shortcut;
    } cases[] = {
        {"kate", false, false, CopyShortcut::controlC},
        {"", false, false, CopyShortcut::controlC},
        {"Gnome-terminal", false, true, CopyShortcut::controlShiftC},
        {"konsole", false, true, CopyShortcut::controlShiftC},
        {"Alacritty", false, true, CopyShortcut::controlShiftC},
        {"SomeNewTerminal", true, true, CopyShortcut::controlShiftC}, // told by its accessible role
        {"XTerm", false, true, CopyShortcut::none},
        {"UXTerm", true, true, CopyShortcut::none},
        {"URxvt", false, true, CopyShortcut::none},
        // A terminal on no list, with no accessible role: its pseudo-terminal tells.
        {"mlterm", false, true, CopyShortcut::none},
        {"code", false, true, CopyShortcut::none}, // an editor with a terminal inside
        // A process that cannot be looked at may be a terminal.
        {"kate", false, unknown, CopyShortcut::none},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(copyShortcutFor(QString::fromUtf8(c.windowClass), c.focusedIsTerminal, c.holdsPseudoTerminal),
                  c.shortcut)
            << c.windowClass << (c.focusedIsTerminal ? " (terminal role)" : "");
    }
}

// A process that runs `script`, which holds a pseudo-terminal's master side, either
// itself or in a child of its own.
class RunningProcess {
public:
    explicit RunningProcess(const QString &shellCommand)
    {
        process_.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shellCommand});
        process_.waitForStarted();
    }
    ~RunningProcess()
    {
        process_.kill();
        process_.waitForFinished();
    }
    qint64 pid() const { return process_.processId(); }
    bool waitForLine() { return process_.waitForReadyRead(10000); }

private:
    QProcess process_;
};

TEST(CopyShortcut, TerminalsAreToldByTheirPseudoTerminal)
{
    EXPECT_EQ(Processes::holdsPseudoTerminal(QCoreApplication::applicationPid()), false);

    RunningProcess plain(QStringLiteral("echo started; exec sleep 60"));
    ASSERT_TRUE(plain.waitForLine());
    EXPECT_EQ(Processes::holdsPseudoTerminal(plain.pid()), false);

    // `script` opens /dev/ptmx, as every terminal emulator does; here it is the shell's
    // child, as an editor's terminal runs in a helper process.
    RunningProcess withTerminal(QStringLiteral("script -qfc 'echo started; sleep 60' /dev/null; true"));
    ASSERT_TRUE(withTerminal.waitForLine());
    EXPECT_EQ(Processes::holdsPseudoTerminal(withTerminal.pid()), true);
}

} // namespace
} // namespace tolvi
