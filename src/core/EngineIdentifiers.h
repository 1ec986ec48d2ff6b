#pragma once

#include <QString>

namespace tolvi {

// Values of the `translationEngine` setting.
namespace EngineIdentifier {
inline const QString system = QStringLiteral("apple");
inline const QString hymt = QStringLiteral("hymt");
inline const QString hymtQ4 = QStringLiteral("hymt-q4");
} // namespace EngineIdentifier

// The aliases under which the local server serves its two models.
namespace ModelAlias {
inline const QString light = QStringLiteral("hy-mt2-1.8b-1.25bit");
inline const QString q4 = QStringLiteral("hy-mt2-1.8b-q4");
} // namespace ModelAlias

} // namespace tolvi
