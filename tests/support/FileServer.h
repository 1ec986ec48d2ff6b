#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <memory>

namespace tolvi::test {

// A small HTTP/1.1 server on a free loopback port, in the test's own process, that
// answers each path as its route says: any status and headers, a redirect, a body cut
// short, sent slowly, held back, sent without its length, or the range a request asks
// for. It keeps the requests it received, bodies included.
class FileServer : public QObject {
public:
    struct Request {
        QByteArray method;
        QString path;
        QList<QPair<QByteArray, QByteArray>> headers; // as sent, names in their own case
        QByteArray body;

        // The value of the header with this name in any case; empty when absent.
        QByteArray header(const QByteArray &name) const;
    };

    struct Route {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers; // sent after Content-Length and Connection
        qint64 truncateAt = -1; // close the connection after this many body bytes
        int chunkDelayMs = 0;   // send the body in 64 KiB pieces this far apart
        qint64 holdAfter = -1;  // after this many body bytes, send nothing more and keep the connection
        bool announceLength = true; // without Content-Length, the body ends when the connection closes
        // Answers "Range: bytes=N-" with 206, Content-Range and the body from N on.
        bool ranges = false;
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
    // A file served in full or from the byte a range request asks for.
    static Route file(QByteArray body)
    {
        Route route = respond(200, std::move(body));
        route.ranges = true;
        return route;
    }
    static Route redirectTo(const QUrl &location)
    {
        Route route;
        route.status = 302;
        route.headers.append({"Location", location.toEncoded()});
        return route;
    }

    FileServer();
    void route(const QString &path, Route route);
    QUrl url(const QString &path) const;
    // How many requests asked for `path` so far.
    int requests(const QString &path) const;
    // Every request received so far, in order.
    const QList<Request> &received() const { return received_; }

protected:
    // Serves over `listener`, which is not yet listening, on this address and port (0: a
    // free one); `scheme` names it in url().
    FileServer(std::unique_ptr<QTcpServer> listener, QString scheme, const QHostAddress &address, quint16 port);
    const QTcpServer &listener() const { return *server_; }

private:
    void readRequest(QTcpSocket *socket);
    void serve(QTcpSocket *socket, const Route &route, const Request &request);

    std::unique_ptr<QTcpServer> server_;
    QString scheme_;
    QHash<QString, Route> routes_;
    QList<Request> received_;
};

} // namespace tolvi::test
