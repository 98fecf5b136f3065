// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#pragma once

#include "chartexport.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class TfrmMain;

// Keeping and passing on the results: saving the chart as PNG, SVG or PDF, saving the
// result list as text, copying the chart and printing it, from four keys and from the
// chart's context menu. Nothing is read or written unless the user picks a file.
class Sharing : public QObject
{
    Q_OBJECT

public:
    explicit Sharing(TfrmMain &window);

    void SaveChart();
    void SaveList();
    void CopyChart();
    void PrintChart();

    // The chart exists once a test has run; the list, while it holds lines too.
    bool ChartAvailable() const;
    bool ListAvailable() const;

    // The chart as the user sees it, with the tested period as its title.
    ChartExport::Source Picture() const;
    // The age line and then the memo's lines, each ending in a line break.
    QString ListText() const;
    // "2001年12月" or "2001年": the tested period, as the caption panel names it.
    QString PeriodText() const;

private:
    void BuildMenu();
    void ShowMenu(const QPoint &pos);
    // Asks for the file's name and runs `then` with it and the filter picked, unless the
    // user cancels.
    void AskFileName(const QString &caption, const QString &name, const QStringList &filters, bool pictures,
                     const std::function<void(const QString &path, const QString &filter)> &then);
    void WriteChart(QString path, const QString &filter);
    void Write(const QString &path, const QByteArray &data);

    TfrmMain &m_window;
    QMenu *m_menu = nullptr;
    QAction *m_saveChart = nullptr;
    QAction *m_saveList = nullptr;
    QAction *m_copyChart = nullptr;
    QAction *m_print = nullptr;
    QString m_lastFolder;  // for this run of the program only
};
