// Opening the desktop's accessibility settings, with stand-in settings programs on PATH.
#include "platform/atspi/AtspiAccessibilityPermission.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

class ScopedPath {
public:
    explicit ScopedPath(const QString &path)
        : previous_(qgetenv("PATH"))
    {
        qputenv("PATH", path.toLocal8Bit());
    }
    ~ScopedPath() { qputenv("PATH", previous_); }

private:
    QByteArray previous_;
};

// A program that writes its arguments to `<folder>/opened`.
void writeSettingsProgram(const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    // The script overwrites `opened` with its own name followed by the arguments it was given.
    test::writeFile(path, QStringLiteral("#!/bin/sh\necho \"%1 $*\" > '%2'\n")
                              .arg(name, folder.filePath(QStringLiteral("opened")))
                              .toLocal8Bit());
    // Without the owner's execute bit, a PATH lookup would not run the script.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(AccessibilitySettings, OpensTheDesktopsOwnPanel)
{
    // When both programs are present, the first one listed is opened with its own panel. When only
    // the second exists, it is opened with its access module.
    const struct {
        QStringList programs;
        QString opened;
    } cases[] = {
        {{QStringLiteral("gnome-control-center"), QStringLiteral("systemsettings")},
         QStringLiteral("gnome-control-center universal-access\n")},
        {{QStringLiteral("systemsettings")}, QStringLiteral("systemsettings kcm_access\n")},
    };
    for (const auto &c : cases) {
        QTemporaryDir folder;
        for (const QString &program : c.programs)
            writeSettingsProgram(QDir(folder.path()), program);
        ScopedPath path(folder.path() + QStringLiteral(":/usr/bin:/bin"));
        AtspiAccessibilityPermission().openSettings();
        const QString opened = QDir(folder.path()).filePath(QStringLiteral("opened"));
        // The program may write its file after openSettings returns, so the test waits for the
        // file.
        EXPECT_TRUE(test::waitUntil([&] { return !test::readFile(opened).isEmpty(); }));
        EXPECT_EQ(QString::fromLocal8Bit(test::readFile(opened)), c.opened);
    }

    // Neither desktop: nothing to open, and nothing fails.
    QTemporaryDir empty;
    // With neither program on PATH, openSettings must return without failing.
    ScopedPath path(empty.path());
    AtspiAccessibilityPermission().openSettings();
}

} // namespace
} // namespace tolvi
