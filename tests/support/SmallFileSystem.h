#pragma once

#include <QProcess>
#include <QString>

namespace tolvi::test {

// A size-limited tmpfs mounted on a folder for the lifetime of the object, to make a
// disk run full. Mounting needs root; `isMounted` tells whether it worked.
class SmallFileSystem {
public:
    SmallFileSystem(const QString &folder, const QString &size)
        : folder_(folder)
    {
        mounted_ = QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                               QStringLiteral("-o"), QStringLiteral("size=") + size,
                                                               QStringLiteral("tmpfs"), folder}) == 0;
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {folder_});
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
};

} // namespace tolvi::test
