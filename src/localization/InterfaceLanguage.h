#pragma once

#include "core/SettingsStore.h"

#include <QString>

namespace tolvi::InterfaceLanguage {

// Makes the toolkit's own texts follow the interface-language setting: stores the
// resolved language as Tolvi's "AppleLanguages" override (or removes it for
// "system"), loads Qt's translations for that language and makes it the default
// locale. Answers the selection panel's title in that language, for the panel to take.
QString apply(const QString &preference, SettingsStore &settings);

} // namespace tolvi::InterfaceLanguage
