#include "core/DataPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace tolvi::DataPaths {

QString dataDirectory()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Tolvi"));
}

QString runtimeDirectory()
{
    return runtimeDirectory(dataDirectory());
}

QString runtimeDirectory(const QString &dataDirectory)
{
    return QDir(dataDirectory).filePath(QStringLiteral("runtime"));
}

} // namespace tolvi::DataPaths
