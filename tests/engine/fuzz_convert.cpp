// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Differential fuzzing of the integer conversion: random texts near the accepted forms
// (blanks, signs, hexadecimal prefixes, digits, overflow) go through StrToInt and through
// a second model written separately from the same rules; any disagreement is printed with
// the seed that reproduces it.
//
//   fuzz_convert [--inputs N] [--seed S]
#include "convert.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

namespace {

bool IsDec(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDec(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
int HexValue(char c)
{
    if (IsDec(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// The rules, read on their own: blanks, then either [sign] decimal digits or a hexadecimal
// prefix ($, x, X, 0x, 0X) and hex digits, and nothing after; the value must fit 32 bits.
std::optional<int32_t> Model(const std::string &text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::string rest = text.substr(i);
    int base = 10;
    bool negative = false;
    std::string digits;
    if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        base = 16;
        digits = rest.substr(2);
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        digits = rest.substr(1);
    } else if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        negative = rest[0] == '-';
        digits = rest.substr(1);
    } else {
        digits = rest;
    }
    if (digits.empty())
        return std::nullopt;
    int64_t value = 0;
    for (char c : digits) {
        if (base == 10 ? !IsDec(c) : !IsHex(c))
            return std::nullopt;
        value = value * base + (base == 10 ? c - '0' : HexValue(c));
        if (value > (int64_t(1) << 32))
            value = int64_t(1) << 32;  // already out of range; keep it from growing
    }
    if (negative)
        value = -value;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string RandomText(std::mt19937_64 &rng)
{
    static const char *const pieces[] = {
        " ", " ", "+", "-", "-", "$", "x", "X", "0x", "0X", "0", "1", "5", "9", "7", "a", "f", "F",
        "g", "G", "\t", ".", "e", "--", "2147483647", "2147483648", "2147483649", "4294967295",
        "80000000", "7FFFFFFF", "7fffffff", "ffffffff", "100000000", "000000000000", "99999999999"};
    const size_t pieceCount = sizeof(pieces) / sizeof(pieces[0]);
    std::uniform_int_distribution<int> length(0, 6);
    std::uniform_int_distribution<size_t> pick(0, pieceCount - 1);
    std::uniform_int_distribution<int> byte(1, 255);
    std::uniform_int_distribution<int> percent(0, 99);
    std::string text;
    const int n = length(rng);
    for (int k = 0; k < n; ++k) {
        if (percent(rng) < 3)
            text += static_cast<char>(byte(rng));  // now and then any byte at all
        else
            text += pieces[pick(rng)];
    }
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    long long inputs = 1000000;
    unsigned long long seed = 20011225;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--inputs") == 0)
            inputs = std::atoll(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoull(argv[i + 1], nullptr, 10);
    }

    std::mt19937_64 rng(seed);
    long long mismatches = 0;
    long long acceptedCount = 0;
    for (long long n = 0; n < inputs; ++n) {
        const std::string text = RandomText(rng);
        // Typed text reaches the conversion as Latin-1 here, so every byte is one character.
        const QString typed = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        int value = 0;
        const bool accepted = TryStrToInt(typed, value);
        acceptedCount += accepted;
        const std::optional<int32_t> expected = Model(text);
        bool thrown = false;
        try {
            StrToInt(typed);
        } catch (const EConvertError &) {
            thrown = true;
        }
        if (accepted != expected.has_value() || (accepted && value != *expected) || thrown == accepted) {
            if (++mismatches <= 20)
                std::printf("mismatch (seed %llu, input %lld): \"%s\" -> %s %d, model %s %d\n", seed, n,
                            text.c_str(), accepted ? "accepted" : "refused", value,
                            expected ? "accepts" : "refuses", expected ? *expected : 0);
        }
    }
    std::printf("fuzz_convert: %lld inputs (%lld accepted), seed %llu\n", inputs, acceptedCount, seed);
    std::printf("%lld passed, %lld failed\n", inputs - mismatches, mismatches);
    return mismatches == 0 ? 0 : 1;
}
