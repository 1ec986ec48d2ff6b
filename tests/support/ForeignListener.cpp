/*
 * Runs a Python listener under setpriv as user nobody and reads what it prints, one line at a
 * time. start waits for its "ready" line. nextLine returns the first line that each accepted
 * connection carried, or "(nothing)" when a connection closed without sending any. sendMarker
 * sends a known line, so a test can tell that everything before it has already been reported.
 */
#include "support/ForeignListener.h"

#include <QTcpSocket>

#include <unistd.h>

namespace tolvi::test {

namespace {

// The port comes from argv[1]. SO_REUSEADDR lets a port be bound again soon after an earlier run
// closed it. Each print flushes, so nextLine sees the line at once.
const char *const listenerScript = R"py(
import socket, sys
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", int(sys.argv[1])))
server.listen(16)
print("ready", flush=True)
while True:
    connection, _ = server.accept()
    data = b""
    while b"\n" not in data:
        chunk = connection.recv(4096)
        if not chunk:
            break
        data += chunk
    print(data.split(b"\n")[0].decode("latin-1") or "(nothing)", flush=True)
    connection.close()
)py";

} // namespace

ForeignListener::~ForeignListener()
{
    process_.kill();
    process_.waitForFinished();
}

bool ForeignListener::start(quint16 port)
{
    // setpriv can only switch to another user with root's rights, so without them the listener is
    // never started.
    if (::geteuid() != 0)
        return false;
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral("setpriv"),
                   {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                    QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"), QString::fromUtf8(listenerScript), QString::number(port)});
    // An empty answer, from a timeout or an ended process, is not "ready", so a failed bind makes
    // start return false.
    return nextLine() == "ready";
}

QByteArray ForeignListener::nextLine()
{
    // waitForReadyRead can return with only part of a line. Looping until a whole line is buffered
    // keeps readLine from returning half of one.
    while (!process_.canReadLine())
        if (!process_.waitForReadyRead(30'000))
            return {};
    return process_.readLine().trimmed();
}

void ForeignListener::sendMarker(quint16 port, const QByteArray &marker)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    socket.waitForConnected(10'000);
    socket.write(marker + '\n');
    socket.waitForBytesWritten(10'000);
    socket.disconnectFromHost();
}

} // namespace tolvi::test
