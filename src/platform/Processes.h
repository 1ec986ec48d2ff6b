#pragma once

#include <QString>

#include <optional>

// Other processes of the session as /proc shows them.
namespace tolvi::Processes {

// The process's command name; empty when it cannot be read.
QString name(qint64 processId);
// True when the process is gone or a zombie, or cannot be signalled at all.
bool isTerminated(qint64 processId);
// True when the process or one of its descendants holds the master side of a
// pseudo-terminal, as a terminal emulator (or an application with a terminal inside)
// does; absent when the process's open files cannot be read.
std::optional<bool> holdsPseudoTerminal(qint64 processId);

} // namespace tolvi::Processes
