// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "twofingers.h"

#include <QLineF>

#include <cmath>

QPointF TwoFingers::Middle(const QList<QPointF> &fingers)
{
    QPointF sum;
    for (const QPointF &finger : fingers)
        sum += finger;
    return fingers.isEmpty() ? sum : sum / fingers.size();
}

qreal TwoFingers::Spread(const QList<QPointF> &fingers)
{
    const QPointF middle = Middle(fingers);
    qreal sum = 0;
    for (const QPointF &finger : fingers)
        sum += QLineF(middle, finger).length();
    return fingers.isEmpty() ? 0 : sum / fingers.size();
}

void TwoFingers::Begin(const QList<QPointF> &fingers)
{
    m_kind = Kind::Undecided;
    m_middle = Middle(fingers);
    m_spread = Spread(fingers);
}

TwoFingers::Step TwoFingers::Move(const QList<QPointF> &fingers)
{
    const QPointF middle = Middle(fingers);
    const qreal spread = Spread(fingers);
    if (m_kind == Kind::Undecided) {
        const qreal moved = QLineF(m_middle, middle).length();
        const qreal spreadChange = std::abs(spread - m_spread);
        if (std::max(moved, spreadChange) < m_decisionDistance)
            return {Kind::Undecided, {}, 1, middle};
        // A finger held and the other drawn away changes the spread as much as it moves
        // the middle; fingers going together hardly change it. One finger alone has no
        // spread to change: it moves.
        m_kind = 2 * spreadChange >= moved && m_spread > 0 ? Kind::Pinch : Kind::Move;
    }
    Step step{m_kind, middle - m_middle, m_spread > 0 && spread > 0 ? spread / m_spread : 1, middle};
    if (m_kind == Kind::Move)
        step.scale = 1;
    else
        step.moved = {};
    m_middle = middle;
    m_spread = spread;
    return step;
}
