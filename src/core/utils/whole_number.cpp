/*
 * Parses a trimmed text by stripping the sign, then the hexadecimal prefix, then adding up digits.
 * The sign comes first, so "-0x10" reads as -16.
 */
#include "utils/whole_number.h"

#include <algorithm>

namespace corvalen {

namespace {

int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9') {
        d = u - u'0';
    } else if (u >= u'a' && u <= u'f') {
        d = u - u'a' + 10;
    } else if (u >= u'A' && u <= u'F') {
        d = u - u'A' + 10;
    }
    return d < base ? d : -1;
}

} // namespace

qint64 parseWholeNumber(const QString& text) {
    constexpr qint64 kCap = 1'000'000'000;
    QStringView s = QStringView(text).trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'+' || s.front() == u'-')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    int base = 10;
    // A bare "0x" stays decimal, and its "x" then makes the result 0.
    if (s.size() > 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X')) {
        base = 16;
        s = s.mid(2);
    }
    if (s.isEmpty()) {
        return 0;
    }
    qint64 result = 0;
    for (QChar c : s) {
        const int d = digitValue(c, base);
        if (d < 0) {
            return 0;
        }
        // Capping at every digit keeps the product far below the qint64 limit, however long the
        // text.
        result = std::min(result * base + d, kCap);
    }
    return negative ? -result : result;
}

} // namespace corvalen
