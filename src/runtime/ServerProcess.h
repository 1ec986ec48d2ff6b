#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

// Runs a verified program through the descriptor it was verified from: a second look-up
// of its path could find another file.
namespace tolvi::ServerProcess {

// The exit status of a child that could not execute the descriptor.
inline constexpr int cannotExecuteStatus = 126;

struct ChildSetup {
    int inheritedFd = -1;       // stays open in the program (it opens it as /proc/self/fd/N)
    int outputFd = -1;          // standard output and standard error, when given
    bool endsWithParent = false; // killed when the process that started it ends
};

// Makes `process` (not yet started) execute the file open as `programFd` with `arguments`
// and exactly `environment`; `programPath` names it in errors.
void executeDescriptor(QProcess &process, int programFd, const QString &programPath, const QStringList &arguments,
                       const QProcessEnvironment &environment, ChildSetup setup);

} // namespace tolvi::ServerProcess
