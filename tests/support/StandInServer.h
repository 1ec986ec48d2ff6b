#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

namespace tolvi::test {

// A running stand-in inference server (tests/support/standin-server) on a free loopback
// port, with its own key file, model file and request log. Stopped on destruction.
class StandInServer {
public:
    // `extraArguments` are --standin-* flags that make the server misbehave.
    // `port` absent: a free loopback port.
    explicit StandInServer(const QStringList &extraArguments = {},
                           const QString &alias = QStringLiteral("hy-mt2-1.8b-1.25bit"),
                           std::optional<quint16> port = std::nullopt);
    ~StandInServer();
    StandInServer(const StandInServer &) = delete;
    StandInServer &operator=(const StandInServer &) = delete;

    static QString executable();
    // The runtime's 22-argument command line for a server on `port`.
    static QStringList commandLine(const QString &modelPath, const QString &alias, quint16 port, const QString &keyFile);
    static quint16 freeLoopbackPort();

    quint16 port() const { return port_; }
    QUrl baseUrl() const;
    const QString &key() const { return key_; }
    QProcess &process() { return process_; }

    // Every request received so far: {"method", "path", "headers", "body"}.
    QList<QJsonObject> requests() const;

private:
    QTemporaryDir directory_;
    QString key_;
    quint16 port_ = 0;
    QProcess process_;
};

} // namespace tolvi::test
