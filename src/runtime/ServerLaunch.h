#pragma once

#include "core/FileDescriptor.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tolvi {

// How to run what a verification proved: the program is executed through the
// descriptor the verification read it from, never looked up again by its path.
struct ServerLaunch {
    std::shared_ptr<const FileDescriptor> program;
    QString programPath; // for messages
    // A verified file the program opens as /proc/self/fd/N (the packaged server, which
    // the packaged loader runs), or none.
    std::shared_ptr<const FileDescriptor> inherited;
    // Arguments before the server's own.
    QStringList leadingArguments;
    // The working folder, when the verification names one.
    QString workingDirectory;
    // Throws the verification's error when a verified file or folder changed since.
    std::function<void()> checkUnchanged;

    // The leading arguments with the inherited descriptor's path where "@INHERITED@" stands.
    QStringList arguments(const QStringList &serverArguments) const;
};

// A verification's result: the runtime state map it gathered, and how to run the server.
struct VerifiedRuntime {
    QMap<QString, QString> state;
    ServerLaunch launch;
};

} // namespace tolvi
