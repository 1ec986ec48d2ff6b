#pragma once

#include <QtGlobal>

// Who listens on a TCP port of 127.0.0.1: another user of the same machine may listen
// on a loopback port as easily as this one, and must never receive this user's text or
// keys.
namespace tolvi::LoopbackListener {

enum class Owner {
    none,        // nothing listens that would take a connection to 127.0.0.1:port
    currentUser, // every such listener belongs to this user
    otherUser,   // some such listener belongs to another user (or cannot be told)
};

// Looks at the kernel's socket tables (/proc/net/tcp and tcp6): a listener on
// 127.0.0.1, on any IPv4 address or on any IPv6 address may take the connection.
Owner ownerOf(quint16 port);

} // namespace tolvi::LoopbackListener
