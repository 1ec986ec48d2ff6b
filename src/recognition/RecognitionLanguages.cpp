/*
 * Maps catalogue codes to Tesseract data names and back by a linear search of one fixed table, and
 * derives the Debian package for a data name. choose combines these to pick the data for a
 * recognition, and it throws when the data it needs is not installed.
 */
#include "recognition/RecognitionLanguages.h"

#include "recognition/RecognitionError.h"

#include <QHash>

namespace tolvi::RecognitionLanguages {

namespace {

// Used to look up the English data and added as the last automatic candidate.
const QString english = QStringLiteral("en");

const QList<std::pair<QString, QString>> &table()
{
    // A function-local static, built on the first call. Each code and each data name appears once,
    // so both lookups are unambiguous.
    static const QList<std::pair<QString, QString>> pairs{
        {QStringLiteral("en"), QStringLiteral("eng")},     {QStringLiteral("zh-Hans"), QStringLiteral("chi_sim")},
        {QStringLiteral("zh-Hant"), QStringLiteral("chi_tra")}, {QStringLiteral("ja"), QStringLiteral("jpn")},
        {QStringLiteral("ko"), QStringLiteral("kor")},     {QStringLiteral("fr"), QStringLiteral("fra")},
        {QStringLiteral("de"), QStringLiteral("deu")},     {QStringLiteral("es"), QStringLiteral("spa")},
        {QStringLiteral("pt"), QStringLiteral("por")},     {QStringLiteral("tr"), QStringLiteral("tur")},
        {QStringLiteral("ru"), QStringLiteral("rus")},     {QStringLiteral("ar"), QStringLiteral("ara")},
        {QStringLiteral("th"), QStringLiteral("tha")},     {QStringLiteral("it"), QStringLiteral("ita")},
        {QStringLiteral("vi"), QStringLiteral("vie")},     {QStringLiteral("ms"), QStringLiteral("msa")},
        {QStringLiteral("id"), QStringLiteral("ind")},     {QStringLiteral("tl"), QStringLiteral("fil")},
        {QStringLiteral("hi"), QStringLiteral("hin")},     {QStringLiteral("pl"), QStringLiteral("pol")},
        {QStringLiteral("cs"), QStringLiteral("ces")},     {QStringLiteral("nl"), QStringLiteral("nld")},
        {QStringLiteral("km"), QStringLiteral("khm")},     {QStringLiteral("my"), QStringLiteral("mya")},
        {QStringLiteral("fa"), QStringLiteral("fas")},     {QStringLiteral("gu"), QStringLiteral("guj")},
        {QStringLiteral("ur"), QStringLiteral("urd")},     {QStringLiteral("te"), QStringLiteral("tel")},
        {QStringLiteral("mr"), QStringLiteral("mar")},     {QStringLiteral("he"), QStringLiteral("heb")},
        {QStringLiteral("bn"), QStringLiteral("ben")},     {QStringLiteral("ta"), QStringLiteral("tam")},
        {QStringLiteral("uk"), QStringLiteral("ukr")},
    };
    return pairs;
}

} // namespace

std::optional<QString> dataName(const QString &code)
{
    for (const auto &[catalogueCode, data] : table()) {
        if (catalogueCode == code)
            return data;
    }
    return std::nullopt;
}

std::optional<QString> code(const QString &dataName)
{
    for (const auto &[catalogueCode, data] : table()) {
        if (data == dataName)
            return catalogueCode;
    }
    return std::nullopt;
}

QString debianPackage(const QString &dataName)
{
    // Works on a copy because replace changes its string in place: "chi_sim" gives
    // "tesseract-ocr-chi-sim".
    return QStringLiteral("tesseract-ocr-") + QString(dataName).replace(QLatin1Char('_'), QLatin1Char('-')).toLower();
}

QStringList choose(const QString &source, const QStringList &preferred, const QStringList &installed)
{
    // A named source uses only its own data; when that data is missing this throws with its
    // package and does not fall back to other data.
    if (const std::optional<QString> data = dataName(source)) {
        if (!installed.contains(*data))
            throw RecognitionError(RecognitionError::Code::missingLanguageData, debianPackage(*data));
        return {*data};
    }
    // English is always among them (where installed): screens show it everywhere.
    const QString englishData = *dataName(english);
    // Slots for data other than English: with maximumAutomatic 3 and English installed, room is 2,
    // so the total stays 3.
    const int room = maximumAutomatic - (installed.contains(englishData) ? 1 : 0);
    QStringList chosen;
    int others = 0;
    // English comes last so the preferred order keeps priority, yet it is always taken whatever
    // the room. With all installed, ["zh-Hans","en","ja","ko"] gives chi_sim, eng and jpn; kor
    // finds no room, and the appended "en" is a duplicate.
    for (const QString &candidate : preferred + QStringList{english}) {
        const std::optional<QString> data = dataName(candidate);
        if (!data || !installed.contains(*data) || chosen.contains(*data))
            continue;
        if (*data == englishData) {
            chosen.append(*data);
        } else if (others < room) {
            chosen.append(*data);
            ++others;
        }
    }
    // None of the candidates is installed: the error names the English package,
    // "tesseract-ocr-eng".
    if (chosen.isEmpty())
        throw RecognitionError(RecognitionError::Code::missingLanguageData, debianPackage(englishData));
    return chosen;
}

} // namespace tolvi::RecognitionLanguages
