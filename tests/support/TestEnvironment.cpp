#include "support/TestEnvironment.h"

#include "core/Cancellation.h"
#include "core/DataPaths.h"

#include <QDir>
#include <QFile>

namespace tolvi::test {

namespace {
const char *const dataHomeVariable = "XDG_DATA_HOME";
}

ScopedDataHome::ScopedDataHome()
{
    if (qEnvironmentVariableIsSet(dataHomeVariable))
        previous_ = qgetenv(dataHomeVariable);
    qputenv(dataHomeVariable, directory_.path().toUtf8());
}

ScopedDataHome::~ScopedDataHome()
{
    if (previous_)
        qputenv(dataHomeVariable, *previous_);
    else
        qunsetenv(dataHomeVariable);
}

void ScopedDataHome::writeRuntimeFile(const QString &name, const QByteArray &content) const
{
    const QString runtime = DataPaths::runtimeDirectory();
    QDir().mkpath(runtime);
    writeFile(QDir(runtime).filePath(name), content);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write test file " + path.toStdString());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        await(sleepFor(std::chrono::milliseconds(20), {}));
    }
    return true;
}

} // namespace tolvi::test
