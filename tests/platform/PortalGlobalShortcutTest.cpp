// The shortcut through the desktop portal's GlobalShortcuts interface, played by a
// process of our own (tests/support/portal-service) on a private message bus of each case.
#include "localization/AppLocalization.h"
#include "platform/portal/PortalGlobalShortcut.h"

#include "support/PortalService.h"
#include "support/PrivateBus.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tolvi {
namespace {

using test::PortalService;
using test::PrivateBus;
using test::waitUntil;
using Key = GlobalShortcut::Key;

// The id the selection shortcut is declared and bound under, which activations must carry to reach
// it; the region shortcut uses "translate-region".
const QString shortcutId = QStringLiteral("translate-selection");
// Method names passed to portal.hold(), which keeps that method's answer back until release().
const QString registerMethod = QStringLiteral("Register");
const QString createSessionMethod = QStringLiteral("CreateSession");
const QString bindMethod = QStringLiteral("BindShortcuts");

// What a shortcut emitted.
struct Emissions {
    // The token of each activation, in order of arrival.
    QStringList activations;
    // The status of each registrationFailed, in order.
    QList<int> failures;
    // How many times offeredChanged fired.
    int offeredChanges = 0;
    // boundTrigger() at each boundTriggerChanged.
    QStringList boundTriggers;
};

// Each recorder is connected with the shortcut as context, so the connections end when it is
// destroyed; `emitted` is captured by reference and must outlive the shortcut, which every caller
// ensures by declaring it first.
std::unique_ptr<PortalGlobalShortcut> makeShortcut(QDBusConnection connection, Emissions &emitted)
{
    auto shortcut = std::make_unique<PortalGlobalShortcut>(connection);
    PortalGlobalShortcut *raw = shortcut.get();
    QObject::connect(raw, &GlobalShortcut::activated, raw,
                     [&emitted](const QString &token) { emitted.activations.append(token); });
    QObject::connect(raw, &GlobalShortcut::registrationFailed, raw,
                     [&emitted](int status) { emitted.failures.append(status); });
    QObject::connect(raw, &GlobalShortcut::offeredChanged, raw, [&emitted] { ++emitted.offeredChanges; });
    QObject::connect(raw, &GlobalShortcut::boundTriggerChanged, raw,
                     [&emitted, raw] { emitted.boundTriggers.append(raw->boundTrigger()); });
    return shortcut;
}

// Installs the shortcut, registers `key` and waits until the desktop bound it as
// `trigger`; the session it is bound in, or nothing.
std::optional<QString> bindKey(PortalGlobalShortcut &shortcut, PortalService &portal, Key key, const QString &trigger)
{
    EXPECT_EQ(shortcut.installHandler(), 0);
    EXPECT_EQ(shortcut.registerKey(key), 0);
    // A timeout gives nullopt, and every caller ASSERTs on the result.
    if (!waitUntil([&] { return shortcut.boundTrigger() == trigger; }))
        return std::nullopt;
    const QList<QVariantMap> bindings = portal.bindings();
    if (bindings.isEmpty())
        return std::nullopt;
    // The newest binding is the last one; earlier registrations leave theirs in the list.
    return bindings.constLast().value(QStringLiteral("session")).toString();
}

TEST(PortalGlobalShortcutTest, InstallingRegistersTolviWithoutWaitingForThePortalAndASessionComesOnlyForAKey)
{
    PrivateBus bus;
    PortalService portal(bus);
    // Register is held so that installHandler can be seen returning 0 while the portal's answer is
    // still outstanding.
    portal.hold(registerMethod);
    Emissions emitted;
    const auto shortcut = makeShortcut(bus.connect(), emitted);

    EXPECT_EQ(shortcut->installHandler(), 0) << "returned while the portal holds its answer";
    // Exactly one call is held, the Register, before anything is released.
    ASSERT_TRUE(waitUntil([&] { return portal.held() == 1; }));
    EXPECT_EQ(portal.registered(), QStringLiteral("org.tolvi.Tolvi"));
    portal.release();

    // A session declares the shortcut, which some desktops bind at once: none without a key.
    EXPECT_EQ(shortcut->registerKey(Key::t), 0);
    ASSERT_TRUE(waitUntil([&] { return shortcut->boundTrigger() == QStringLiteral("Ctrl+Alt+T"); }));
    // After release, one session for the key and one declaration in it.
    EXPECT_EQ(portal.openSessions().size(), 1);
    EXPECT_EQ(portal.declarations().size(), 1) << "one session was made, for the key";
    EXPECT_TRUE(portal.sessionsClosedByClient().isEmpty());
    EXPECT_TRUE(shortcut->isOffered());
    // No offeredChanged: the shortcut counts as offered from the start and never changes.
    EXPECT_EQ(emitted.offeredChanges, 0);
    EXPECT_TRUE(emitted.failures.isEmpty());
}

TEST(PortalGlobalShortcutTest, ABindAsksForTheKeysTriggerOnceTheSessionExistsAndReportsTheOneTheDesktopBound)
{
    // An empty desktopTrigger makes the portal grant the preferred trigger; answerBeforeReply
    // makes it send a request's Response signal before the method reply that names the request.
    const struct {
        const char *name;
        Key key;
        const char *desktopTrigger; // empty: the one asked for
        bool answerBeforeReply;
        const char *preferred;
        // `preferred` is the form sent to the portal ("CTRL+ALT+t"), `bound` the form reported by
        // boundTrigger() ("Ctrl+Alt+T").
        const char *bound;
    } cases[] = {
        {"Ctrl+Alt+T", Key::t, "", false, "CTRL+ALT+t", "Ctrl+Alt+T"},
        {"Ctrl+Alt+Space", Key::space, "", false, "CTRL+ALT+space", "Ctrl+Alt+Space"},
        {"the desktop chose another trigger", Key::t, "Super+Shift+T", false, "CTRL+ALT+t", "Super+Shift+T"},
        {"responses that come before the replies", Key::space, "", true, "CTRL+ALT+space", "Ctrl+Alt+Space"},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.name);
        PrivateBus bus;
        PortalService portal(bus);
        portal.setTrigger(QString::fromUtf8(example.desktopTrigger));
        portal.answerBeforeReply(example.answerBeforeReply);
        // CreateSession is held to show that no bind is asked for before the session exists.
        portal.hold(createSessionMethod);
        Emissions emitted;
        const auto shortcut = makeShortcut(bus.connect(), emitted);

        EXPECT_EQ(shortcut->installHandler(), 0);
        EXPECT_EQ(shortcut->registerKey(example.key), 0);
        ASSERT_TRUE(waitUntil([&] { return portal.held() == 1; }));
        EXPECT_EQ(portal.bindCount(), 0u) << "no session to bind in yet";
        portal.release();

        const QString bound = QString::fromUtf8(example.bound);
        ASSERT_TRUE(waitUntil([&] { return shortcut->boundTrigger() == bound; }))
            << shortcut->boundTrigger().toStdString();
        const QStringList sessions = portal.openSessions();
        ASSERT_EQ(sessions.size(), 1);
        // The session path ends in the key's sessionToken, the same in every run, so the desktop
        // meets the same session token each time.
        EXPECT_TRUE(sessions[0].endsWith(QLatin1Char('/') + PortalGlobalShortcut::sessionToken(example.key)))
            << "the same token in every run: " << sessions[0].toStdString();
        // Declared when the session was made too, for the portals that bind then.
        const QList<QVariantMap> declarations = portal.declarations();
        ASSERT_EQ(declarations.size(), 1);
        EXPECT_EQ(declarations[0].value(QStringLiteral("session")).toString(), sessions[0]);
        EXPECT_EQ(declarations[0].value(QStringLiteral("id")).toString(), shortcutId);
        EXPECT_EQ(declarations[0].value(QStringLiteral("description")).toString(),
                  AppLocalization::text(QStringLiteral("选区翻译")));
        EXPECT_EQ(declarations[0].value(QStringLiteral("preferred_trigger")).toString(),
                  QString::fromUtf8(example.preferred));
        const QList<QVariantMap> bindings = portal.bindings();
        ASSERT_EQ(bindings.size(), 1);
        EXPECT_EQ(bindings[0].value(QStringLiteral("session")).toString(), sessions[0]);
        EXPECT_EQ(bindings[0].value(QStringLiteral("id")).toString(), shortcutId);
        EXPECT_EQ(bindings[0].value(QStringLiteral("description")).toString(),
                  AppLocalization::text(QStringLiteral("选区翻译")));
        EXPECT_EQ(bindings[0].value(QStringLiteral("preferred_trigger")).toString(),
                  QString::fromUtf8(example.preferred));
        // No parent window is passed with the bind.
        EXPECT_EQ(bindings[0].value(QStringLiteral("parent_window")).toString(), QString());
        // Exactly one change of the bound trigger, straight to its final value.
        EXPECT_EQ(emitted.boundTriggers, QStringList{bound});
        EXPECT_TRUE(emitted.failures.isEmpty());
        EXPECT_TRUE(shortcut->isOffered());
    }
}

TEST(PortalGlobalShortcutTest, AnActivationReachesTolviOnceAndOnlyFromItsSessionAndShortcut)
{
    PrivateBus bus;
    PortalService portal(bus);
    Emissions emitted;
    const auto shortcut = makeShortcut(bus.connect(), emitted);
    const std::optional<QString> session = bindKey(*shortcut, portal, Key::t, QStringLiteral("Ctrl+Alt+T"));
    ASSERT_TRUE(session);

    // The portal's signals come in order: the last two arrive after the others.
    portal.activate(QStringLiteral("/org/freedesktop/portal/desktop/session/1_99/another"), shortcutId,
                    QStringLiteral("from another session"));
    portal.activate(*session, QStringLiteral("another-shortcut"), QStringLiteral("for another shortcut"));
    portal.activate(*session, shortcutId, QStringLiteral("token-1"));
    portal.activate(*session, shortcutId, QString());

    // Waits for two activations; since the portal's signals come in order, the two that must be
    // ignored were handled before these.
    ASSERT_TRUE(waitUntil([&] { return emitted.activations.size() >= 2; }));
    // An empty token is delivered as empty, not dropped.
    EXPECT_EQ(emitted.activations, (QStringList{QStringLiteral("token-1"), QString()}));
}

TEST(PortalGlobalShortcutTest, TheRegionsShortcutIsBoundBesideTheSelectionsAndAnswersOnlyItsOwnActivations)
{
    PrivateBus bus;
    PortalService portal(bus);
    Emissions selectionEmitted;
    Emissions regionEmitted;
    const auto selection = makeShortcut(bus.connect(), selectionEmitted);
    // Made with regionAction() instead of through makeShortcut, so only its activations are
    // recorded.
    auto region = std::make_unique<PortalGlobalShortcut>(bus.connect(), PortalGlobalShortcut::regionAction());
    QObject::connect(region.get(), &GlobalShortcut::activated, region.get(),
                     [&regionEmitted](const QString &token) { regionEmitted.activations.append(token); });
    const std::optional<QString> selectionSession = bindKey(*selection, portal, Key::t, QStringLiteral("Ctrl+Alt+T"));
    // Bound after the selection's, so the last binding belongs to the region shortcut.
    const std::optional<QString> regionSession = bindKey(*region, portal, Key::r, QStringLiteral("Ctrl+Alt+R"));
    ASSERT_TRUE(selectionSession && regionSession);
    // Each key gets its own session, since each key's token differs.
    EXPECT_NE(*selectionSession, *regionSession) << "a session each";
    const QVariantMap binding = portal.bindings().constLast();
    EXPECT_EQ(binding.value(QStringLiteral("id")).toString(), QStringLiteral("translate-region"));
    EXPECT_EQ(binding.value(QStringLiteral("description")).toString(), AppLocalization::text(QStringLiteral("翻译屏幕区域…")));
    EXPECT_EQ(binding.value(QStringLiteral("preferred_trigger")).toString(), QStringLiteral("CTRL+ALT+r"));

    portal.activate(*selectionSession, shortcutId, QStringLiteral("selection"));
    portal.activate(*regionSession, QStringLiteral("translate-region"), QStringLiteral("region"));
    ASSERT_TRUE(waitUntil([&] { return !selectionEmitted.activations.isEmpty() && !regionEmitted.activations.isEmpty(); }));
    EXPECT_EQ(selectionEmitted.activations, QStringList{QStringLiteral("selection")});
    EXPECT_EQ(regionEmitted.activations, QStringList{QStringLiteral("region")});
    // preferredTrigger is static: for Key::o it gives the lowercase key after "CTRL+ALT+".
    EXPECT_EQ(PortalGlobalShortcut::preferredTrigger(Key::o), QStringLiteral("CTRL+ALT+o"));
}

TEST(PortalGlobalShortcutTest, AnotherKeyClosesTheSessionAndBindsInANewOne)
{
    // Both orders: unregistering before the new key, or registering the new key straight over the
    // bound one.
    for (const bool unregisterFirst : {false, true}) {
        SCOPED_TRACE(unregisterFirst ? "unregistered first, as the application does" : "registered over");
        PrivateBus bus;
        PortalService portal(bus);
        Emissions emitted;
        const auto shortcut = makeShortcut(bus.connect(), emitted);
        const std::optional<QString> first = bindKey(*shortcut, portal, Key::t, QStringLiteral("Ctrl+Alt+T"));
        ASSERT_TRUE(first);

        if (unregisterFirst)
            shortcut->unregisterKey();
        EXPECT_EQ(shortcut->registerKey(Key::space), 0);
        // registerKey clears the bound trigger before it returns, before the new session exists.
        EXPECT_EQ(shortcut->boundTrigger(), QString()) << "the old binding is gone at once";

        ASSERT_TRUE(waitUntil([&] { return shortcut->boundTrigger() == QStringLiteral("Ctrl+Alt+Space"); }));
        // Only the first session was closed by the shortcut.
        EXPECT_EQ(portal.sessionsClosedByClient(), QStringList{*first});
        const QStringList open = portal.openSessions();
        ASSERT_EQ(open.size(), 1);
        EXPECT_NE(open[0], *first);
        const QList<QVariantMap> bindings = portal.bindings();
        ASSERT_EQ(bindings.size(), 2);
        EXPECT_EQ(bindings[1].value(QStringLiteral("session")).toString(), open[0]);
        EXPECT_EQ(bindings[1].value(QStringLiteral("preferred_trigger")).toString(), QStringLiteral("CTRL+ALT+space"));
        // Three changes: bound, cleared at once, bound again.
        EXPECT_EQ(emitted.boundTriggers,
                  (QStringList{QStringLiteral("Ctrl+Alt+T"), QString(), QStringLiteral("Ctrl+Alt+Space")}));

        // The activation on the old session is sent first, so had it been delivered it would be
        // the first entry when the wait ends.
        portal.activate(*first, shortcutId, QStringLiteral("old"));
        portal.activate(open[0], shortcutId, QStringLiteral("new"));
        ASSERT_TRUE(waitUntil([&] { return !emitted.activations.isEmpty(); }));
        EXPECT_EQ(emitted.activations, QStringList{QStringLiteral("new")});
        EXPECT_TRUE(emitted.failures.isEmpty());
    }
}

TEST(PortalGlobalShortcutTest, UnregisteringClosesTheSessionAndEndsActivations)
{
    PrivateBus bus;
    PortalService portal(bus);
    Emissions emitted;
    const auto shortcut = makeShortcut(bus.connect(), emitted);
    const std::optional<QString> first = bindKey(*shortcut, portal, Key::t, QStringLiteral("Ctrl+Alt+T"));
    ASSERT_TRUE(first);

    shortcut->unregisterKey();
    EXPECT_EQ(shortcut->boundTrigger(), QString());
    // The old session is closed by the client and nothing is left open.
    ASSERT_TRUE(waitUntil([&] { return portal.sessionsClosedByClient() == QStringList{*first}; }));
    EXPECT_TRUE(portal.openSessions().isEmpty());
    // Sent to the closed session before rebinding; it must not show up in the activations.
    portal.activate(*first, shortcutId, QStringLiteral("after unregistering"));

    // Bound again: the activation above came before this one's.
    const std::optional<QString> second = bindKey(*shortcut, portal, Key::t, QStringLiteral("Ctrl+Alt+T"));
    ASSERT_TRUE(second);
    portal.activate(*second, shortcutId, QStringLiteral("bound again"));
    ASSERT_TRUE(waitUntil([&] { return !emitted.activations.isEmpty(); }));
    EXPECT_EQ(emitted.activations, QStringList{QStringLiteral("bound again")});
    EXPECT_TRUE(emitted.failures.isEmpty());
}

TEST(PortalGlobalShortcutTest, ABindTheDesktopRefusesOrAnswersUnreadablyFailsAndLeavesNothingBound)
{
    // A nonzero response makes the portal refuse the next bind with that response; zero makes it
    // answer with the malformed results named by `answer`.
    const struct {
        const char *name;
        uint response;
        const char *answer;
        int status;
    } cases[] = {
        {"the user cancelled", 1, "", PortalGlobalShortcut::cancelledByUser},
        {"the desktop failed", 2, "", PortalGlobalShortcut::refusedByPortal},
        {"the desktop left the shortcut out", 0, "without-the-shortcut", PortalGlobalShortcut::refusedByPortal},
        {"results that are no vardict", 0, "results-not-a-vardict", PortalGlobalShortcut::unreadableAnswer},
        {"results without shortcuts", 0, "no-shortcuts", PortalGlobalShortcut::unreadableAnswer},
        {"shortcuts that are no list", 0, "shortcuts-not-a-list", PortalGlobalShortcut::unreadableAnswer},
        {"a trigger description that is no text", 0, "trigger-not-text", PortalGlobalShortcut::unreadableAnswer},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.name);
        PrivateBus bus;
        PortalService portal(bus);
        if (example.response != 0)
            portal.refuseNextBind(example.response);
        else
            portal.answerNextBindWith(QString::fromUtf8(example.answer));
        Emissions emitted;
        const auto shortcut = makeShortcut(bus.connect(), emitted);
        EXPECT_EQ(shortcut->installHandler(), 0);
        EXPECT_EQ(shortcut->registerKey(Key::t), 0);

        // The failure comes as a signal; registerKey itself still returned 0.
        ASSERT_TRUE(waitUntil([&] { return !emitted.failures.isEmpty(); }));
        EXPECT_EQ(emitted.failures, QList<int>{example.status});
        EXPECT_EQ(shortcut->boundTrigger(), QString());
        EXPECT_TRUE(emitted.boundTriggers.isEmpty());
        // One failed bind does not withdraw the offer.
        EXPECT_TRUE(shortcut->isOffered());
        // The portal binds once a session: the failed one is closed.
        ASSERT_TRUE(waitUntil([&] { return portal.sessionsClosedByClient().size() == 1; }));
        const QString failed = portal.sessionsClosedByClient().constFirst();
        // Sent to the failed session; the later check that only "bound" arrived shows it was
        // ignored.
        portal.activate(failed, shortcutId, QStringLiteral("not bound"));

        // Registering again binds anew, in a new session (with the key's token, the same path).
        const std::optional<QString> session = bindKey(*shortcut, portal, Key::t, QStringLiteral("Ctrl+Alt+T"));
        ASSERT_TRUE(session);
        EXPECT_EQ(portal.openSessions(), QStringList{*session});
        // Two bind requests: the one that failed and this one.
        EXPECT_EQ(portal.bindCount(), 2u);
        portal.activate(*session, shortcutId, QStringLiteral("bound"));
        ASSERT_TRUE(waitUntil([&] { return !emitted.activations.isEmpty(); }));
        EXPECT_EQ(emitted.activations, QStringList{QStringLiteral("bound")});
        // Still just the one failure from the first bind.
        EXPECT_EQ(emitted.failures.size(), 1);
    }
}

TEST(PortalGlobalShortcutTest, WithoutTheInterfaceOrThePortalNoShortcutIsOffered)
{
    const struct {
        const char *name;
        bool portal;
        bool connected;
    } cases[] = {
        {"a portal without GlobalShortcuts", true, true},
        {"no portal on the bus", false, true},
        {"no bus at all", false, false},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.name);
        PrivateBus bus;
        std::optional<PortalService> portal;
        // A portal that has the registry but not the GlobalShortcuts interface.
        if (example.portal)
            portal.emplace(bus, test::PortalInterfaces{.globalShortcuts = false, .registry = true});
        Emissions emitted;
        const auto shortcut =
            makeShortcut(example.connected ? bus.connect() : QDBusConnection(QStringLiteral("none")), emitted);

        EXPECT_EQ(shortcut->installHandler(), 0);
        // Whether the portal is offered is not known yet, so registerKey returns 0 and the failure
        // comes later as a signal.
        EXPECT_EQ(shortcut->registerKey(Key::t), 0) << "not known yet";
        ASSERT_TRUE(waitUntil([&] { return !shortcut->isOffered(); }));
        // Exactly one change, from offered to not offered.
        EXPECT_EQ(emitted.offeredChanges, 1);
        EXPECT_EQ(emitted.failures, QList<int>{PortalGlobalShortcut::notOffered});
        // Once known, registerKey returns notOffered at once and emits no second failure.
        EXPECT_EQ(shortcut->registerKey(Key::space), PortalGlobalShortcut::notOffered);
        EXPECT_EQ(emitted.failures.size(), 1);
        EXPECT_EQ(shortcut->boundTrigger(), QString());
        if (portal) {
            // Without GlobalShortcuts the app is still registered through the registry, but no
            // session is opened.
            EXPECT_EQ(portal->registered(), QStringLiteral("org.tolvi.Tolvi"));
            EXPECT_TRUE(portal->openSessions().isEmpty());
        }
    }
}

TEST(PortalGlobalShortcutTest, APortalWithoutTheRegistryStillBinds)
{
    PrivateBus bus;
    PortalService portal(bus, {.globalShortcuts = true, .registry = false});
    Emissions emitted;
    const auto shortcut = makeShortcut(bus.connect(), emitted);

    const std::optional<QString> session = bindKey(*shortcut, portal, Key::space, QStringLiteral("Ctrl+Alt+Space"));
    ASSERT_TRUE(session);
    // Without the registry nothing is registered, and binding goes ahead anyway.
    EXPECT_EQ(portal.registered(), QString());
    portal.activate(*session, shortcutId, QStringLiteral("token"));
    ASSERT_TRUE(waitUntil([&] { return !emitted.activations.isEmpty(); }));
    EXPECT_EQ(emitted.activations, QStringList{QStringLiteral("token")});
    EXPECT_TRUE(emitted.failures.isEmpty());
}

TEST(PortalGlobalShortcutTest, TheDesktopClosingTheSessionEndsTheBinding)
{
    PrivateBus bus;
    PortalService portal(bus);
    Emissions emitted;
    const auto shortcut = makeShortcut(bus.connect(), emitted);
    const std::optional<QString> first = bindKey(*shortcut, portal, Key::t, QStringLiteral("Ctrl+Alt+T"));
    ASSERT_TRUE(first);

    // The desktop closes the session itself, which the shortcut reports as closedByDesktop and
    // unbinds.
    portal.closeSession(*first);
    ASSERT_TRUE(waitUntil([&] { return !emitted.failures.isEmpty(); }));
    EXPECT_EQ(emitted.failures, QList<int>{PortalGlobalShortcut::closedByDesktop});
    EXPECT_EQ(shortcut->boundTrigger(), QString());
    // Sent to the session the desktop closed; only the later "bound again" activation may arrive.
    portal.activate(*first, shortcutId, QStringLiteral("closed"));

    const std::optional<QString> second = bindKey(*shortcut, portal, Key::t, QStringLiteral("Ctrl+Alt+T"));
    ASSERT_TRUE(second);
    // Rebinding does not close the session the desktop already closed.
    EXPECT_TRUE(portal.sessionsClosedByClient().isEmpty()) << "the desktop closed it already";
    portal.activate(*second, shortcutId, QStringLiteral("bound again"));
    ASSERT_TRUE(waitUntil([&] { return !emitted.activations.isEmpty(); }));
    EXPECT_EQ(emitted.activations, QStringList{QStringLiteral("bound again")});
}

TEST(PortalGlobalShortcutTest, DestroyingTheShortcutWhileItWaitsForThePortalIsSafe)
{
    // Destroys the shortcut while each of the three calls is held in turn.
    for (const QString &method : {registerMethod, createSessionMethod, bindMethod}) {
        SCOPED_TRACE(method.toStdString());
        PrivateBus bus;
        PortalService portal(bus);
        const QDBusConnection connection = bus.connect();
        portal.hold(method);
        Emissions emitted;
        auto shortcut = makeShortcut(connection, emitted);
        EXPECT_EQ(shortcut->installHandler(), 0);
        EXPECT_EQ(shortcut->registerKey(Key::t), 0);
        ASSERT_TRUE(waitUntil([&] { return portal.held() == 1; }));
        // Taken while the call is held; only when BindShortcuts is held does a session already
        // exist.
        const QStringList sessions = portal.openSessions();

        // The shortcut is gone before the portal answers, so the answer arrives for an object that
        // no longer exists.
        shortcut.reset();
        portal.release();

        // The connection serves the next shortcut as before.
        Emissions next;
        // The same connection is reused to show that whatever the destroyed shortcut left on it
        // does not disturb a new one.
        const auto again = makeShortcut(connection, next);
        ASSERT_TRUE(bindKey(*again, portal, Key::t, QStringLiteral("Ctrl+Alt+T")));
        if (method == bindMethod) {
            ASSERT_EQ(sessions.size(), 1);
            EXPECT_TRUE(portal.sessionsClosedByClient().contains(sessions[0])) << "closed with the shortcut";
        }
        // The destroyed shortcut's connections ended with it, so none of the late answers reached
        // its recorders.
        EXPECT_TRUE(emitted.failures.isEmpty());
        EXPECT_TRUE(emitted.boundTriggers.isEmpty());
        EXPECT_TRUE(next.failures.isEmpty());
    }
}

// KDE Plasma 5.27's portal binds the shortcuts declared when the session is made, in a
// component named after the session token, and its BindShortcuts only opens the
// desktop's shortcut settings.
TEST(PortalGlobalShortcutTest, APortalThatBindsWhenTheSessionIsMadeIsTakenAtItsWordWithoutOpeningItsSettings)
{
    for (const Key key : {Key::t, Key::space}) {
        const QString trigger = key == Key::t ? QStringLiteral("Ctrl+Alt+T") : QStringLiteral("Ctrl+Alt+Space");
        SCOPED_TRACE(trigger.toStdString());
        PrivateBus bus;
        // A portal that binds the shortcuts declared at session creation, like the one in the
        // comment above.
        PortalService portal(bus, {.globalShortcuts = true, .registry = false, .bindsAtCreation = true});
        Emissions emitted;
        const auto shortcut = makeShortcut(bus.connect(), emitted);
        EXPECT_EQ(shortcut->installHandler(), 0);
        EXPECT_EQ(shortcut->registerKey(key), 0);

        ASSERT_TRUE(waitUntil([&] { return shortcut->boundTrigger() == trigger; })) << shortcut->boundTrigger().toStdString();
        const QStringList sessions = portal.openSessions();
        ASSERT_EQ(sessions.size(), 1);
        EXPECT_TRUE(sessions[0].endsWith(QLatin1Char('/') + PortalGlobalShortcut::sessionToken(key)));
        portal.activate(sessions[0], shortcutId, QString());
        ASSERT_TRUE(waitUntil([&] { return !emitted.activations.isEmpty(); }));
        // Neither a BindShortcuts call nor a settings page: the binding made at creation is taken
        // as final.
        EXPECT_EQ(portal.bindCount(), 0u) << "nothing asked the desktop to bind it again";
        EXPECT_EQ(portal.settingsPagesOpened(), 0u);
        EXPECT_EQ(emitted.boundTriggers, QStringList{trigger});
        EXPECT_TRUE(emitted.failures.isEmpty());
    }
}

TEST(PortalGlobalShortcutTest, TheDesktopsComponentAndTheTriggerTheUserChoseThereSurviveARestart)
{
    PrivateBus bus;
    PortalService portal(bus, {.globalShortcuts = true, .registry = false, .bindsAtCreation = true});
    const QDBusConnection connection = bus.connect();
    {
        Emissions emitted;
        const auto first = makeShortcut(connection, emitted);
        EXPECT_EQ(first->installHandler(), 0);
        EXPECT_EQ(first->registerKey(Key::t), 0);
        ASSERT_TRUE(waitUntil([&] { return first->boundTrigger() == QStringLiteral("Ctrl+Alt+T"); }));
    }
    ASSERT_TRUE(waitUntil([&] { return portal.openSessions().isEmpty(); })) << "closed as Tolvi ends";
    // The user's trigger is stored in the desktop's component named after the key's session token,
    // the same token the restarted shortcut uses.
    portal.setComponentTrigger(PortalGlobalShortcut::sessionToken(Key::t), shortcutId, QStringLiteral("Meta+T"));

    Emissions emitted;
    const auto restarted = makeShortcut(connection, emitted);
    EXPECT_EQ(restarted->installHandler(), 0);
    EXPECT_EQ(restarted->registerKey(Key::t), 0);
    // The restarted shortcut reports the trigger the desktop holds, not its own preferred
    // Ctrl+Alt+T.
    ASSERT_TRUE(waitUntil([&] { return restarted->boundTrigger() == QStringLiteral("Meta+T"); }))
        << restarted->boundTrigger().toStdString();
    EXPECT_EQ(portal.bindCount(), 0u);
    EXPECT_EQ(portal.settingsPagesOpened(), 0u);
    EXPECT_TRUE(emitted.failures.isEmpty());
}

TEST(PortalGlobalShortcutTest, AShortcutTheDesktopHoldsWithoutATriggerFailsAtStartAndOpensTheSettingsOnlyWhenChosen)
{
    PrivateBus bus;
    PortalService portal(bus, {.globalShortcuts = true, .registry = false, .bindsAtCreation = true});
    // With Ctrl+Alt+T taken in the portal, the session is made holding the shortcut without a
    // trigger.
    portal.takeTrigger(QStringLiteral("Ctrl+Alt+T"));
    Emissions emitted;
    const auto shortcut = makeShortcut(bus.connect(), emitted);
    EXPECT_EQ(shortcut->installHandler(), 0);

    // At start, the stored choice: the desktop says so, and no settings page opens.
    EXPECT_EQ(shortcut->registerKey(Key::t), 0);
    ASSERT_TRUE(waitUntil([&] { return !emitted.failures.isEmpty(); }));
    // The desktop's answer at creation is enough to fail: no bind is asked and no settings page
    // opens.
    EXPECT_EQ(emitted.failures, QList<int>{PortalGlobalShortcut::refusedByPortal});
    EXPECT_EQ(portal.bindCount(), 0u);
    EXPECT_EQ(portal.settingsPagesOpened(), 0u);
    ASSERT_TRUE(waitUntil([&] { return portal.openSessions().isEmpty(); })) << "the failed session is closed";

    // The user chooses the key again: the desktop is asked, which shows its settings.
    EXPECT_EQ(shortcut->registerKey(Key::t), 0);
    ASSERT_TRUE(waitUntil([&] { return emitted.failures.size() == 2; }));
    EXPECT_EQ(emitted.failures[1], PortalGlobalShortcut::refusedByPortal);
    // The second registration asks the desktop to bind, which opens its settings page once and
    // still fails.
    EXPECT_EQ(portal.settingsPagesOpened(), 1u);
    EXPECT_EQ(shortcut->boundTrigger(), QString());

    // Where the user gave it a trigger, the next session has it.
    portal.setComponentTrigger(PortalGlobalShortcut::sessionToken(Key::t), shortcutId, QStringLiteral("Meta+Y"));
    EXPECT_EQ(shortcut->registerKey(Key::t), 0);
    ASSERT_TRUE(waitUntil([&] { return shortcut->boundTrigger() == QStringLiteral("Meta+Y"); }));
    // The trigger came with the new session, so no further bind was asked and no second page
    // opened.
    EXPECT_EQ(portal.settingsPagesOpened(), 1u);
    EXPECT_EQ(emitted.failures.size(), 2);
}

} // namespace
} // namespace tolvi
