/*
 * Expands the leading arguments, putting /proc/self/fd/N for the inherited descriptor where
 * "@INHERITED@" stands (fd 7 gives /proc/self/fd/7). With no inherited descriptor the placeholder
 * is kept as it is. The server's own arguments follow.
 */
#include "runtime/ServerLaunch.h"

namespace tolvi {

QStringList ServerLaunch::arguments(const QStringList &serverArguments) const
{
    QStringList all;
    for (const QString &argument : leadingArguments)
        all.append(argument == QLatin1String("@INHERITED@") && inherited
                       ? QStringLiteral("/proc/self/fd/%1").arg(inherited->get())
                       : argument);
    return all + serverArguments;
}

} // namespace tolvi
