/*
 * Computes where the runtime's pieces live from the running executable's location, the settings
 * store and values fixed when the build is configured.
 */
#include "runtime/NativeRuntimePaths.h"

#include "core/DataPaths.h"
#include "core/SettingsStore.h"
#include "runtime/RuntimeBuildConfiguration.h"

#include <QCoreApplication>
#include <QDir>

namespace tolvi::NativeRuntimePaths {

namespace {
// The installation prefix: the folder above the one holding the executable.
QDir prefix()
{
    // With the executable in /usr/bin this gives /usr/bin/.., which the cleanPath in the callers
    // turns into /usr, so resources() answers /usr/libexec/tolvi/LocalRuntime.
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
}
} // namespace

QString resources()
{
    return QDir::cleanPath(prefix().filePath(QStringLiteral("libexec/tolvi/LocalRuntime")));
}

QString distributionServer()
{
    const QString chosen = SettingsStore::shared().string(SettingsStore::Key::localModelServer);
    // An empty setting falls back to the path the build was configured with.
    return chosen.isEmpty() ? QStringLiteral(TOLVI_DISTRIBUTION_LLAMA_SERVER) : chosen;
}

QString dataDirectory()
{
    return DataPaths::dataDirectory();
}

QString runtimeDirectory()
{
    return DataPaths::runtimeDirectory();
}

QString codesignTool()
{
    return QDir::cleanPath(prefix().filePath(QStringLiteral("libexec/tolvi/tolvi-codesign")));
}

} // namespace tolvi::NativeRuntimePaths
