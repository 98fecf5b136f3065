// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "roundstep.h"

#include <QtMath>

#include <cmath>

namespace RoundStep {

qreal For(qreal span, qreal length, qreal minSpacing, bool whole)
{
    const qreal least = whole ? 1.0 : 0.5;
    if (!(span > 0) || !(length > 0) || !std::isfinite(span) || !std::isfinite(length))
        return least;
    // The step in axis units that puts minSpacing pixels between two labels; a hair of
    // slack so that a step that fits exactly is not passed over for rounding error.
    const qreal needed = std::max(least, span * std::max(minSpacing, 0.0) / length) * (1 - 1e-9);
    if (!std::isfinite(needed))
        return least;
    static const qreal mantissas[] = {1, 2, 2.5, 5};
    for (qreal power = 0.1;; power *= 10) {
        for (const qreal m : mantissas) {
            const qreal step = m * power;
            if (step < least)
                continue;
            if (whole && step != std::floor(step))
                continue;
            if (step >= needed)
                return step;
        }
    }
}

qreal SpacingFor(qreal extent, qreal length)
{
    // n labels share the length, n - 1 steps lie between them: with steps of s there
    // are at most length / s + 1 labels, so each gets length * s / (length + s).
    if (!(length > extent))
        return 0;
    return extent * length / (length - extent);
}

qreal Multiple(qreal base, qreal span, qreal length, qreal minSpacing)
{
    if (!(base > 0) || !(span > 0) || !(length > 0) || !std::isfinite(span) || !std::isfinite(length))
        return base;
    if (!(minSpacing > 0))
        return std::max(base, span);
    static const qreal factors[] = {1, 2, 5};
    for (qreal power = 1;; power *= 10) {
        for (const qreal f : factors) {
            const qreal step = base * f * power;
            if (step * length / span >= minSpacing * (1 - 1e-9) || step >= span)
                return step;
        }
    }
}

int MostLabels(qreal span, qreal step)
{
    return static_cast<int>(std::floor(span / step + 1e-9)) + 1;
}

QString LabelFormat(qreal step)
{
    return step == std::floor(step) ? QStringLiteral("%d") : QStringLiteral("%.1f");
}

} // namespace RoundStep
