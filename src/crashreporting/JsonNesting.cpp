/*
 * Walks the bytes once, keeping a depth counter and two flags for being inside a string and after
 * a backslash there; no byte is ever looked ahead at.
 */
#include "crashreporting/JsonNesting.h"

namespace tolvi {

bool hasBoundedNesting(const QByteArray &json, int maximumDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char byte : json) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (byte == '\\')
                escaped = true;
            else if (byte == '"')
                inString = false;
        } else if (byte == '"') {
            // For example, the input ["]"] opens one level, and the quoted ] is skipped as string
            // content, so depth ends at 0 and the input passes.
            inString = true;
        } else if (byte == '[' || byte == '{') {
            if (++depth > maximumDepth)
                return false;
        } else if (byte == ']' || byte == '}') {
            if (--depth < 0)
                return false;
        }
    }
    return depth == 0 && !inString;
}

} // namespace tolvi
