// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

class QCoreApplication;

namespace QtChinese {

// Installs Qt's own Simplified-Chinese texts (the buttons of standard dialogs, the edit
// boxes' context menus) whatever the desktop's language, as the rest of the program is
// Chinese. Returns false when the translation file is not installed; Qt then stays English.
bool Install(QCoreApplication *app);

} // namespace QtChinese
