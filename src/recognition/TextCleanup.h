#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Recognised lines turned into text to translate: the lines of a paragraph joined, a
// word hyphenated at a line's end made whole again, no space between characters of
// scripts written without spaces (Chinese, Japanese), one paragraph a line.
namespace tolvi::TextCleanup {

// A line as recognised: trimmed, runs of white space made one space, and the spaces
// between two characters of scripts written without spaces removed.
QString tidyLine(const QString &line);
// The lines of one paragraph as one line.
QString joinLines(const QStringList &lines);
// Paragraphs, each a list of lines, as text: one paragraph a line; empty ones left out.
QString join(const QList<QStringList> &paragraphs);

} // namespace tolvi::TextCleanup
