#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// Which language the interface speaks, and the interface's texts in it. Source texts
// are Simplified Chinese and double as the keys of the string tables; a language
// without a table, or a key without an entry, shows the key itself.
//
// A `preference` is a value of the interfaceLanguage setting: "system" or a supported
// code. Absent, it is read from the settings now.
namespace tolvi::AppLocalization {

using Preference = std::optional<QString>;

// The user's preferred interface languages, most preferred first.
QStringList systemPreferredLanguages();
// The catalogue's codes, "tl" as "fil".
const QStringList &supportedInterfaceLanguages();
// The stored interfaceLanguage setting ("zh-Hans" when absent).
QString storedPreference();

QString resolvedLanguage(const QString &preference, const QStringList &preferred);
QLocale locale(const Preference &preference = {});
bool isRightToLeft(const Preference &preference = {});
bool usesChinese(const Preference &preference = {});

// The name of a language in that language itself; `code` when none is known.
QString nativeName(const QString &code);
// The name of a language in the interface language; `code` when none is known.
QString languageName(const QString &code, const Preference &preference = {});

// Where the compiled string tables (tolvi_<code>.qm) are: <prefix>/share/tolvi/translations.
QString defaultTablesDirectory();

QString text(const QString &key, const Preference &preference = {},
             const QString &tablesDirectory = defaultTablesDirectory());
// text(key) filled printf-style ("%@", "%ld", "%lld", "%.Nf") with `arguments`, numbers
// in the interface locale.
QString format(const QString &key, const QVariantList &arguments, const Preference &preference = {},
               const QString &tablesDirectory = defaultTablesDirectory());
// The translation of a message that may have been assembled from a fixed text and a
// variable part (an error, a count, a status code, an application name).
QString localizedMessage(const QString &message, const Preference &preference = {},
                         const QString &tablesDirectory = defaultTablesDirectory());

} // namespace tolvi::AppLocalization
