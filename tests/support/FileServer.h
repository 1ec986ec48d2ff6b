#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

namespace tolvi::test {

// A small HTTP/1.1 server on a free loopback port, in the test's own process, that
// answers each path as its route says: any status, a redirect, a body cut short, or a
// body sent slowly.
class FileServer final : public QObject {
public:
    struct Route {
        int status = 200;
        QByteArray body;
        QByteArray location;    // sent as "Location" when not empty
        qint64 truncateAt = -1; // close the connection after this many body bytes
        int chunkDelayMs = 0;   // send the body in 64 KiB pieces this far apart
    };

    static Route respond(int status, QByteArray body, qint64 truncateAt = -1, int chunkDelayMs = 0)
    {
        Route route;
        route.status = status;
        route.body = std::move(body);
        route.truncateAt = truncateAt;
        route.chunkDelayMs = chunkDelayMs;
        return route;
    }
    static Route redirectTo(const QUrl &location)
    {
        Route route;
        route.status = 302;
        route.location = location.toEncoded();
        return route;
    }

    FileServer();
    void route(const QString &path, Route route);
    QUrl url(const QString &path) const;

private:
    void serve(QTcpSocket *socket, const Route &route);

    QTcpServer server_;
    QHash<QString, Route> routes_;
};

} // namespace tolvi::test
