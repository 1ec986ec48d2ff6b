/*
 * Checks that writePrivateFile replaces an existing file's contents, resets its permissions to
 * owner read and write, leaves no other file (hidden ones included) in the folder, and throws
 * PlatformError when the folder is missing.
 */
#include "core/Error.h"
#include "core/PrivateFile.h"

#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tolvi {
namespace {

TEST(PrivateFile, ReplacesTheFileWithOwnerOnlyPermissionsAndNoLeftovers)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("state.json"));
    test::writeFile(path, "old content that is longer");
    // Grants others read access first, so the check below shows the permissions are reset rather
    // than kept.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    writePrivateFile(path, "{}");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("{}"));
    // ReadUser and WriteUser appear as well, because Qt also reports the current user's access,
    // and the test owns the file.
    EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                            | QFileDevice::WriteUser);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("state.json")});
    EXPECT_THROW(writePrivateFile(folder.filePath(QStringLiteral("missing/state.json")), "{}"), PlatformError);
}

} // namespace
} // namespace tolvi
