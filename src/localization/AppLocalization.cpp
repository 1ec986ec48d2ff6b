/*
 * Resolves the interface language from a preference and the system's languages, loads compiled
 * string tables, and fills printf-style placeholders. Every public text function resolves the
 * language again, reading the stored setting when no preference is given. It then looks the key up
 * under the "Localizable" context of that language's table and falls back to the key. Tables are
 * cached per path for the life of the process, failed loads included. localizedMessage also
 * handles messages built at run time, by taking off a known prefix or matching a fixed pattern and
 * filling the translated form again.
 */
#include "localization/AppLocalization.h"

#include "core/DataPaths.h"
#include "core/SettingsStore.h"
#include "core/TranslationLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>

#include <unicode/uloc.h>

#include <memory>
#include <mutex>

namespace tolvi::AppLocalization {

namespace {

const QString systemPreference = QStringLiteral("system");
const QString fallbackLanguage = QStringLiteral("en");

QString preferenceOrStored(const Preference &preference)
{
    // The argument of value_or is evaluated before the call, so the setting is read even when a
    // preference is given.
    return preference.value_or(storedPreference());
}

QString resolved(const Preference &preference)
{
    return resolvedLanguage(preferenceOrStored(preference), systemPreferredLanguages());
}

// The table of one language in one folder, loaded on first use and kept.
const QTranslator *table(const QString &directory, const QString &language)
{
    // Both statics are shared by every caller and every thread; entries are only ever inserted, so
    // the returned pointer stays valid after the lock is released.
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<QTranslator>> tables;
    const QString path = QDir(directory).filePath(QStringLiteral("tolvi_") + language);
    std::lock_guard lock(mutex);
    auto found = tables.find(path);
    if (found == tables.end()) {
        auto translator = std::make_shared<QTranslator>();
        // A failed load stores a null entry, so a missing file is tried once and answers null on
        // every later call.
        if (!translator->load(path + QStringLiteral(".qm")))
            translator.reset();
        found = tables.insert(path, translator);
    }
    return found->get();
}

// A display name from ICU's locale data; absent when ICU knows none.
std::optional<QString> displayName(const QString &code, const QString &inLanguage)
{
    const QByteArray name = code.toUtf8();
    const QByteArray display = inLanguage.toUtf8();
    UChar buffer[256];
    UErrorCode status = U_ZERO_ERROR;
    // The buffer holds 256 UTF-16 units; U_USING_DEFAULT_WARNING, where ICU fell back to default
    // data, counts as knowing no name.
    const int32_t length = uloc_getDisplayName(name.constData(), display.constData(), buffer, 256, &status);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0)
        return std::nullopt;
    const QString result = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length);
    // A result equal to the code, ignoring case, or equal to it with each '-' turned into '_',
    // counts as no name; for example, "xx-YY" answered as "xx_YY" falls back to the code.
    if (result.compare(code, Qt::CaseInsensitive) == 0 || result == QString(code).replace(QLatin1Char('-'), QLatin1Char('_')))
        return std::nullopt;
    return result;
}

// Fills "%@", "%ld", "%lld", "%d" and "%.Nf" in order; "%%" is a percent sign. In a
// right-to-left text each filled-in text is isolated, so a left-to-right one such as
// "440 MiB" or a file's path keeps its own order.
QString fill(const QString &format, const QVariantList &arguments, const QLocale *locale, bool rightToLeft)
{
    static const QChar firstStrongIsolate(0x2068);
    static const QChar popDirectionalIsolate(0x2069);
    // Alternatives are tried from left to right, so "lld" is taken before "ld". A "%.2f" keeps its
    // digits in group 2, and a bare "%f" uses a precision of 6.
    static const QRegularExpression placeholder(QStringLiteral(R"(%(%|@|lld|ld|d|\.([0-9]+)f|f))"));
    QString result;
    qsizetype last = 0;
    qsizetype next = 0;
    for (auto it = placeholder.globalMatch(format); it.hasNext();) {
        const auto match = it.next();
        // Copies the literal text between the previous match and this one; "a %d b" with {7} gives
        // "a ", then "7", and " b" is appended after the loop.
        result += QStringView(format).sliced(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString kind = match.captured(1);
        if (kind == QLatin1String("%")) {
            result += QLatin1Char('%');
            continue;
        }
        // Each placeholder other than "%%" takes the next argument; a missing one is an invalid
        // QVariant and fills as an empty string or 0.
        const QVariant argument = arguments.value(next++);
        if (kind == QLatin1String("@") && rightToLeft)
            result += firstStrongIsolate + argument.toString() + popDirectionalIsolate;
        else if (kind == QLatin1String("@"))
            result += argument.toString();
        else if (kind.endsWith(QLatin1Char('d')))
            result += QString::number(argument.toLongLong());
        else {
            // With a locale the number follows the interface locale's conventions; without one,
            // QString::number writes the C-locale form.
            const int precision = match.hasCaptured(2) ? match.captured(2).toInt() : 6;
            result += locale ? locale->toString(argument.toDouble(), 'f', precision)
                             : QString::number(argument.toDouble(), 'f', precision);
        }
    }
    result += QStringView(format).sliced(last);
    return result;
}

// A signed 64-bit integer; 0 when the text does not parse or overflows.
qlonglong parseInteger(const QString &text)
{
    bool ok = false;
    // A leading '+' is removed first: "+42" gives 42, while "99999999999999999999" overflows,
    // fails to parse and gives 0.
    const qlonglong value = (text.startsWith(QLatin1Char('+')) ? text.mid(1) : text).toLongLong(&ok);
    return ok ? value : 0;
}

// A message built at run time: group 1 of expression captures the variable part, formatKey is the
// table key to fill with it, and integer says whether that part is parsed as a number.
struct MessagePattern {
    QRegularExpression expression;
    QString formatKey;
    bool integer;
};

const QList<MessagePattern> &messagePatterns()
{
    static const QList<MessagePattern> patterns{
        {QRegularExpression(QStringLiteral("^完成 ([0-9]+) 条测量。导出 JSON 可查看每条原文和译文。$")),
         QStringLiteral("完成 %ld 条测量。导出 JSON 可查看每条原文和译文。"), true},
        {QRegularExpression(QStringLiteral("^无法监听快捷键（(-?[0-9]+)）。$")), QStringLiteral("无法监听快捷键（%ld）。"), true},
        {QRegularExpression(QStringLiteral("^快捷键可能被其他应用占用（(-?[0-9]+)），请换一个。$")),
         QStringLiteral("快捷键可能被其他应用占用（%ld），请换一个。"), true},
        {QRegularExpression(QStringLiteral("^本机推理服务返回 HTTP ([0-9]+)，未生成成功报告。$")),
         QStringLiteral("本机推理服务返回 HTTP %ld，未生成成功报告。"), true},
        {QRegularExpression(QStringLiteral("^(.*) · 系统选区$")), QStringLiteral("%@ · 系统选区"), false},
        {QRegularExpression(QStringLiteral("^(.*) · 自动复制选区（已更新剪贴板）$")),
         QStringLiteral("%@ · 自动复制选区（已更新剪贴板）"), false},
        // The package that brings missing text recognition data.
        {QRegularExpression(QStringLiteral("^缺少文字识别的语言数据。请安装 Debian 软件包 ([a-z0-9.+-]+)。$")),
         QStringLiteral("缺少文字识别的语言数据。请安装 Debian 软件包 %@。"), false},
    };
    return patterns;
}

// Tried in list order, and the remainder after a prefix is itself localized recursively, so
// prefixes may nest.
const QStringList messagePrefixes{QStringLiteral("运行失败："), QStringLiteral("导出失败："), QStringLiteral("编码失败："),
                                  QStringLiteral("无法更改登录启动："), QStringLiteral("无法保存设置：")};

} // namespace

QStringList systemPreferredLanguages()
{
    return QLocale::system().uiLanguages();
}

const QStringList &supportedInterfaceLanguages()
{
    static const QStringList codes = [] {
        QStringList list;
        for (const auto &language : TranslationLanguages::all())
            list.append(language.code == QLatin1String("tl") ? QStringLiteral("fil") : language.code);
        return list;
    }();
    return codes;
}

QString storedPreference()
{
    return SettingsStore::shared().string(SettingsStore::Key::interfaceLanguage);
}

QString resolvedLanguage(const QString &preference, const QStringList &preferred)
{
    // With "system" each preferred language is tried in order, otherwise only the preference
    // itself. Each candidate matches exactly first, then by its lowercased first subtag.
    const QStringList candidates = preference == systemPreference ? preferred : QStringList{preference};
    const QStringList &supported = supportedInterfaceLanguages();
    for (const QString &candidate : candidates) {
        if (supported.contains(candidate))
            return candidate;
        const QStringList subtags = candidate.split(QRegularExpression(QStringLiteral("[-_]")));
        const QString language = subtags.first().toLower();
        // Any Chinese candidate ends the search. An explicit script subtag wins, else QLocale
        // infers the script: "zh-TW" gives zh-Hant, and "zh-CN" gives zh-Hans.
        if (language == QLatin1String("zh")) {
            const bool explicitHant = subtags.contains(QStringLiteral("Hant"), Qt::CaseInsensitive);
            const bool explicitHans = subtags.contains(QStringLiteral("Hans"), Qt::CaseInsensitive);
            const bool inferredHant = QLocale(candidate).script() == QLocale::TraditionalChineseScript;
            return explicitHant || (!explicitHans && inferredHant) ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
        }
        if (language == QLatin1String("tl"))
            return QStringLiteral("fil");
        if (supported.contains(language))
            return language;
    }
    // Reached when no candidate matches, for example with "system" and an empty preferred list.
    return fallbackLanguage;
}

QLocale locale(const Preference &preference)
{
    return QLocale(resolved(preference));
}

bool isRightToLeft(const Preference &preference)
{
    static const QStringList rightToLeft{QStringLiteral("ar"), QStringLiteral("fa"), QStringLiteral("he"),
                                         QStringLiteral("ur")};
    return rightToLeft.contains(resolved(preference));
}

bool usesChinese(const Preference &preference)
{
    return resolved(preference).startsWith(QLatin1String("zh"));
}

QString nativeName(const QString &code)
{
    return displayName(code, code).value_or(code);
}

QString languageName(const QString &code, const Preference &preference)
{
    const QString lookedUp = code == QLatin1String("tl") ? QStringLiteral("fil") : code;
    return displayName(lookedUp, resolved(preference)).value_or(code);
}

QString defaultTablesDirectory()
{
    return QDir(DataPaths::sharedResources()).filePath(QStringLiteral("translations"));
}

QString text(const QString &key, const Preference &preference, const QString &tablesDirectory)
{
    // The language is resolved on every call, so a changed setting takes effect at once for calls
    // that give no preference.
    const QTranslator *translator = table(tablesDirectory, resolved(preference));
    if (!translator)
        return key;
    const QString translation = translator->translate("Localizable", key.toUtf8().constData());
    // An empty result, which QTranslator gives for a missing entry, falls back to the key.
    return translation.isEmpty() ? key : translation;
}

QString format(const QString &key, const QVariantList &arguments, const Preference &preference,
               const QString &tablesDirectory)
{
    const QLocale interfaceLocale = locale(preference);
    // Only format passes a locale, so only its numbers follow locale conventions; the fills in
    // localizedMessage get the C-locale form.
    return fill(text(key, preference, tablesDirectory), arguments, &interfaceLocale, isRightToLeft(preference));
}

QString localizedMessage(const QString &message, const Preference &preference, const QString &tablesDirectory)
{
    const QString whole = text(message, preference, tablesDirectory);
    // A whole-message entry wins over prefix and pattern handling.
    if (whole != message)
        return whole;
    for (const QString &prefix : messagePrefixes) {
        if (message.startsWith(prefix)) {
            const QString rest = localizedMessage(message.mid(prefix.size()), preference, tablesDirectory);
            // The table key is the prefix followed by "%@", filled with the localized remainder.
            return fill(text(prefix + QStringLiteral("%@"), preference, tablesDirectory), {rest}, nullptr,
                        isRightToLeft(preference));
        }
    }
    for (const MessagePattern &pattern : messagePatterns()) {
        if (!pattern.expression.isValid())
            continue;
        const auto match = pattern.expression.match(message);
        if (!match.hasMatch() || !match.hasCaptured(1))
            continue;
        // Integer captures go through parseInteger so that "%ld" fills with digits; text captures
        // fill "%@" as they stand.
        const QVariant value = pattern.integer ? QVariant(parseInteger(match.captured(1))) : QVariant(match.captured(1));
        return fill(text(pattern.formatKey, preference, tablesDirectory), {value}, nullptr, isRightToLeft(preference));
    }
    return message;
}

} // namespace tolvi::AppLocalization
