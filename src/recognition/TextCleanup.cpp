#include "recognition/TextCleanup.h"

namespace tolvi::TextCleanup {

namespace {

constexpr char32_t softHyphen = 0x00AD;

// Characters of scripts written without spaces between words, with their punctuation.
bool isTight(char32_t c)
{
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
        return true;
    default:
        break;
    }
    return (c >= 0x3000 && c <= 0x303F)  // CJK symbols and punctuation
        || (c >= 0x30FB && c <= 0x30FC)  // katakana middle dot, prolonged sound mark
        || (c >= 0xFF00 && c <= 0xFFEF); // full-width forms
}

bool isHyphen(char32_t c)
{
    return c == U'-' || c == 0x2010 || c == softHyphen;
}

// A letter of an alphabetic script (not one written without spaces).
bool isAlphabetic(char32_t c)
{
    return QChar::isLetter(c) && !isTight(c);
}

QList<char32_t> characters(const QString &text)
{
    QList<char32_t> found;
    found.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        found.append(c);
    return found;
}

QString fromCharacters(const QList<char32_t> &characters)
{
    return QString::fromUcs4(characters.constData(), characters.size());
}

} // namespace

QString tidyLine(const QString &line)
{
    const QList<char32_t> simplified = characters(line.simplified());
    QList<char32_t> tidy;
    tidy.reserve(simplified.size());
    for (qsizetype i = 0; i < simplified.size(); ++i) {
        const char32_t c = simplified[i];
        if (c == U' ' && !tidy.isEmpty() && i + 1 < simplified.size() && isTight(tidy.constLast())
            && isTight(simplified[i + 1]))
            continue;
        tidy.append(c);
    }
    return fromCharacters(tidy);
}

QString joinLines(const QStringList &lines)
{
    QList<char32_t> joined;
    for (const QString &raw : lines) {
        const QList<char32_t> line = characters(tidyLine(raw));
        if (line.isEmpty())
            continue;
        if (!joined.isEmpty()) {
            const char32_t last = joined.constLast();
            const char32_t next = line.constFirst();
            // A hyphen that ends a word (not one standing alone) joins it to the next line's.
            const char32_t beforeLast = joined.size() >= 2 ? joined[joined.size() - 2] : U' ';
            const bool broken = isHyphen(last) && QChar::isLetterOrNumber(beforeLast);
            if (broken && isAlphabetic(beforeLast) && (last == softHyphen || (QChar::isLower(next) && isAlphabetic(next))))
                joined.removeLast(); // a word hyphenated at the line's end
            else if (!broken && !isTight(last) && !isTight(next))
                joined.append(U' ');
        }
        joined.append(line);
    }
    return fromCharacters(joined);
}

QString join(const QList<QStringList> &paragraphs)
{
    QStringList text;
    for (const QStringList &lines : paragraphs) {
        const QString paragraph = joinLines(lines);
        if (!paragraph.isEmpty())
            text.append(paragraph);
    }
    return text.join(QLatin1Char('\n'));
}

} // namespace tolvi::TextCleanup
