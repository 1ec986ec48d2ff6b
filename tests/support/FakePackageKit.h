#pragma once

#include <QDBusConnection>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tolvi::test {

// tests/support/fake-packagekit: PackageKit's D-Bus service played by a process of our
// own, whose InstallFiles does what the test asks and which logs every call it gets.
class FakePackageKit {
public:
    enum class Behaviour {
        succeed, // Finished with success
        fail,    // ErrorCode with the details, then Finished with failure
        refuse,  // an error answer to InstallFiles carrying the details
        destroy, // Destroy without Finished
        exit,    // the process leaves the bus after answering
        hold,    // nothing until Cancel or finishHeld
    };

    // The fake's command line, logging to `logFile`; it joins the bus that starts it.
    static QStringList commandLine(Behaviour behaviour, const QString &logFile, const QString &details = {});
    // Every call logged in `logFile` so far: {"call", "transaction"} and for InstallFiles
    // also {"flags" (decimal text), "files", "read"}: for each file what the fake read of
    // it when the call came, {"sha256", "owner", "mode", "folderOwner", "folderMode"}.
    static QList<QJsonObject> callsIn(const QString &logFile);

    // Starts the fake on the bus at `busAddress` and waits until it owns PackageKit's name.
    FakePackageKit(const QString &busAddress, const QString &logFile, Behaviour behaviour,
                   const QString &details = {});
    ~FakePackageKit();
    FakePackageKit(const FakePackageKit &) = delete;
    FakePackageKit &operator=(const FakePackageKit &) = delete;

    QList<QJsonObject> calls() const { return callsIn(logFile_); }
    // Ends every held transaction with `exit`, after an ErrorCode with `details` when
    // there are any; a blocking call through `bus`.
    static void finishHeld(QDBusConnection bus, uint exit, const QString &details);

private:
    QString logFile_;
    QProcess process_;
};

} // namespace tolvi::test
