#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2001-2026 The Velnari developers
# The launcher and the AppStream metadata pass the desktop's own validators.
set -euo pipefail
dist="$1"
desktop-file-validate "$dist/example.velnari.Velnari.desktop"
appstreamcli validate --no-net "$dist/example.velnari.Velnari.metainfo.xml"
echo "metadata valid"
