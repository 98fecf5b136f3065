// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Windows' own part of the native desktop. Its faces are the ones every Windows 10 and 11
// has, standing for those of a Chinese Windows of the layout's time. Qt's file dialog keeps
// its settings in the registry under HKEY_CURRENT_USER\Software\QtProject; keys the dialog
// made and left empty go again (shlwapi's SHDeleteEmptyKey).
#include "desktop_platform.h"

#include <qt_windows.h>
#include <shlwapi.h>

namespace Desktop {

// KaiTi took the place of KaiTi_GB2312, and the bitmap faces Courier and MS Sans Serif
// live on as Courier New and Microsoft Sans Serif, whose Chinese comes from SimSun as on a
// Chinese Windows.
QStringList FaceFamilies(Face face)
{
    switch (face) {
    case Face::Song:
        return {QStringLiteral("SimSun"), QStringLiteral("NSimSun")};
    case Face::Kai:
        return {QStringLiteral("KaiTi_GB2312"), QStringLiteral("KaiTi"), QStringLiteral("SimSun")};
    case Face::Hei:
        return {QStringLiteral("SimHei"), QStringLiteral("SimSun")};
    case Face::Mono:
        return {QStringLiteral("Courier New"), QStringLiteral("SimSun")};
    case Face::SmallSans:
        return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("SimSun")};
    case Face::Application:
        return {QStringLiteral("Microsoft YaHei")};
    }
    return {};
}

namespace Platform {

// Settings with no key left: the organisation's registry keys go, if nothing else is in them.
void ForgetEmptySharedSettings(const QString &)
{
    SHDeleteEmptyKeyW(HKEY_CURRENT_USER, L"Software\\QtProject\\OrganizationDefaults");
    SHDeleteEmptyKeyW(HKEY_CURRENT_USER, L"Software\\QtProject");
}

} // namespace Platform
} // namespace Desktop
