#include "core/LoopbackListener.h"

#include <QFile>
#include <QList>

#include <unistd.h>

namespace tolvi::LoopbackListener {

namespace {

constexpr auto listening = "0A";

// The addresses, as the kernel writes them, at which a listener takes a connection to
// 127.0.0.1: itself and the wildcard, in IPv4 and as IPv4-mapped or wildcard IPv6.
const QList<QByteArray> acceptingAddresses{
    "0100007F", "00000000", "0000000000000000FFFF00000100007F", "00000000000000000000000000000000"};

// Every listener of one table on `port`: whether one of another user (or of no
// readable owner) can take the connection, and whether one of this user's can.
void scan(const QString &table, quint16 port, bool &own, bool &foreign)
{
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.exists())
            foreign = true; // a table that exists but cannot be read proves nothing
        return;
    }
    const QByteArray portText = QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    file.readLine(); // the header
    while (!file.atEnd()) {
        // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid ...
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() < 8 || fields[3] != listening)
            continue;
        const QList<QByteArray> local = fields[1].split(':');
        if (local.size() != 2 || local[1] != portText || !acceptingAddresses.contains(local[0]))
            continue;
        bool valid = false;
        const uint uid = fields[7].toUInt(&valid);
        if (valid && uid == ::geteuid())
            own = true;
        else
            foreign = true;
    }
}

} // namespace

Owner ownerOf(quint16 port)
{
    bool own = false;
    bool foreign = false;
    scan(QStringLiteral("/proc/net/tcp"), port, own, foreign);
    scan(QStringLiteral("/proc/net/tcp6"), port, own, foreign);
    if (foreign)
        return Owner::otherUser;
    return own ? Owner::currentUser : Owner::none;
}

} // namespace tolvi::LoopbackListener
