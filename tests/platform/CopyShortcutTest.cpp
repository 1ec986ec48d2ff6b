#include "platform/x11/X11CopyKeystroke.h"

#include <gtest/gtest.h>

namespace tolvi {
namespace {

TEST(CopyShortcut, NeverInterruptsATerminalsProgram)
{
    const struct {
        const char *windowClass;
        bool focusedIsTerminal;
        CopyShortcut shortcut;
    } cases[] = {
        {"kate", false, CopyShortcut::controlC},
        {"", false, CopyShortcut::controlC},
        {"Gnome-terminal", false, CopyShortcut::controlShiftC},
        {"konsole", false, CopyShortcut::controlShiftC},
        {"Alacritty", false, CopyShortcut::controlShiftC},
        {"SomeNewTerminal", true, CopyShortcut::controlShiftC}, // told by its accessible role
        {"XTerm", false, CopyShortcut::none},
        {"UXTerm", true, CopyShortcut::none},
        {"URxvt", false, CopyShortcut::none},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(copyShortcutFor(QString::fromUtf8(c.windowClass), c.focusedIsTerminal), c.shortcut)
            << c.windowClass << (c.focusedIsTerminal ? " (terminal role)" : "");
    }
}

} // namespace
} // namespace tolvi
