// A stand-in for PackageKit's D-Bus service (org.freedesktop.PackageKit) on a test's
// private bus: CreateTransaction makes transaction objects whose InstallFiles behaves as
// the command line says, and every call is written to a log (one JSON object a line).
//
//   tolvi-fake-packagekit --log FILE --behaviour B [--details TEXT] [--address BUS]
//
// Behaviours of InstallFiles: succeed (Finished success), fail (ErrorCode with TEXT, then
// Finished failed), refuse (a D-Bus error answer with TEXT), destroy (Destroy without
// Finished), exit (the process leaves the bus), hold (nothing until Cancel, or until the
// control object's Finish(u exit, s details) ends every held transaction).
// Without --address the fake joins the bus that started it on demand. It prints "ready"
// once it owns the name.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QObject>

#include <cstdio>
#include <sys/stat.h>

namespace {

const QString service = QStringLiteral("org.freedesktop.PackageKit");
const QString transactionInterface = QStringLiteral("org.freedesktop.PackageKit.Transaction");
const QString controlPath = QStringLiteral("/org/tolvi/test/FakePackageKit");
constexpr uint exitSuccess = 1;
constexpr uint exitFailed = 2;
constexpr uint exitCancelled = 3;
constexpr uint errorTransactionCancelled = 17;
constexpr uint errorInternal = 4;

struct Settings {
    QString logFile;
    QString behaviour;
    QString details;
};

void log(const Settings &settings, QJsonObject entry)
{
    QFile file(settings.logFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        qFatal("cannot write the log %s", qPrintable(settings.logFile));
    file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
}

// What PackageKit would read of each file at this moment, and who can change it: the
// SHA-256 of its bytes, the owner and mode of the file and of its folder.
QJsonArray whatIsRead(const QStringList &files)
{
    QJsonArray read;
    for (const QString &path : files) {
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        struct stat status = {};
        struct stat folder = {};
        const bool known = ::lstat(QFile::encodeName(path).constData(), &status) == 0
            && ::lstat(QFile::encodeName(QFileInfo(path).path()).constData(), &folder) == 0;
        read.append(QJsonObject{
            {QStringLiteral("sha256"), QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())},
            {QStringLiteral("owner"), known ? qint64(status.st_uid) : -1},
            {QStringLiteral("mode"), known ? qint64(status.st_mode & 07777) : -1},
            {QStringLiteral("folderOwner"), known ? qint64(folder.st_uid) : -1},
            {QStringLiteral("folderMode"), known ? qint64(folder.st_mode & 07777) : -1}});
    }
    return read;
}

class Transaction : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PackageKit.Transaction")
public:
    Transaction(const Settings &settings, QDBusConnection bus, QString path, QObject *parent)
        : QObject(parent)
        , settings_(settings)
        , bus_(std::move(bus))
        , path_(std::move(path))
    {
    }

    // Ends a held transaction as PackageKit does: the reason first, then the exit.
    void finish(uint exit, uint errorCode, const QString &details)
    {
        if (finished_)
            return;
        finished_ = true;
        if (!details.isEmpty())
            emitSignal(QStringLiteral("ErrorCode"), {errorCode, details});
        emitSignal(QStringLiteral("Finished"), {exit, 0u});
    }

public Q_SLOTS:
    void InstallFiles(qulonglong flags, const QStringList &files)
    {
        log(settings_, {{QStringLiteral("call"), QStringLiteral("InstallFiles")},
                        {QStringLiteral("transaction"), path_},
                        {QStringLiteral("flags"), QString::number(flags)},
                        {QStringLiteral("files"), QJsonArray::fromStringList(files)},
                        {QStringLiteral("read"), whatIsRead(files)}});
        const QString &behaviour = settings_.behaviour;
        if (behaviour == QStringLiteral("refuse")) {
            sendErrorReply(QStringLiteral("org.freedesktop.PackageKit.Transaction.NotSupported"), settings_.details);
            return;
        }
        // The answer goes first, the transaction's signals after it, as PackageKit sends them.
        setDelayedReply(true);
        bus_.send(message().createReply());
        if (behaviour == QStringLiteral("succeed")) {
            finish(exitSuccess, 0, {});
        } else if (behaviour == QStringLiteral("fail")) {
            finish(exitFailed, errorInternal, settings_.details);
        } else if (behaviour == QStringLiteral("destroy")) {
            emitSignal(QStringLiteral("Destroy"), {});
        } else if (behaviour == QStringLiteral("exit")) {
            // The blocking call returns once everything sent before it has left.
            bus_.interface()->unregisterService(service);
            QCoreApplication::exit(0);
        }
    }

    void Cancel()
    {
        log(settings_, {{QStringLiteral("call"), QStringLiteral("Cancel")}, {QStringLiteral("transaction"), path_}});
        finish(exitCancelled, errorTransactionCancelled, QStringLiteral("The task was stopped successfully"));
    }

private:
    void emitSignal(const QString &name, const QVariantList &arguments)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path_, transactionInterface, name);
        signal.setArguments(arguments);
        bus_.send(signal);
    }

    const Settings &settings_;
    // Held, not taken from the call's context: Finish comes through another object.
    QDBusConnection bus_;
    QString path_;
    bool finished_ = false;
};

class PackageKit : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.PackageKit")
public:
    explicit PackageKit(const Settings &settings)
        : settings_(settings)
    {
    }

public Q_SLOTS:
    QDBusObjectPath CreateTransaction()
    {
        const QString path = QStringLiteral("/%1_fake").arg(transactions_.size() + 1);
        auto *transaction = new Transaction(settings_, connection(), path, this);
        if (!connection().registerObject(path, transaction, QDBusConnection::ExportAllSlots))
            qFatal("cannot register the transaction %s", qPrintable(path));
        transactions_.append(transaction);
        log(settings_, {{QStringLiteral("call"), QStringLiteral("CreateTransaction")},
                        {QStringLiteral("transaction"), path}});
        return QDBusObjectPath(path);
    }

    const QList<Transaction *> &transactions() const { return transactions_; }

private:
    const Settings &settings_;
    QList<Transaction *> transactions_;
};

// What tests use to end held transactions.
class Control : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tolvi.test.FakePackageKit")
public:
    explicit Control(PackageKit &packageKit)
        : packageKit_(packageKit)
    {
    }

public Q_SLOTS:
    void Finish(uint exit, const QString &details)
    {
        for (Transaction *transaction : packageKit_.transactions())
            transaction->finish(exit, errorInternal, details);
    }

private:
    PackageKit &packageKit_;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption logOption(QStringLiteral("log"), QStringLiteral("call log"), QStringLiteral("file"));
    const QCommandLineOption behaviourOption(QStringLiteral("behaviour"), QStringLiteral("InstallFiles behaviour"),
                                             QStringLiteral("name"));
    const QCommandLineOption detailsOption(QStringLiteral("details"), QStringLiteral("error text"),
                                           QStringLiteral("text"));
    const QCommandLineOption addressOption(QStringLiteral("address"), QStringLiteral("bus address"),
                                           QStringLiteral("address"));
    parser.addOptions({logOption, behaviourOption, detailsOption, addressOption});
    parser.process(application);

    const Settings settings{parser.value(logOption), parser.value(behaviourOption), parser.value(detailsOption)};
    const QString address = parser.isSet(addressOption) ? parser.value(addressOption)
                                                        : qEnvironmentVariable("DBUS_STARTER_ADDRESS");
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("fake-packagekit"));
    if (!bus.isConnected())
        qFatal("cannot connect to the bus %s", qPrintable(address));

    PackageKit packageKit(settings);
    Control control(packageKit);
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/PackageKit"), &packageKit, QDBusConnection::ExportAllSlots)
        || !bus.registerObject(controlPath, &control, QDBusConnection::ExportAllSlots)
        || !bus.registerService(service))
        qFatal("cannot offer %s: %s", qPrintable(service), qPrintable(bus.lastError().message()));
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}

#include "main.moc"
