// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <functional>
#include <utility>

// A part of a window that is made the first time it is asked for, not with the window:
// a panel that the first paint does not show, say. Its controls are Deferred fields; the
// first use of any of them runs the part's builder once, which fills them all in.
class DeferredPart
{
public:
    // What makes the part; it runs at the first Ensure(), not here.
    void SetBuilder(std::function<void()> build) { m_build = std::move(build); }
    bool Built() const { return m_built; }
    // Every read of a control passes here: the test stays inline, the making does not.
    void Ensure()
    {
        if (!m_built)
            Build();
    }

private:
    void Build();

    std::function<void()> m_build;
    bool m_built = false;
};

// A control of a DeferredPart. It reads as a plain pointer to the control; reading it
// makes the part if it is not made yet. Peek() looks without making anything. A copy (in
// a braced list of controls, say) reads the same field, so it never holds a stale null.
template <typename T>
class Deferred
{
public:
    explicit Deferred(DeferredPart &part)
        : m_part(&part)
        , m_field(this)
    {
    }
    Deferred(const Deferred &other)
        : m_part(other.m_part)
        , m_field(other.m_field)
    {
    }
    Deferred &operator=(const Deferred &) = delete;

    // The builder's assignment.
    Deferred &operator=(T *control)
    {
        m_field->m_control = control;
        return *this;
    }

    T *get() const
    {
        m_part->Ensure();
        return m_field->m_control;
    }
    T *operator->() const { return get(); }
    operator T *() const { return get(); }
    // The control if its part is made, else null.
    T *Peek() const { return m_field->m_control; }
    // As the control's isHidden(), and true while it is not made: it cannot be showing.
    bool IsHidden() const { return !Peek() || Peek()->isHidden(); }

private:
    DeferredPart *m_part;
    Deferred *m_field;  // the window's own field: this one, or the one this was copied from
    T *m_control = nullptr;
};
