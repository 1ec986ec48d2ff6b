#pragma once

#include <QString>

// Where the local runtime's pieces live.
namespace tolvi::NativeRuntimePaths {

// The server's TCP port on 127.0.0.1.
inline constexpr quint16 port = 18089;

// The packaged runtime folder ("LocalRuntime": "llama-server", its loader and libraries
// in "lib/", "manifest.json", "models/"), in <prefix>/libexec/tolvi of the installation
// or the build tree (it holds executables and libraries).
QString resources();

// The distribution's llama-server, run when no packaged runtime is installed: the
// localModelServer setting, or the path this build was configured with.
QString distributionServer();

// The data folder, $XDG_DATA_HOME/Tolvi.
QString dataDirectory();

// The runtime's state folder inside the data folder.
QString runtimeDirectory();

// The signature tool, in <prefix>/libexec/tolvi.
QString codesignTool();

} // namespace tolvi::NativeRuntimePaths
