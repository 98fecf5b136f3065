// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QString>

// Tick steps a person would choose for a zoomed axis: 1, 2, 2.5 or 5 times a power of
// ten, with labels on the multiples of the step.
namespace RoundStep {

// The smallest round step that keeps neighbouring labels at least minSpacing pixels
// apart on an axis `length` pixels long showing `span` units. Whole steps only for
// `whole` (the day indexes); otherwise the least step is 0.5, so that every label
// needs at most one decimal and the axis' running sum of steps stays exact.
qreal For(qreal span, qreal length, qreal minSpacing, bool whole);

// The least distance between two ticks that leaves each label its room: the chart
// gives a label an equal share of the axis (length / labels), so `extent` pixels of
// label must fit in that share, not only between two ticks. 0 when nothing fits.
qreal SpacingFor(qreal extent, qreal length);

// The least multiple of `base` (1, 2 or 5 times a power of ten of it) that keeps
// neighbouring labels at least minSpacing pixels apart on an axis `length` pixels long
// showing `span` units; a spacing of 0 (not even one label fits) gives the whole span.
qreal Multiple(qreal base, qreal span, qreal length, qreal minSpacing);

// How many multiples of `step` can fall within any `span` units: the most labels a
// step makes, wherever the axis is scrolled to.
int MostLabels(qreal span, qreal step);

// The axis label format for the step: whole numbers, or one decimal.
QString LabelFormat(qreal step);

} // namespace RoundStep
