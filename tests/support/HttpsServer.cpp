/*
 * Builds a FileServer whose listener speaks TLS. secureListener runs openssl to make a key and a
 * self-signed certificate, naming the address both as common name and as IP subject alternative
 * name. It loads both into a QSslServer, which it hands to FileServer. The constructor keeps a
 * copy of the certificate, and clientConfiguration returns a configuration that trusts only that
 * certificate, so clients can check the server by its IP address.
 */
#include "support/HttpsServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>

#include <stdexcept>

namespace tolvi::test {

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// A TLS listener with a fresh self-signed P-256 certificate for this address.
std::unique_ptr<QTcpServer> secureListener(const QHostAddress &address)
{
    const QString name = address.toString();
    // The folder and both PEM files are deleted when this function returns, so their contents are
    // read into memory first.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("cannot create a folder for the certificate");
    const QString key = folder.filePath(QStringLiteral("key.pem"));
    const QString certificate = folder.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), key, QStringLiteral("-out"), certificate, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=") + name, QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:") + name});
    // A timeout, a crash or a non-zero exit each throw, with openssl's merged output as the
    // reason.
    if (!openssl.waitForFinished(30'000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        throw std::runtime_error("openssl cannot make a certificate: " + openssl.readAll().toStdString());

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(readAll(certificate), QSsl::Pem));
    configuration.setPrivateKey(QSslKey(readAll(key), QSsl::Ec, QSsl::Pem));
    // The server asks clients for no certificate of their own.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    // A certificate or key built from PEM that does not parse is null. It is caught here rather
    // than failing later, at a handshake.
    if (configuration.localCertificate().isNull() || configuration.privateKey().isNull())
        throw std::runtime_error("cannot load the certificate openssl made");
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(configuration);
    return listener;
}

} // namespace

HttpsServer::HttpsServer(const QHostAddress &address, quint16 port)
    : FileServer(secureListener(address), QStringLiteral("https"), address, port)
    , certificate_(static_cast<const QSslServer &>(listener()).sslConfiguration().localCertificate())
{
}

QSslConfiguration HttpsServer::clientConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({certificate_});
    return configuration;
}

} // namespace tolvi::test
