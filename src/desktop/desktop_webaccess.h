// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

namespace Desktop {

// The browser: keeps the page's mirror of the windows for screen readers from the first
// pass of the event loop on, where the page asks for it (desktop_webaccess.cpp).
void StartScreenReaderMirror();

} // namespace Desktop
