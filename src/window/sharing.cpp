// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
#include "sharing.h"

#include "chartview.h"
#include "desktop.h"
#include "main.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStandardPaths>

namespace {

// Hands the tested chart and list over to a file, the clipboard or the printer. The entries of
// Commands are reached from window-wide keys, connected in the constructor, and from the chart's
// menu; both ways run the same member through Guarded. Each command first checks that there is
// something to give. Saving goes on in a callback once the dialog has a name: AskFileName
// remembers the folder, WriteChart settles the format, and Write stores the bytes or reports the
// error.
const QStringList ChartFilters = {QStringLiteral("PNG 图像 (*.png)"), QStringLiteral("SVG 矢量图 (*.svg)"),
                                  QStringLiteral("PDF 文档 (*.pdf)")};
// Matched to ChartFilters by position: WriteChart uses a filter's index there as the index here,
// so 1 is SVG in both. A change of order in one needs the same change in the other.
const ChartExport::Format FilterFormats[] = {ChartExport::Format::Png, ChartExport::Format::Svg,
                                             ChartExport::Format::Pdf};
const QStringList ListFilters = {QStringLiteral("文本文件 (*.txt)")};

struct Command
{
    const char *name;
    const char *text;
    QKeySequence keys;
    void (Sharing::*run)();
};
// BuildMenu pairs these by position with m_saveChart, m_saveList, m_copyChart and m_print, so both
// the order and the count of four matter.
const Command Commands[] = {
    {"ActionSaveChart", "保存图表…", QKeySequence(Qt::CTRL | Qt::Key_S), &Sharing::SaveChart},
    {"ActionSaveList", "保存列表…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &Sharing::SaveList},
    {"ActionCopyChart", "复制图表", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &Sharing::CopyChart},
    {"ActionPrint", "打印…", QKeySequence(Qt::CTRL | Qt::Key_P), &Sharing::PrintChart},
};

} // namespace

Sharing::Sharing(TfrmMain &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("Sharing"));
    for (const Command &command : Commands) {
        // Before the first test the keys do nothing at all: each command checks for itself.
        auto *shortcut = new QShortcut(command.keys, &window);
        shortcut->setContext(Qt::WindowShortcut);
        const auto run = command.run;
        connect(shortcut, &QShortcut::activated, this,
                [this, run] { m_window.Guarded([this, run] { (this->*run)(); }); });
    }
    connect(window.Chart1, &ChartView::contextMenuRequested, this, [this](const QPoint &pos) { ShowMenu(pos); });
}

// Fills in the four action pointers, which are null until then; ShowMenu calls this before it
// touches them.
void Sharing::BuildMenu()
{
    m_menu = new QMenu(m_window.Chart1);
    m_menu->setObjectName(QStringLiteral("ChartMenu"));
    m_menu->setAccessibleName(QStringLiteral("图表菜单"));
    QAction **actions[] = {&m_saveChart, &m_saveList, &m_copyChart, &m_print};
    for (int i = 0; i < 4; ++i) {
        const Command &command = Commands[i];
        auto *action = m_menu->addAction(QString::fromUtf8(command.text));
        action->setObjectName(QString::fromLatin1(command.name));
        // The menu shows the key; the key itself belongs to the window (above), so that it
        // works with the menu closed and never competes with the entry.
        action->setShortcut(command.keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        const auto run = command.run;
        connect(action, &QAction::triggered, this, [this, run] { m_window.Guarded([this, run] { (this->*run)(); }); });
        *actions[i] = action;
    }
}

bool Sharing::ChartAvailable() const
{
    return m_window.DayCount != 0;
}

// ChartAvailable is asked first, so before a test the memo is not touched. A memo of blank lines
// counts as empty.
bool Sharing::ListAvailable() const
{
    return ChartAvailable() && !m_window.Memo->toPlainText().trimmed().isEmpty();
}

// Reads the period back from the caption: " 测试：2001年12月" is trimmed, loses its prefix and leaves
// "2001年12月" for the file names. A new prefix in the caption must be followed here.
QString Sharing::PeriodText() const
{
    QString period = m_window.PanelYM->text().trimmed();
    period.remove(QStringLiteral("测试："));
    return period;
}

ChartExport::Source Sharing::Picture() const
{
    ChartExport::Source source;
    source.view = m_window.Chart1;
    // The legend row as it is drawn: the series boxes, whose ticks tell which curves are
    // shown, and the entries beside them.
    for (QCheckBox *box : {m_window.CheckZongHe1, m_window.CheckZhiLi1, m_window.CheckTiLi1, m_window.CheckQingXu1,
                           m_window.CheckZongHe2, m_window.CheckZhiLi2, m_window.CheckTiLi2, m_window.CheckQingXu2,
                           m_window.CheckLinJie})
        source.overlays.append(box);
    for (QLabel *entry : m_window.LegendEntries)
        source.overlays.append(entry);
    source.title = m_window.PanelYM->text().trimmed();
    source.titleFont = m_window.PanelYM->font();
    source.titleColour = m_window.PanelYM->palette().color(QPalette::WindowText);
    source.background = m_window.Chart1->backgroundBrush().color();
    return source;
}

QString Sharing::ListText() const
{
    return m_window.LabelRxDay->text() + QLatin1Char('\n') + m_window.Memo->toPlainText() + QLatin1Char('\n');
}

void Sharing::ShowMenu(const QPoint &pos)
{
    // The menu is made when first asked for: the window's first paint has no use for it.
    if (!m_menu)
        BuildMenu();
    // Worked out at each opening, since the same menu serves before and after a test.
    const bool chart = ChartAvailable();
    m_saveChart->setEnabled(chart);
    m_saveList->setEnabled(ListAvailable());
    m_copyChart->setEnabled(chart);
    m_print->setEnabled(chart);
    m_menu->popup(m_window.Chart1->viewport()->mapToGlobal(pos));
}

// Starts in the folder of the last answer if it still exists, else in the pictures or documents
// folder, else in the home folder. `filters` must not be empty, as its first entry is preselected.
void Sharing::AskFileName(const QString &caption, const QString &name, const QStringList &filters, bool pictures,
                          const std::function<void(const QString &path, const QString &filter)> &then)
{
    QString folder = m_lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QStandardPaths::writableLocation(pictures ? QStandardPaths::PicturesLocation
                                                           : QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
    }
    const Desktop::SaveRequest request{caption, QDir(folder).filePath(name), filters, filters.constFirst()};
    // `then` is captured by value, so the callback does not depend on the caller's function object
    // still existing when the answer comes.
    Desktop::AskSaveFileName(&m_window, request,
                             [this, then](const QString &path, const Desktop::SaveRequest &answered) {
                                 // Set before `then` runs, so the folder is remembered even when
                                 // the write fails.
                                 m_lastFolder = QFileInfo(path).absolutePath();
                                 m_window.Guarded([&] { then(path, answered.selectedFilter); });
                             });
}

void Sharing::Write(const QString &path, const QByteArray &data)
{
    QString error;
    // The two-argument arg() fills both places in one pass, so a path that itself holds "%2" is
    // shown unchanged.
    if (!Desktop::SaveFile(path, data, &error))
        Desktop::ShowMessage(&m_window, QStringLiteral("无法保存文件“%1”：\n%2").arg(QDir::toNativeSeparators(path), error));
}

void Sharing::SaveChart()
{
    if (!ChartAvailable())
        return;
    AskFileName(QStringLiteral("保存图表"), QStringLiteral("生物节律-%1.png").arg(PeriodText()), ChartFilters, true,
                [this](const QString &path, const QString &filter) { WriteChart(path, filter); });
}

void Sharing::WriteChart(QString path, const QString &filter)
{
    // The name's extension decides; a name without one takes the chosen filter's.
    std::optional<ChartExport::Format> format = ChartExport::FormatOfName(path);
    if (!format) {
        // An unknown filter gives -1, which max turns into 0, PNG. For a bare name with the SVG
        // filter, index 1 gives Svg, and the path gains a dot and that format's extension.
        const int chosen = std::max(0, int(ChartFilters.indexOf(filter)));
        format = FilterFormats[chosen];
        path += QLatin1Char('.') + ChartExport::Extension(*format);
    }
    const ChartExport::Source source = Picture();
    switch (*format) {
    case ChartExport::Format::Png:
        // The PNG gets twice the window's pixel ratio, 2.5 on a screen of 1.25, where CopyChart
        // passes the ratio itself.
        Write(path, ChartExport::Png(source, 2 * m_window.devicePixelRatioF()));
        break;
    case ChartExport::Format::Svg:
        Write(path, ChartExport::Svg(source));
        break;
    case ChartExport::Format::Pdf:
        Write(path, ChartExport::Pdf(source));
        break;
    }
}

void Sharing::SaveList()
{
    if (!ListAvailable())
        return;
    AskFileName(QStringLiteral("保存列表"), QStringLiteral("生物节律列表-%1.txt").arg(PeriodText()), ListFilters, false,
                [this](QString path, const QString &) {
                    // "notes" becomes "notes.txt", while "notes.md" keeps its own ending.
                    if (QFileInfo(path).suffix().isEmpty())
                        path += QStringLiteral(".txt");
                    Write(path, ListText().toUtf8());
                });
}

void Sharing::CopyChart()
{
    if (!ChartAvailable())
        return;
    Desktop::CopyImage(ChartExport::Image(Picture(), m_window.devicePixelRatioF()));
}

void Sharing::PrintChart()
{
    if (!ChartAvailable())
        return;
    const ChartExport::Source source = Picture();
    // The list goes along only while its panel is showing; otherwise PrintPages gets an empty
    // text.
    const QString list = m_window.PanelMemo.IsHidden() ? QString() : ListText();
    const QFont listFont = m_window.Memo->font();
    // The callback holds these locals by reference, so it must have run by the time Print returns
    // and cannot be kept for later.
    Desktop::Print(&m_window, QStringLiteral("生物节律-%1").arg(PeriodText()),
                   [&](QPagedPaintDevice *printer) { ChartExport::PrintPages(printer, source, list, listFont); });
}
