// The autostart entry that starts Tolvi at login, in real folders with real permissions.
#include "core/Error.h"
#include "platform/LoginItem.h"

#include "support/TestEnvironment.h"
#include "support/UnprivilegedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

// Each test gets its own temporary home and keeps every entry under its config/autostart folder,
// so no test reads or writes a real autostart folder; the QTemporaryDir is removed with the
// fixture.
class LoginItemTest : public testing::Test {
protected:
    // The folder is handed to XdgAutostartEntry and does not exist until setEnabled(true) makes
    // it, so an entry there starts out off.
    QString folder() const { return home.filePath(QStringLiteral("config/autostart")); }

    // The entry's main group as GLib's key file reads it, the values unescaped; with
    // `launch`, Gio then starts the entry as a session starts an autostart entry. Fails
    // the test when GLib cannot read the entry.
    static QJsonObject readByGLib(const QString &entry, bool launch)
    {
        QProcess reader;
        QStringList arguments{entry};
        if (launch)
            arguments.append(QStringLiteral("--launch"));
        // The helper's path comes from the build as TOLVI_LAUNCH_DESKTOP_ENTRY; it gets the
        // entry's path and, for a launch, --launch after it.
        reader.start(QStringLiteral(TOLVI_LAUNCH_DESKTOP_ENTRY), arguments);
        // EXPECT and not ASSERT, because gtest's ASSERT macros only work in functions that return
        // void; on a timeout the failure is recorded and whatever output there is gets parsed.
        EXPECT_TRUE(reader.waitForFinished(30'000));
        EXPECT_EQ(reader.exitCode(), 0) << "GLib cannot read the entry: " << reader.readAllStandardError().toStdString();
        // Output that is not a JSON object gives an empty object, so the caller's key checks then
        // fail on empty strings instead of crashing.
        return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    }

    // The problems desktop-file-validate finds in the entry; empty when there are none.
    static QString validationProblems(const QString &entry)
    {
        QProcess validator;
        // Merged channels, so problems the validator prints on either stream end up in the
        // returned text.
        validator.setProcessChannelMode(QProcess::MergedChannels);
        validator.start(QStringLiteral("desktop-file-validate"), {entry});
        EXPECT_TRUE(validator.waitForFinished(30'000));
        const QString output = QString::fromUtf8(validator.readAll()).trimmed();
        // Valid means exit code 0 and no output at all; otherwise the validator's own text is
        // returned so a failing EXPECT_EQ shows it.
        return validator.exitCode() == 0 && output.isEmpty() ? QString() : output;
    }

    // A program at `path` that writes the arguments it was started with, one a line, into
    // `launched` beside it, in one step.
    static void writeRecorder(const QString &path)
    {
        // The record goes to "launching" and is then renamed to "launched", so a poll for
        // "launched" never reads a half-written file; $0 comes first, so the first line is the
        // path the program was started by.
        test::writeFile(path, "#!/bin/sh\nd=$(dirname \"$0\")\n"
                              "printf '%s\\n' \"$0\" \"$@\" > \"$d/launching\" && mv \"$d/launching\" \"$d/launched\"\n");
        // Owner-only read, write and execute; without the execute bit Gio could not start the
        // script.
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QTemporaryDir home;
};

TEST_F(LoginItemTest, TurningItOnWritesAnEntryThatStartsTolviWithoutAWindow)
{
    // The program path holds a space, so the Exec value must quote it; GLib's reading of it below
    // keeps the quotes around the whole path.
    XdgAutostartEntry entry(QStringLiteral("/opt/My Apps/tolvi"), folder());
    EXPECT_EQ(entry.path(), folder() + QStringLiteral("/org.tolvi.Tolvi.desktop"));
    EXPECT_FALSE(entry.isEnabled());

    entry.setEnabled(true);
    EXPECT_TRUE(entry.isEnabled());
    EXPECT_TRUE(test::readFile(entry.path()).startsWith("[Desktop Entry]\n"));
    EXPECT_EQ(validationProblems(entry.path()), QString());
    const QJsonObject keys = readByGLib(entry.path(), false);
    EXPECT_EQ(keys[QStringLiteral("Type")].toString(), QStringLiteral("Application"));
    EXPECT_EQ(keys[QStringLiteral("Name")].toString(), QStringLiteral("Tolvi"));
    EXPECT_EQ(keys[QStringLiteral("Icon")].toString(), QStringLiteral("org.tolvi.Tolvi"));
    EXPECT_EQ(keys[QStringLiteral("Terminal")].toString(), QStringLiteral("false"));
    EXPECT_EQ(keys[QStringLiteral("Exec")].toString(), QStringLiteral("\"/opt/My Apps/tolvi\" --background"));
    // QDir::Hidden is included so a hidden temporary file left over from the write would also fail
    // this check.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("org.tolvi.Tolvi.desktop")})
        << "written in one step, nothing left beside it";

    entry.setEnabled(true);
    EXPECT_TRUE(entry.isEnabled()) << "turning it on twice keeps it on";
    entry.setEnabled(false);
    // Turning it off removes the file outright instead of writing Hidden=true into it.
    EXPECT_FALSE(QFile::exists(entry.path()));
    EXPECT_FALSE(entry.isEnabled());
    EXPECT_NO_THROW(entry.setEnabled(false)) << "off when it is already off";
}

// A desktop reads the entry and starts exactly the program at its path, whatever
// characters the path holds.
TEST_F(LoginItemTest, TheDesktopStartsTheProgramAtAnyPath)
{
    // Each name becomes a folder that holds the program, covering shell expansion, quotes, field
    // codes such as %f and %u, backslash escapes, shell operators, and a tab and a newline inside
    // the Exec value.
    const char *folders[] = {
        "plain", "with space", "dollar$HOME", "back`quote`", "double\"quote", "per%cent%f", "back\\slash",
        "all $x `y` \"z\" %u \\n \\\\ ;&|<>*?#()~'", "tab\tand\nnewline",
    };
    for (const char *name : folders) {
        SCOPED_TRACE(name);
        const QString program = home.filePath(QString::fromUtf8(name) + QStringLiteral("/tolvi"));
        writeRecorder(program);
        XdgAutostartEntry entry(program, folder());
        entry.setEnabled(true);

        EXPECT_EQ(validationProblems(entry.path()), QString());
        // The JSON is not needed here; what counts is what the recorder wrote once Gio started it.
        readByGLib(entry.path(), true);
        const QString launched = QFileInfo(program).dir().filePath(QStringLiteral("launched"));
        // Gio may return before the program has run, so this polls for the renamed record.
        ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(launched); }))
            << "Gio started nothing";
        // Exactly two lines, the full path as $0 and then --background, so no character of the
        // path was split off, expanded or dropped on the way.
        EXPECT_EQ(QString::fromUtf8(test::readFile(launched)), program + QStringLiteral("\n--background\n"));
    }
}

TEST_F(LoginItemTest, AnEntryTheDesktopHidIsOff)
{
    // The entry is never turned on through the object; each case writes the file directly, as a
    // desktop does when it turns an item off.
    XdgAutostartEntry entry(QStringLiteral("/usr/bin/tolvi"), folder());
    // Hidden=true turns it off, with or without spaces around the '='; Hidden=false, Hidden in
    // another group, or a key that only starts with "Hidden" leaves it on.
    const struct {
        const char *content;
        bool enabled;
    } cases[] = {
        {"[Desktop Entry]\nExec=tolvi\nHidden=true\n", false},
        {"[Desktop Entry]\nExec=tolvi\nHidden = true\n", false},
        {"[Desktop Entry]\nExec=tolvi\nHidden=false\n", true},
        {"[Desktop Entry]\nExec=tolvi\n[Desktop Action x]\nHidden=true\n", true},
        {"[Desktop Entry]\nHiddenName=true\n", true},
    };
    for (const auto &example : cases) {
        // Each case overwrites the file, so one case's content never carries into the next.
        test::writeFile(entry.path(), example.content);
        EXPECT_EQ(entry.isEnabled(), example.enabled) << example.content;
    }
}

TEST_F(LoginItemTest, AFolderThatCannotBeWrittenFailsWithTheSystemsReason)
{
    ASSERT_TRUE(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
    ASSERT_TRUE(QDir().mkpath(folder()));
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // The config folder keeps owner write, so the only failure left is writing into the read-only
    // autostart folder itself.
    ASSERT_TRUE(QFile::setPermissions(home.filePath(QStringLiteral("config")), readOnly | QFile::WriteOwner));

    XdgAutostartEntry entry(QStringLiteral("/usr/bin/tolvi"), folder());
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));
    {
        // The guard lives only for this block, around the calls expected to fail; the isEnabled
        // checks after it run without it.
        const test::UnprivilegedFiles unprivileged;
        const PlatformError error = test::expectThrow<PlatformError>([&] { entry.setEnabled(true); });
        // Compared without regard to case, so any capitalisation of the system's "denied" text
        // passes.
        EXPECT_TRUE(error.description().contains(QStringLiteral("denied"), Qt::CaseInsensitive))
            << error.description().toStdString();
    }
    // The failed write left no entry behind.
    EXPECT_FALSE(entry.isEnabled());

    // An entry in it cannot be removed either.
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly | QFile::WriteOwner));
    // Write is given back just long enough to put an entry in, then taken away again.
    entry.setEnabled(true);
    ASSERT_TRUE(QFile::setPermissions(folder(), readOnly));
    {
        const test::UnprivilegedFiles unprivileged;
        EXPECT_THROW(entry.setEnabled(false), PlatformError);
    }
    // After the failed removal the entry is still there and still counts as on.
    EXPECT_TRUE(entry.isEnabled());

    // A folder that cannot be made: a file stands where it would be.
    test::writeFile(home.filePath(QStringLiteral("file")), "x");
    // The path's parent "file" is a regular file, so making file/autostart fails with the system's
    // "Not a directory".
    XdgAutostartEntry blocked(QStringLiteral("/usr/bin/tolvi"), home.filePath(QStringLiteral("file/autostart")));
    const PlatformError error = test::expectThrow<PlatformError>([&] { blocked.setEnabled(true); });
    EXPECT_TRUE(error.description().contains(QStringLiteral("Not a directory"))) << error.description().toStdString();
}

} // namespace
} // namespace tolvi
