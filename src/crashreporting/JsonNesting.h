#pragma once

#include <QByteArray>

namespace tolvi {

// A check of the raw bytes that runs before any JSON parser sees them, so that hostile
// nesting never reaches the parser. Outside strings "[" and "{" open a level and "]" and
// "}" close one; a double quote opens or closes a string, and inside a string a
// backslash escapes the next byte. True when no level closes that was not open, no more
// than `maximumDepth` levels are ever open, and nothing is left open at the end (empty
// input passes). The bytes need not be JSON otherwise.
bool hasBoundedNesting(const QByteArray &json, int maximumDepth);

} // namespace tolvi
