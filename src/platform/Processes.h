#pragma once

#include <QString>

// Other processes of the session as /proc shows them.
namespace tolvi::Processes {

// The process's command name; empty when it cannot be read.
QString name(qint64 processId);
// True when the process is gone or a zombie, or cannot be signalled at all.
bool isTerminated(qint64 processId);

} // namespace tolvi::Processes
