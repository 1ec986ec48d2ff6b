#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <sys/fsuid.h>
#include <unistd.h>

namespace tolvi::test {

// While it lives, the calling thread's file access is checked as an ordinary user's
// ("nobody" in group "nogroup"), also when the tests run as root, so that a folder's permissions apply.
// Only the file-system user changes, and only for this thread.
class UnprivilegedFiles {
public:
    UnprivilegedFiles()
        : privileged_(::geteuid() == 0)
    {
        if (privileged_) {
            ::setfsgid(nobody);
            ::setfsuid(nobody);
        }
    }
    ~UnprivilegedFiles()
    {
        if (privileged_) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    UnprivilegedFiles(const UnprivilegedFiles &) = delete;
    UnprivilegedFiles &operator=(const UnprivilegedFiles &) = delete;

    static constexpr unsigned nobody = 65534;

private:
    bool privileged_;
};

// A file that can be read but not written: the file and its folder lose their owner's
// write permission (and anyone may read and enter them), or get it back. Under
// UnprivilegedFiles the thread cannot write them as root either. The folders above must
// let others in.
inline bool setReadOnly(const QString &file, bool readOnly)
{
    const QFile::Permissions read = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions enter = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const QFile::Permissions write = readOnly ? QFile::Permissions() : QFile::Permissions(QFile::WriteOwner);
    return QFile::setPermissions(file, read | write) && QFile::setPermissions(QFileInfo(file).path(), read | enter | write);
}

} // namespace tolvi::test
