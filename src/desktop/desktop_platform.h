// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include "desktop.h"

// What each platform's own file defines for the shared part of the desktop unit
// (desktop.cpp). The build picks one file a platform: desktop_native.cpp for the two
// native desktops, with desktop_unix.cpp or desktop_windows.cpp beside it, and
// desktop_web.cpp for the browser. Nothing else includes this header.
namespace Desktop {

// The replacements a test has installed; empty functions when none.
const Hooks &CurrentHooks();

namespace Platform {

// The platform's alert sound.
void Beep();

// Shows `dialog` modally, runs `then` once it has closed and deletes it. On a desktop this
// returns after the dialog has closed; in the browser at once.
void RunModal(QDialog *dialog, const std::function<void()> &then);

// Single keys that the platform keeps for itself (a browser's new window and tab
// switching): a command bound to one of them gets Alt with the same key beside it.
QList<QKeyCombination> KeysTakenByHost();

// Whether a finger is the main pointer.
bool TouchScreen();

// Opens the platform's own date entry, if it has one (else returns false).
bool ChooseDate(QWidget *picker, const QDate &date, const QDate &minimum, const QDate &maximum,
                const DateChosen &then);

// Asks where to save, starting from `request`; `then` gets the name and the request as
// the user left it, and is not called when the user cancels.
void AskSaveFileName(QWidget *parent, const SaveRequest &request,
                     const std::function<void(const QString &path, const SaveRequest &answered)> &then);

// The two native desktops only: Qt's file dialog leaves an empty settings store behind
// (the file `fileName`, or registry keys), which goes again.
void ForgetEmptySharedSettings(const QString &fileName);

} // namespace Platform
} // namespace Desktop
