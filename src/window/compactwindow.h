// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;
class TfrmMain;

// The main window arranged for a small screen or a finger. Below the design size, or on
// a touch screen, the toolbar's groups and the period caption flow in rows, the legend row
// wraps, the banner's lines flow above the chart, the floating panels re-flow to fit the
// chart, and the status bar's panes take two rows, the hints wrapping. On a touch screen
// every control a finger must hit is made at least CompactLayout::FingerSize square. At
// the design size and above with a mouse, every control keeps its design place: what this
// moved is put back.
class CompactWindow : public QObject
{
    Q_OBJECT

public:
    // Attaches to the window; to be made before the window's own event filters (see the
    // constructor).
    explicit CompactWindow(TfrmMain &window);

    bool IsCompact() const { return m_compact; }
    // Arranges a floating panel made after the window (at its first use), when compact.
    void PanelMade() { ArrangeChart(); }

    // A dialog of the window fitted into it (done as each is shown, and again for the shown
    // ones when the window's size changes): no larger than the window's screen area, moved
    // to its middle where it is not inside. On a touch screen the push buttons of a dialog
    // placed by hand are made a finger's size, a message box's text gets the width the
    // window gives, and a resizable dialog too large for the window fills it. A dialog that
    // fits keeps its design place and size.
    static void FitDialog(QWidget *dialog, const QWidget *window);

private:
    static void FitFrame(QWidget *dialog, const QWidget *window);  // size and place only
    void WatchDialogs();  // fits each dialog of the window as it is shown
    void FitDialogs();    // the shown ones, again

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ArrangeWindow();  // toolbar and status bar, at the window's size
    void ArrangeChart();   // legend, banner and floating panels, at the chart's size
    void ArrangeToolbar(bool touch);
    void ArrangeStatusBar(bool touch);
    void ArrangeStatusPanes();  // the panes across the status bar's strip
    int StatusLineHeight() const;
    int ArrangeLegend(bool touch);  // returns the bottom of the legend band
    int ArrangeBanner(int top);     // returns the bottom of the banner's lines
    void ArrangeSetupPanel(bool touch, int bandBottom);
    void ArrangeListPanel(bool touch, int bandBottom);
    QSize PlaceRadios(const QPoint &at, int width, bool touch);
    QSize PlaceDateRow(const QPoint &at, int width, bool touch);
    QSize PlaceGroup(int group, const QPoint &at, int width, bool touch);
    QSize PlaceFooter(const QPoint &at, int width, bool touch);
    // Moves a widget, remembering where the design put it the first time.
    void Place(QWidget *widget, const QRect &rect);
    void SetFixedHeight(QWidget *widget, int height);
    void RestoreDesign();

    TfrmMain &w;
    bool m_compact = false;
    bool m_listWatched = false;  // the list's text watched for its width
    QHash<QWidget *, QRect> m_designPlaces;
    QHash<QWidget *, int> m_designHeights;
};
