#pragma once

#include "support/FileServer.h"

#include <QSslCertificate>
#include <QSslConfiguration>

namespace tolvi::test {

// The FileServer over TLS: https://127.0.0.1:<port>/ with a self-signed certificate
// for its address, made for this server with the openssl command line. Clients trust
// it through clientConfiguration(); to everyone else it is an unknown authority.
class HttpsServer final : public FileServer {
public:
    // On a free port of 127.0.0.1, or on this loopback address and port.
    explicit HttpsServer(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost), quint16 port = 0);

    const QSslCertificate &certificate() const { return certificate_; }
    // The default TLS configuration with this server's certificate as the only trusted authority.
    QSslConfiguration clientConfiguration() const;

private:
    QSslCertificate certificate_;
};

} // namespace tolvi::test
