#pragma once

#include <QByteArray>
#include <QString>

namespace tolvi {

// Replaces `path` atomically by `content` and sets its permissions to 0600. The folder
// must exist. Throws PlatformError.
void writePrivateFile(const QString &path, const QByteArray &content);

} // namespace tolvi
