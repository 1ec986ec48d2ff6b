// Reading a package's own name and version, from packages built by dpkg-deb as releases
// are, and Debian's order of versions.
#include "updates/DebianPackage.h"
#include "updates/UpdateError.h"

#include "support/TestEnvironment.h"
#include "support/UpdateFeed.h"

#include <gtest/gtest.h>

namespace tolvi {
namespace {

TEST(DebianPackageTest, TheControlFileIsReadWhateverItsCompression)
{
    for (const char *compression : {"none", "gzip", "xz", "zstd"}) {
        SCOPED_TRACE(compression);
        const QByteArray package = test::package(5000, QStringLiteral("2:1.4.0-3~bpo12+1"), QStringLiteral("tolvi"),
                                                 QString::fromUtf8(compression));
        EXPECT_EQ(readDebianControl(package),
                  (DebianControl{QStringLiteral("tolvi"), QStringLiteral("2:1.4.0-3~bpo12+1"), QStringLiteral("all")}));
    }
}

TEST(DebianPackageTest, WhatIsNoPackageIsRefused)
{
    const QByteArray package = test::package(5000);
    const qsizetype control = package.indexOf("control.tar");
    ASSERT_GT(control, 0);
    QByteArray withoutControl = package;
    withoutControl.replace(control, 11, "contrib.tar");
    QByteArray brokenControl = package;
    for (qsizetype i = control + 60; i < control + 200; ++i)
        brokenControl[i] = 'x';
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"nothing", {}},
        {"text", "Package: tolvi\nVersion: 9.0\n"},
        {"an archive without control.tar", withoutControl},
        {"a damaged control.tar", brokenControl},
        {"cut short", package.left(100)},
    };
    for (const auto &c : cases) {
        const UpdateError error = test::expectThrow<UpdateError>([&] { readDebianControl(c.bytes); });
        EXPECT_EQ(error.code(), UpdateError::Code::notAPackage) << c.name << ": " << error.description().toStdString();
    }
}

TEST(DebianPackageTest, VersionsFollowDebiansOrder)
{
    const struct {
        const char *older;
        const char *newer;
    } cases[] = {
        {"1.2.9", "1.3.0"},      {"1.3.0~rc1", "1.3.0"}, {"1.3.0", "1.3.0-1"}, {"1.3.0-1", "1.3.0-2"},
        {"1.9", "1.10"},         {"9.9", "1:0.1"},        {"1.3.0", "1.3.0+b1"}, {"1.0~~", "1.0~"},
        {"1.3.0-1~deb12u1", "1.3.0-1"},
    };
    for (const auto &c : cases) {
        const QString older = QString::fromUtf8(c.older);
        const QString newer = QString::fromUtf8(c.newer);
        EXPECT_LT(compareDebianVersions(older, newer), 0) << c.older << " < " << c.newer;
        EXPECT_GT(compareDebianVersions(newer, older), 0) << c.newer << " > " << c.older;
    }
    EXPECT_EQ(compareDebianVersions(QStringLiteral("1.3.0"), QStringLiteral("0:1.3.0")), 0);
}

} // namespace
} // namespace tolvi
