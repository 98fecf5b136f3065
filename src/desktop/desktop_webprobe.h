// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

namespace Desktop {

// For the page's own checks only: when the page was opened with `velnariTestHooks` set
// on its window, Module.velnariWidgets() answers with the shown widgets and their places
// in page pixels. Nothing is added to a page opened the ordinary way.
void InstallWidgetProbe();

} // namespace Desktop
