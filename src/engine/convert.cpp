// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "convert.h"

#include <cstdint>
#include <limits>

// Parses typed text into an int. TryStrToInt does the work and reports failure by returning false,
// which StrToInt turns into an EConvertError. The message is stored as UTF-8 in the base class,
// and Message decodes it back.
EConvertError::EConvertError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

QString EConvertError::Message() const
{
    return QString::fromUtf8(what());
}

namespace {

// Only ASCII digits count: QChar::isDigit would also take other scripts' digits.
int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int v;
    if (u >= u'0' && u <= u'9')
        v = u - u'0';
    else if (u >= u'a' && u <= u'f')
        v = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        v = u - u'A' + 10;
    else
        return -1;
    return v < base ? v : -1;
}

} // namespace

bool TryStrToInt(const QString &text, int &value)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text.at(i) == u' ')
        ++i;

    bool negative = false;
    int base = 10;
    // The branches exclude each other, so a sign and a hexadecimal prefix cannot be combined: in
    // "-$1F" the sign is taken and "$" then fails as a digit.
    if (i < n && (text.at(i) == u'$' || text.at(i) == u'x' || text.at(i) == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == u'0' && (text.at(i + 1) == u'x' || text.at(i + 1) == u'X')) {
        base = 16;
        i += 2;
    } else if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }

    // Catches empty or blank text as well as a lone sign or prefix such as "0x".
    if (i == n)
        return false;

    // Accumulated as a magnitude so that -2147483648 fits while 2147483648 does not.
    const std::int64_t limit = negative ? std::int64_t{std::numeric_limits<int>::max()} + 1
                                        : std::int64_t{std::numeric_limits<int>::max()};
    std::int64_t magnitude = 0;
    for (; i < n; ++i) {
        const int digit = DigitValue(text.at(i), base);
        if (digit < 0)
            return false;
        magnitude = magnitude * base + digit;
        // Checking after each digit keeps the 64-bit magnitude from overflowing however long the
        // text is. Hexadecimal obeys the same limit: "$7FFFFFFF" passes, "$80000000" fails rather
        // than wrapping to a negative.
        if (magnitude > limit)
            return false;
    }
    // The only write to value, so a failed conversion leaves the caller's variable untouched.
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

int StrToInt(const QString &text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError(QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value"));
    return value;
}
