// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "deferred.h"

void DeferredPart::Build()
{
    if (m_built || !m_build)
        return;
    // Set first: while the builder runs, its own controls are used as they are made.
    m_built = true;
    m_build();
}
