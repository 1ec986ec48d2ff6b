#include "runtime/ServerProcess.h"

#include <QFile>
#include <QProcess>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace tolvi::ServerProcess {

namespace {

// A NULL-terminated array of C strings, made before the fork: the child only reads it.
class CStrings {
public:
    explicit CStrings(const QStringList &strings)
    {
        for (const QString &string : strings)
            storage_.push_back(QFile::encodeName(string).toStdString());
        for (std::string &string : storage_)
            pointers_.push_back(string.data());
        pointers_.push_back(nullptr);
    }
    char *const *get() const { return pointers_.data(); }

private:
    std::vector<std::string> storage_;
    std::vector<char *> pointers_;
};

void keepOpen(int fd)
{
    if (fd >= 0)
        ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) & ~FD_CLOEXEC);
}

} // namespace

void executeDescriptor(QProcess &process, int programFd, const QString &programPath, const QStringList &arguments,
                       const QProcessEnvironment &environment, ChildSetup setup)
{
    auto argv = std::make_shared<const CStrings>(QStringList{programPath} + arguments);
    auto envp = std::make_shared<const CStrings>(environment.toStringList());
    // QProcess starts the child and reports its end; the child itself executes the
    // descriptor, so the path given here is never looked up.
    process.setProgram(programPath);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([argv, envp, programFd, setup, parent] {
        if (setup.endsWithParent) {
            // The server ends with Tolvi even when Tolvi dies without quitting, so that
            // it never keeps the port and its memory. The signal follows the thread that
            // started the server, the main thread, which lives as long as the process.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent)
                ::_exit(cannotExecuteStatus); // Tolvi died before the request took effect
        }
        if (setup.outputFd >= 0) {
            ::dup2(setup.outputFd, STDOUT_FILENO);
            ::dup2(setup.outputFd, STDERR_FILENO);
        }
        keepOpen(setup.inheritedFd);
        // A script's interpreter reads it through /dev/fd, which needs the descriptor open.
        keepOpen(programFd);
        ::fexecve(programFd, argv->get(), envp->get());
        ::_exit(cannotExecuteStatus);
    });
}

} // namespace tolvi::ServerProcess
