#include "platform/Processes.h"

#include <QFile>

#include <csignal>

namespace tolvi::Processes {

QString name(qint64 processId)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(processId));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll().trimmed()) : QString();
}

bool isTerminated(qint64 processId)
{
    if (processId <= 0 || ::kill(pid_t(processId), 0) != 0)
        return true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(processId));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace tolvi::Processes
