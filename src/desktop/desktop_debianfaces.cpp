// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The faces of Debian's font packages that stand for those of the layout: on the Debian
// desktop, and in the browser, whose page carries the same fonts cut down to the
// program's characters (dist/web/fonts.py).
#include "desktop.h"

namespace Desktop {

// AR PL UMing is not used for Song: it carries bitmap strikes for some small sizes, which
// FreeType prefers to the outlines (jagged text beside smooth text of the same face), and
// its Latin "l" reads as "1". AR PL UKai shares that "l", so a Latin serif comes first for
// Kai; it has no Chinese, so only the letters and digits are its.
QStringList FaceFamilies(Face face)
{
    switch (face) {
    case Face::Song:
        return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    case Face::Kai:
        return {QStringLiteral("DejaVu Serif"), QStringLiteral("AR PL UKai CN"),
                QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    case Face::Hei:
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN")};
    case Face::Mono:
        return {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK SC"),
                QStringLiteral("Noto Sans CJK SC")};
    case Face::SmallSans:
        return {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")};
    case Face::Application:
        return {QStringLiteral("Noto Sans CJK SC")};
    }
    return {};
}

} // namespace Desktop
