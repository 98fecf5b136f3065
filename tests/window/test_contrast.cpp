// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The window and its dialogs stay readable whatever colours the desktop hands out. Each
// case puts a desktop's palette on the application, as a platform theme does before the
// program builds its window (Qt's GTK theme hands out Adwaita-dark's this way), builds
// the real window and reads every visible text that the layout gives no fixed colours
// from a grab of its place in the window: at least 4.5:1 against the pixels behind it.
#include "about.h"
#include "chartview.h"
#include "desktopspy.h"
#include "help.h"
#include "look.h"
#include "main.h"
#include "qtchinese.h"

#include <QAbstractButton>
#include <QFile>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <optional>

namespace {

enum class Theme { Light, Dark, HighContrast };
enum class State { Start, Setup, TestedList };

// Every role of every group, so that nothing of the palette Qt started with shows through.
QPalette Uniform(const QColor &window, const QColor &text, const QColor &base, const QColor &disabledText,
                 const QColor &highlight, const QColor &highlightedText, const QColor &link)
{
    QPalette palette(text, window, window.lighter(150), window.darker(150), window.darker(120), text, base);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::AlternateBase, base);
        palette.setColor(group, QPalette::ToolTipBase, window);
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::PlaceholderText, disabledText);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlightedText);
        palette.setColor(group, QPalette::Link, link);
        palette.setColor(group, QPalette::LinkVisited, link);
        palette.setColor(group, QPalette::BrightText, text);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// What Qt's GTK theme hands out for Adwaita-dark (qt6-gtk-platformtheme, Debian 12).
QPalette DarkPalette()
{
    return Uniform(QColor(0x32, 0x32, 0x32), QColor(0xf0, 0xf0, 0xf0), QColor(0x24, 0x24, 0x24),
                   QColor(0x82, 0x82, 0x82), QColor(0x30, 0x8c, 0xc6), QColor(0xf0, 0xf0, 0xf0),
                   QColor(0x30, 0x8c, 0xc6));
}

// A high-contrast scheme as desktops offer it for low vision: white text on black.
QPalette HighContrastPalette()
{
    return Uniform(Qt::black, Qt::white, Qt::black, QColor(0x3f, 0xf2, 0x3f), QColor(0x1a, 0xeb, 0xff),
                   Qt::black, Qt::yellow);
}

QPalette StartPalette;  // the light palette the test started with: Qt's own, no desktop theme

// Puts the desktop's palette on the application, tooltips included, as a theme does.
void UseDesktopPalette(Theme theme)
{
    const QPalette palette = theme == Theme::Dark           ? DarkPalette()
                             : theme == Theme::HighContrast ? HighContrastPalette()
                                                            : StartPalette;
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double Luminance(QRgb rgb)
{
    const auto channel = [](int c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Grab(QWidget *window, const QRect &place)
{
    return window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// The part of the widget where its text is drawn, in its own coordinates.
QRect TextArea(QWidget *widget)
{
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return edit->viewport()->geometry();
    if (auto *view = qobject_cast<QAbstractItemView *>(widget))
        return view->viewport()->geometry();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->contentsRect();
    if (qobject_cast<QRadioButton *>(widget) || qobject_cast<QCheckBox *>(widget)) {
        // Beside the indicator, whose mark the style draws in the text colour too.
        auto *button = static_cast<QAbstractButton *>(widget);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton *>(widget);
        return widget->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                               &option, widget);
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget))  // the title on the top edge
        return QRect(0, 0, group->width(), group->fontMetrics().height() + 4);
    return widget->rect();
}

// The highest contrast between a pixel of the widget's text and the pixel behind it, read
// from grabs of the widget's place in the window: the text drawn once in black and once in
// white tells which pixels are mostly ink, the text drawn transparent shows what lies
// behind them. Empty when no pixel of the text shows (covered, or no text).
std::optional<double> TextContrast(QWidget *window, QWidget *widget)
{
    const QRect area = TextArea(widget);
    const QRect place(widget->mapTo(window, area.topLeft()), area.size());
    const QImage shown = Grab(window, place);
    const QPalette own = widget->palette();
    const bool ownSet = widget->testAttribute(Qt::WA_SetPalette);
    const auto drawnIn = [&](const QColor &colour) {
        QPalette palette = own;
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, colour);
        widget->setPalette(palette);
        return Grab(window, place);
    };
    const QImage black = drawnIn(Qt::black), white = drawnIn(Qt::white), behind = drawnIn(Qt::transparent);
    widget->setPalette(ownSet ? own : QPalette());
    std::optional<double> best;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            if (qGray(white.pixel(x, y)) - qGray(black.pixel(x, y)) < 128)
                continue;
            const double ratio = Contrast(shown.pixel(x, y), behind.pixel(x, y));
            best = std::max(best.value_or(0), ratio);
        }
    return best;
}

bool ShowsText(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return !label->text().trimmed().isEmpty();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return !button->text().isEmpty()
               && !(qobject_cast<QToolButton *>(widget)
                    && static_cast<QToolButton *>(widget)->toolButtonStyle() == Qt::ToolButtonIconOnly);
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        return !group->title().isEmpty();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return !edit->text().isEmpty();
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return !edit->toPlainText().trimmed().isEmpty();
    if (auto *view = qobject_cast<QAbstractItemView *>(widget))
        return view->model() && view->model()->rowCount(view->rootIndex()) > 0;
    return false;
}

// Reads every text of the window that shows and is enabled (a disabled control's grey is
// exempt, as WCAG exempts inactive controls) and whose colours the layout does not fix;
// returns the names of those measured and the faults.
QStringList CheckTexts(QWidget *window, const QList<const QWidget *> &fixed, QStringList *measured)
{
    QStringList faults;
    QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (!widget->isVisible() || !widget->isEnabled() || !ShowsText(widget) || fixed.contains(widget))
            continue;
        const std::optional<double> ratio = TextContrast(window, widget);
        QString name = widget->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(widget->metaObject()->className());
        if (auto *label = qobject_cast<QLabel *>(widget))
            name += QLatin1Char('"') + label->text().left(12) + QLatin1Char('"');
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            name += QLatin1Char('"') + button->text() + QLatin1Char('"');
        if (!ratio)
            continue;  // covered by another control
        measured->append(name);
        if (*ratio < 4.5)
            faults << QStringLiteral("%1 %2:1").arg(name).arg(*ratio, 0, 'f', 2);
    }
    return faults;
}

// Runs `inside` while the modal dialog that `open` shows is up, then closes it.
void WhileModalOpen(const std::function<void()> &open, const std::function<void(QWidget *)> &inside)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(50);
        inside(dialog);
        ran = true;
        dialog->close();
    });
    open();
    QVERIFY(ran);
}

const char *ThemeName(Theme theme)
{
    return theme == Theme::Light ? "light" : theme == Theme::Dark ? "dark" : "high contrast";
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void window_data();
    void window();
    void dialogs_data();
    void dialogs();
    void paletteLeavesNoRoleToTheDesktop();
    void oneSchemeWhateverTheDesktop_data();
    void oneSchemeWhateverTheDesktop();

private:
    void Build(TfrmMain &w, State state, int persons, int mode);
};

void TestContrast::initTestCase()
{
    QVERIFY(QtChinese::Install(qApp));
    StartPalette = QApplication::palette();
}

void TestContrast::cleanup()
{
    UseDesktopPalette(Theme::Light);
}

void TestContrast::window_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("persons");
    QTest::addColumn<int>("mode");
    const char *modes[] = {"", "standard", "value", "date"};
    for (Theme theme : {Theme::Light, Theme::Dark, Theme::HighContrast}) {
        QTest::addRow("%s start", ThemeName(theme)) << int(theme) << int(State::Start) << 1 << 1;
        for (int persons = 1; persons <= 2; ++persons)
            for (int mode = 1; mode <= 3; ++mode)
                QTest::addRow("%s set-up %s %s", ThemeName(theme), persons == 1 ? "personal" : "combined",
                              modes[mode])
                    << int(theme) << int(State::Setup) << persons << mode;
        QTest::addRow("%s tested, list open", ThemeName(theme)) << int(theme) << int(State::TestedList) << 2 << 2;
    }
}

void TestContrast::Build(TfrmMain &w, State state, int persons, int mode)
{
    w.setWindowState(Qt::WindowNoState);
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QToolButton *modeButtons[] = {nullptr, w.SpeedBnBiaoZhun, w.SpeedBnDingZhi, w.SpeedBnRiQi};
    if (state != State::Start) {
        w.SpeedBnNew->click();
        (persons == 2 ? w.RadioBnTwo : w.RadioBnOne)->click();
        modeButtons[mode]->click();
        QVERIFY(w.PanelLR->isVisible());
    }
    if (state == State::TestedList) {
        w.EdZongHe1->setText(QStringLiteral("10"));
        w.EdZongHe2->setText(QStringLiteral("10"));
        w.BnCeShi->click();
        w.SpeedBnYear->click();
        if (!w.PanelMemo->isVisible())
            w.SpeedBnLieBiao->click();
        QVERIFY(w.PanelMemo->isVisible());
        // The hints and a notice in the status bar, as the pointer over the chart writes them.
        w.SpeedBnNewMouseMove(w.Chart1);
    }
    QTest::qWait(20);
}

void TestContrast::window()
{
    QFETCH(int, theme);
    QFETCH(int, state);
    QFETCH(int, persons);
    QFETCH(int, mode);

    UseDesktopPalette(Theme(theme));
    DesktopSpy spy;
    TfrmMain w;
    Build(w, State(state), persons, mode);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(!spy.messages.isEmpty());  // the greeting, answered

    // Texts whose colours the layout fixes: the banner, the period caption, the span
    // buttons, the red hints and the result memo.
    const QList<const QWidget *> fixed = {w.Label15, w.Label16, w.Label17, w.Label18, w.Label19, w.PanelYM,
                                          w.SpeedBnYear, w.SpeedBnMonth, w.LabelTiShi, w.LabelRxDay, w.Memo};
    QStringList measured;
    const QStringList faults = CheckTexts(&w, fixed, &measured);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("below 4.5:1: ") + faults.join(QStringLiteral(", "))));
    // What the user reads in every state: the toolbar, the status bar, and the panel's
    // or the legend row's captions.
    const QString all = measured.join(QLatin1Char(' '));
    for (const char *name : {"SpeedBnNew", "SpeedBnLieBiao", "StatusPanel0", "StatusPanel1", "StatusPanel2"})
        QVERIFY2(all.contains(QLatin1String(name)), qPrintable(name + QStringLiteral(" not read in: ") + all));
    if (State(state) == State::Setup) {
        for (const char *name : {"RadioBnOne", "RadioBnTwo", "GroupBox1", "Label1", "BnCeShi", "BnQuXiao"})
            QVERIFY2(all.contains(QLatin1String(name)), qPrintable(name + QStringLiteral(" not read in: ") + all));
    }
    if (State(state) == State::TestedList) {
        for (const char *name : {"LegendSeries8", "LegendSeries7", "Button3"})
            QVERIFY2(all.contains(QLatin1String(name)), qPrintable(name + QStringLiteral(" not read in: ") + all));
    }
}

void TestContrast::dialogs_data()
{
    QTest::addColumn<int>("theme");
    for (Theme theme : {Theme::Light, Theme::Dark, Theme::HighContrast})
        QTest::addRow("%s", ThemeName(theme)) << int(theme);
}

void TestContrast::dialogs()
{
    QFETCH(int, theme);
    UseDesktopPalette(Theme(theme));
    DesktopSpy spy;
    TfrmMain w;
    Build(w, State::Start, 1, 1);
    QTRY_VERIFY(!spy.messages.isEmpty());
    QStringList faults, measured;
    const auto check = [&](QWidget *dialog, const QList<const QWidget *> &fixed, const char *what) {
        QStringList read;
        faults << CheckTexts(dialog, fixed, &read);
        QVERIFY2(!read.isEmpty(), what);
        measured << read;
    };

    // About: its captions have fixed colours, the author line is greyed on purpose; the
    // button is the desktop's.
    TfrmAbout about(&w);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    check(&about, {about.Label1, about.Label2, about.Label3, about.Label5, about.Label6, about.Label7}, "About");
    about.close();

    TfrmHelp help(&w);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    check(&help, {}, "Help");
    help.close();

    // The real message box, as the program shows it.
    spy.allowModalDialogs(true);
    Desktop::ResetHooks();
    WhileModalOpen([&] { Desktop::ShowMessage(&w, QStringLiteral("'abc' is not a valid integer value")); },
                   [&](QWidget *box) { check(box, {}, "message box"); });

    // Qt's own save dialog, over a folder with a picture in it, and the print preview.
    QTemporaryDir folder;
    QFile picture(folder.filePath(QStringLiteral("图表.png")));
    QVERIFY(picture.open(QIODevice::WriteOnly));
    picture.close();
    Desktop::SaveRequest request{QStringLiteral("保存图表"), folder.filePath(QStringLiteral("新图表.png")),
                                 {QStringLiteral("PNG 图片 (*.png)")}, {}};
    WhileModalOpen([&] { Desktop::SaveFileDialog(&w, request); },
                   [&](QWidget *dialog) {
                       // The folder is read in the background: its listing is read once it is there.
                       const auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
                       QVERIFY(view && view->model());
                       QTRY_VERIFY(view->model()->rowCount(view->rootIndex()) > 0);
                       check(dialog, {}, "save dialog");
                   });
    WhileModalOpen(
        [&] {
            Desktop::PrintPreview(&w, QStringLiteral("图表"), [](QPagedPaintDevice *printer) {
                QPainter painter(printer);
                painter.drawText(QPointF(100, 100), QStringLiteral("Velnari"));
            });
        },
        [&](QWidget *preview) { check(preview, {}, "print preview"); });

    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("below 4.5:1: ") + faults.join(QStringLiteral(", "))));
    const QString all = measured.join(QLatin1Char(' '));
    for (const char *name : {"Button1", "Memo", "qt_msgbox_label", "QPushButton\"确定\"", "treeView", "LineEdit", "QLabel\"/ 1\""})
        QVERIFY2(all.contains(QString::fromUtf8(name)), qPrintable(name + QStringLiteral(" not read in: ") + all));
}

void TestContrast::paletteLeavesNoRoleToTheDesktop()
{
    // Every role of every group is the program's own: resolved against a desktop's
    // palette, nothing of the desktop's comes in (newer Qt releases add roles).
    const QPalette own = Look::Palette();
    for (const QPalette &desktop : {DarkPalette(), HighContrastPalette()}) {
        const QPalette resolved = own.resolve(desktop);
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role)
                QVERIFY2(resolved.color(QPalette::ColorGroup(group), QPalette::ColorRole(role))
                             == own.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)),
                         qPrintable(QStringLiteral("group %1, role %2").arg(group).arg(role)));
    }
}

void TestContrast::oneSchemeWhateverTheDesktop_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << int(Theme::Dark);
    QTest::newRow("high contrast") << int(Theme::HighContrast);
}

void TestContrast::oneSchemeWhateverTheDesktop()
{
    // The window and its dialogs look the same, pixel for pixel, whatever palette the
    // desktop handed out: the program draws in its own scheme, never half in the desktop's.
    QFETCH(int, theme);
    const auto faces = [this](Theme desktop) {
        QList<std::pair<QString, QImage>> shown;
        UseDesktopPalette(desktop);
        const std::pair<State, int> states[] = {{State::Start, 1}, {State::Setup, 3}, {State::TestedList, 2}};
        for (const auto &[state, mode] : states) {
            DesktopSpy spy;
            TfrmMain w;
            Build(w, state, 2, mode);
            if (!QTest::qWaitFor([&] { return !spy.messages.isEmpty(); }))
                return shown;
            shown.append({QStringLiteral("window, state %1").arg(int(state)), w.grab().toImage()});
            if (state != State::Start)
                continue;
            TfrmAbout about(&w);
            about.show();
            shown.append({QStringLiteral("About"), about.grab().toImage()});
            TfrmHelp help(&w);
            help.show();
            shown.append({QStringLiteral("Help"), help.grab().toImage()});
            spy.allowModalDialogs(true);
            Desktop::ResetHooks();
            WhileModalOpen([&] { Desktop::ShowMessage(&w, QStringLiteral("'abc' is not a valid integer value")); },
                           [&](QWidget *box) { shown.append({QStringLiteral("message box"), box->grab().toImage()}); });
        }
        return shown;
    };
    const auto light = faces(Theme::Light);
    const auto other = faces(Theme(theme));
    QCOMPARE(light.size(), 6);
    QCOMPARE(other.size(), light.size());
    for (int i = 0; i < light.size(); ++i) {
        const QImage a = light[i].second.convertToFormat(QImage::Format_RGB32);
        const QImage b = other[i].second.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(b.size(), a.size());
        int differ = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differ += a.pixel(x, y) != b.pixel(x, y);
        QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1: %2 pixels differ from the light desktop's")
                                             .arg(light[i].first).arg(differ)));
    }
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
