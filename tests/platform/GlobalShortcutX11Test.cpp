// The global shortcut on a real X server, pressed with xdotool as a person would.
#include "platform/x11/X11GlobalShortcut.h"
#include "platform/x11/X11Keyboard.h"
#include "platform/x11/XcbConnection.h"

#include "support/DesktopApplication.h"
#include "support/TestEnvironment.h"

#include <utility>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

namespace tolvi {
namespace {

using namespace std::chrono_literals;
using Key = GlobalShortcut::Key;
using test::xdotool;

// The modifiers that every grab in this file carries; the lock variants are added on top of them.
constexpr quint16 controlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

// Another client of the X server, which may hold key combinations itself.
class OtherClient {
public:
    // Grabs Control+Alt and the key with these extra modifiers; the X error code, 0 for success.
    int grab(quint32 keysym, quint16 extra)
    {
        // The first keycode the keyboard maps to the keysym; value(0) gives 0 when there is none.
        const quint8 keycode = X11Keyboard::keycodes(connection_.get(), {keysym}).value(0);
        // A checked grab on the root window, so that a refusal comes back here as an error reply;
        // XCB_ACCESS means another client holds that exact combination.
        const auto error = xcbReply(xcb_request_check(
            connection_.get(), xcb_grab_key_checked(connection_.get(), true, connection_.root(), controlAlt | extra,
                                                    keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));
        return error ? error->error_code : 0;
    }
    // Whether the combination is free in every variant of Caps Lock and Num Lock; takes it.
    bool canGrabEveryVariant(quint32 keysym)
    {
        const quint16 numLock = X11Keyboard::modifierMask(connection_.get(), 0xff7f);
        for (const quint16 extra : {quint16(0), quint16(XCB_MOD_MASK_LOCK), numLock, quint16(numLock | XCB_MOD_MASK_LOCK)}) {
            // Stops at the first refusal, and the variants grabbed before it stay held until
            // releaseAll.
            if (grab(keysym, extra) != 0)
                return false;
        }
        return true;
    }
    void releaseAll()
    {
        // Drops every grab this connection made on the root, whatever the key and modifiers; the
        // flush sends this unchecked request at once, before the test goes on.
        xcb_ungrab_key(connection_.get(), XCB_GRAB_ANY, connection_.root(), XCB_MOD_MASK_ANY);
        xcb_flush(connection_.get());
    }

private:
    // A connection of its own, so its grabs compete with the shortcut's as another program's
    // would.
    XcbConnection connection_{QString()};
};

constexpr quint32 keysymT = 0x74;
constexpr quint32 keysymSpace = 0x20;

bool pressed(QSignalSpy &activations, const char *keys)
{
    const qsizetype before = activations.size();
    xdotool({QStringLiteral("key"), QString::fromLatin1(keys)});
    // The size check also counts an activation that arrived before the wait began; a false result
    // costs the full 2 s.
    return activations.wait(2000) || activations.size() > before;
}

TEST(GlobalShortcutX11, ThePressReachesTolviWithAndWithoutLocks)
{
    X11GlobalShortcut shortcut;
    QSignalSpy activations(&shortcut, &GlobalShortcut::activated);
    // installHandler comes before registerKey in every test here; both return 0 on success.
    ASSERT_EQ(shortcut.installHandler(), 0);
    ASSERT_EQ(shortcut.registerKey(Key::t), 0);
    EXPECT_TRUE(pressed(activations, "ctrl+alt+t"));
    // Each lock is switched on, the shortcut is pressed, and the lock is switched off again, so
    // the next case starts unlocked.
    for (const char *lock : {"Num_Lock", "Caps_Lock"}) {
        xdotool({QStringLiteral("key"), QString::fromLatin1(lock)});
        EXPECT_TRUE(pressed(activations, "ctrl+alt+t")) << lock;
        xdotool({QStringLiteral("key"), QString::fromLatin1(lock)});
    }
    EXPECT_FALSE(pressed(activations, "ctrl+t")) << "without Alt it is not the shortcut";
    // Three activations: plain, with Num Lock and with Caps Lock; ctrl+t added none.
    EXPECT_EQ(activations.size(), 3);

    shortcut.unregisterKey();
    EXPECT_FALSE(pressed(activations, "ctrl+alt+t"));
    OtherClient other;
    // canGrabEveryVariant succeeding on all four variants shows that unregisterKey released each
    // grab.
    EXPECT_TRUE(other.canGrabEveryVariant(keysymT)) << "nothing stays taken";
    other.releaseAll();
}

TEST(GlobalShortcutX11, ACombinationHeldByAnotherClientIsRefusedWithNothingTaken)
{
    OtherClient other;
    // Only one variant is the other client's: Tolvi takes the first ones before it fails.
    ASSERT_EQ(other.grab(keysymT, XCB_MOD_MASK_LOCK), 0);
    X11GlobalShortcut shortcut;
    ASSERT_EQ(shortcut.installHandler(), 0);
    // The other client holds only the Caps Lock variant, yet registration fails as a whole.
    const int status = shortcut.registerKey(Key::t);
    EXPECT_EQ(status, XCB_ACCESS) << "BadAccess";
    EXPECT_TRUE(shortcut.isHeldByAnother(status));
    EXPECT_FALSE(shortcut.isHeldByAnother(XCB_MATCH));
    other.releaseAll();
    // Every variant is free once the other client lets go, so the variants the shortcut grabbed
    // before failing were released.
    EXPECT_TRUE(other.canGrabEveryVariant(keysymT)) << "what Tolvi had taken was given back";
    other.releaseAll();
}

TEST(GlobalShortcutX11, SwitchingTheCombinationMovesTheGrab)
{
    X11GlobalShortcut shortcut;
    QSignalSpy activations(&shortcut, &GlobalShortcut::activated);
    ASSERT_EQ(shortcut.installHandler(), 0);
    ASSERT_EQ(shortcut.registerKey(Key::t), 0);
    // A second registerKey replaces the first combination rather than adding one.
    ASSERT_EQ(shortcut.registerKey(Key::space), 0);
    EXPECT_TRUE(pressed(activations, "ctrl+alt+space"));
    EXPECT_FALSE(pressed(activations, "ctrl+alt+t"));
    OtherClient other;
    EXPECT_TRUE(other.canGrabEveryVariant(keysymT));
    // Space stays held by the shortcut; the T grabs just taken by the other client are dropped by
    // releaseAll.
    EXPECT_FALSE(other.canGrabEveryVariant(keysymSpace));
    other.releaseAll();
}

TEST(GlobalShortcutX11, TheSelectionsAndTheRegionsShortcutsEachTakeTheirOwnCombination)
{
    X11GlobalShortcut selection;
    X11GlobalShortcut region;
    QSignalSpy selections(&selection, &GlobalShortcut::activated);
    QSignalSpy regions(&region, &GlobalShortcut::activated);
    ASSERT_EQ(selection.installHandler(), 0);
    ASSERT_EQ(region.installHandler(), 0);
    ASSERT_EQ(selection.registerKey(Key::t), 0);
    for (const auto &[key, keys] : {std::pair{Key::r, "ctrl+alt+r"}, std::pair{Key::o, "ctrl+alt+o"}}) {
        SCOPED_TRACE(keys);
        ASSERT_EQ(region.registerKey(key), 0);
        const qsizetype before = selections.size();
        // Keys arrive in order: once the second press reached the selection's, the first was handled.
        xdotool({QStringLiteral("key"), QString::fromLatin1(keys)});
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+t")});
        ASSERT_TRUE(test::waitUntil([&] { return selections.size() == before + 1; }));
        // Both spies rise by one each round, so `before` also serves as the region's earlier
        // count: 0 then 1 in the first round, 1 then 2 in the second.
        EXPECT_EQ(regions.size(), before + 1) << "the region's press reached the region's shortcut only";
    }
}

} // namespace
} // namespace tolvi
