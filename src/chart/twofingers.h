// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QList>
#include <QPointF>

// Fingers on the chart beyond the first: moved together they move the curves, spread or
// closed they zoom them. Which of the two is told once, when the fingers have gone the
// platform's start-drag distance: by whether their spread (the mean distance of the
// fingers from their middle) has changed by at least half as much as their middle has
// moved. The answer holds until a finger is put down or lifted. Pure geometry, in the
// view's pixels.
class TwoFingers
{
public:
    enum class Kind { Undecided, Move, Pinch };
    // What the fingers do since the last step: the middle's move, or the spread's growth
    // (above 1 the fingers spread) about the middle.
    struct Step
    {
        Kind kind = Kind::Undecided;
        QPointF moved;
        qreal scale = 1;
        QPointF middle;
    };

    explicit TwoFingers(qreal decisionDistance) : m_decisionDistance(decisionDistance) {}

    // The fingers when they are put down, and after each time one is put down or lifted.
    void Begin(const QList<QPointF> &fingers);
    // The same fingers, moved.
    Step Move(const QList<QPointF> &fingers);
    Kind Decided() const { return m_kind; }

    static QPointF Middle(const QList<QPointF> &fingers);
    static qreal Spread(const QList<QPointF> &fingers);

private:
    qreal m_decisionDistance;
    Kind m_kind = Kind::Undecided;
    QPointF m_middle;  // at the last step, or when put down while undecided
    qreal m_spread = 0;
};
