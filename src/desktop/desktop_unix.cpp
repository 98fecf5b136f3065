// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Debian's own part of the native desktop. Qt's file dialog keeps its settings in a file
// shared by every Qt program of the user (~/.config/QtProject.conf); one the dialog made
// and left empty goes again. Debian's faces are in desktop_debianfaces.cpp, which the web
// page shares.
#include "desktop_platform.h"

#include <QFile>
#include <QFileInfo>

namespace Desktop::Platform {

void ForgetEmptySharedSettings(const QString &fileName)
{
    if (QFileInfo(fileName).size() == 0)
        QFile::remove(fileName);
}

} // namespace Desktop::Platform
