// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QString>

#include <stdexcept>

// Raised when typed text is not a whole number. what() is UTF-8.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message);
    QString Message() const;
};

// Converts typed text to an integer: leading blanks are skipped; then an optional sign
// and decimal digits, or a hexadecimal prefix ($, x, X, 0x, 0X) and hexadecimal digits
// in either case. Nothing may follow, a text without digits fails, and so does a value
// outside the 32-bit signed range. A failure throws EConvertError with the message
// "'<text>' is not a valid integer value".
int StrToInt(const QString &text);

// The same conversion without the exception.
bool TryStrToInt(const QString &text, int &value);
