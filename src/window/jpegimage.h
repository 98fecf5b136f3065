// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QByteArray>
#include <QImage>

// Decodes JPEG bytes with libjpeg. Damaged data (truncated, corrupt, not a JPEG at all)
// gives a null image; the decoder never ends the program or writes to the console.
QImage DecodeJpeg(const QByteArray &bytes);
