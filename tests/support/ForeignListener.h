#pragma once

#include <QProcess>
#include <QString>

namespace tolvi::test {

// A TCP listener on 127.0.0.1 that belongs to another user of the machine (nobody),
// reporting the first line of every connection it accepts, in order. Needs root to
// become that user; `start` answers false otherwise.
class ForeignListener {
public:
    ~ForeignListener();
    bool start(quint16 port);
    // The first line of the next connection it accepted (waits for it).
    QByteArray nextLine();
    // Connects and sends `marker` as a line: whatever it received before comes first.
    void sendMarker(quint16 port, const QByteArray &marker);

private:
    QProcess process_;
};

} // namespace tolvi::test
