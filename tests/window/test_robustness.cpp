// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Random user actions on the real main window, from fixed seeds, with the window's
// invariants checked after every action. ./test runs a short run; a long one is the same
// program with more actions and seeds:
//   VELNARI_ROBUST_ACTIONS=100000 VELNARI_ROBUST_SEEDS=1,2,3 test_robustness
// A failure names the seed and the action, and writes the whole action list to
// robustness-seed-<seed>.log; the same seed and number of actions replays it exactly
// (VELNARI_ROBUST_TRACE=1 also prints each action as it runs).
#include "chartview.h"
#include "convert.h"
#include "desktop.h"
#include "desktopspy.h"
#include "main.h"
#include "rhythm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

const QString Greeting = QStringLiteral("该测试版，有许多错误及不足\n\n希望您提出宝贵意见\n\n"
                                        "只要您的意见被采纳\n\n您将免费获得该软件的正式版");
const QString FutureBirthday = QStringLiteral("不能指定未来的生日！");
const QString BeforeBirthday = QStringLiteral("不能指定生日之前的日期！");
const QString OutOfRange = QStringLiteral("只能输入-100到100之间的整数！");
// The two texts a minimum box may hold that the listing cannot read.
const QString UnreadableEmpty = QStringLiteral("'' is not a valid integer value");
const QString UnreadableMinus = QStringLiteral("'-' is not a valid integer value");

const QStringList Captions = {
    QStringLiteral("生命科学之------Velnari（2.01测试版）"),
    QStringLiteral("个人按标准测试"), QStringLiteral("二人组合按标准测试"),
    QStringLiteral("个人按指定值测试"), QStringLiteral("二人按指定值测试"),
    QStringLiteral("个人按指定日期测试"), QStringLiteral("二人按指定日期测试"),
};
const QStringList WarningPanelTexts = {
    QStringLiteral("  警告："), QStringLiteral("  警告提示："),
    QStringLiteral("  警告提示：无法退到上一月！"), QStringLiteral("  警告提示：无法退到下一月！"),
    QStringLiteral("  警告提示：无法退到上一年！"), QStringLiteral("  警告提示：无法退到下一年！"),
    QStringLiteral("  提示：超市广告1年，稍后再见！"), QStringLiteral("  提示：超市广告10年，稍后再见！"),
    QStringLiteral("  提示：超市软件，商场利器！"),
};

// Drops QtTest's note about a mouse event nobody took (a click on a disabled control) and
// the offscreen platform's note on size hints: a long run makes thousands of them.
QtMessageHandler PreviousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && ((message.startsWith(QLatin1String("Mouse event"))
             && message.endsWith(QLatin1String("not accepted by receiving widget")))
            || message.contains(QLatin1String("does not support propagateSizeHints"))))
        return;
    PreviousHandler(type, context, message);
}

QList<int> NumbersFromEnv(const char *name, const QList<int> &fallback)
{
    const QByteArray text = qgetenv(name);
    if (text.isEmpty())
        return fallback;
    QList<int> numbers;
    for (const QByteArray &part : text.split(','))
        numbers.append(part.trimmed().toInt());
    return numbers;
}

// What the window must remember of the last set-up run, followed from the outside:
// the pickers and the persons choice as they stood when that run started.
struct Model
{
    QDate today;
    QDate birth1, birth2;
    int persons = 0;  // of the last set-up run; 0 before the first
    bool cancelled = false;
};

class Run
{
public:
    Run(int seed, int actions)
        : m_seed(seed), m_actions(actions), m_rng(static_cast<std::mt19937::result_type>(seed))
    {
        m_trace = !qEnvironmentVariableIsEmpty("VELNARI_ROBUST_TRACE");
        // Seed 1 keeps the usual pinned day; the others start on a day of their own.
        m_today = seed == 1 ? QDate(2001, 12, 25)
                            : QDate(1960, 1, 1).addDays(Uniform(0, 365 * 120));
    }

    // Runs every action; returns the first broken invariant, or an empty text.
    QString Go()
    {
        DesktopSpy spy(m_today);
        m_spy = &spy;
        if (!StartSession())
            return Report(QStringLiteral("the program did not start"));
        for (m_step = 0; m_step < m_actions; ++m_step) {
            const int messagesBefore = int(spy.messages.size());
            m_inputs = 1;
            m_periodMoved = false;
            Act();
            // Painting every so often is enough to let the chart lay out and draw what
            // the actions left; it costs far more than the actions themselves.
            if (m_step % 16 == 15)
                QCoreApplication::processEvents();
            QString broken = Check(messagesBefore);
            if (broken.isEmpty() && !spy.unexpectedDialogs.isEmpty())
                broken = QStringLiteral("a modal dialog was left open: ") + spy.unexpectedDialogs.join(QLatin1Char(','));
            if (!broken.isEmpty())
                return Report(broken);
            if (m_restart && !StartSession())
                return Report(QStringLiteral("the program did not start again"));
            // A long run says how far it has come, so that its log shows it is alive.
            if ((m_step + 1) % 10000 == 0)
                std::fprintf(stderr, "seed %d: %d of %d actions\n", m_seed, m_step + 1, m_actions);
        }
        m_window.reset();
        return {};
    }

private:
    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_rng);
    }
    bool Chance(int percent) { return Uniform(1, 100) <= percent; }

    void Log(const QString &action)
    {
        m_log.append(QStringLiteral("%1: %2").arg(m_step).arg(action));
        if (m_trace)
            qInfo("seed %d %s", m_seed, qPrintable(m_log.last()));
    }

    // A new main window, shown, with its greeting answered.
    bool StartSession()
    {
        m_restart = false;
        m_window.reset();
        m_model = Model{};
        m_model.today = m_today;
        m_window = std::make_unique<TfrmMain>();
        TfrmMain &w = *m_window;
        w.show();
        w.activateWindow();
        m_log.append(QStringLiteral("-- program started, today %1").arg(m_today.toString(Qt::ISODate)));
        if (!QTest::qWaitForWindowActive(&w)
            || !QTest::qWaitFor([this] { return m_spy->messages.contains(Greeting); }, 5000))
            return false;
        m_spy->messages.clear();
        return true;
    }

    static bool Usable(const QWidget *widget) { return widget->isVisible() && widget->isEnabled(); }

    // ---- actions ------------------------------------------------------------------

    void Act()
    {
        TfrmMain &w = *m_window;
        struct Choice
        {
            int weight;
            std::function<void()> run;
        };
        // The set-up panel is where most inputs are: while it is open, the toolbar gets
        // fewer of the actions.
        const bool setUpOpen = w.PanelLR->isVisible();
        std::vector<Choice> choices = {
            {setUpOpen ? 15 : 40, [this] { ClickToolbar(); }},
            {6, [this] { PressShortcut(); }},
        };
        if (setUpOpen) {
            choices.push_back({12, [this] { ClickPanelButton(); }});
            if (!UsablePickers().empty())
                choices.push_back({12, [this] { PickDate(); }});
            if (!UsableBoxes().empty())
                choices.push_back({14, [this] { TypeIntoBox(); }});
            choices.push_back({3, [this] { DragPanel(m_window->PanelLR); }});
        }
        if (w.PanelMemo->isVisible()) {
            choices.push_back({3, [this] { ClickMemoClose(); }});
            choices.push_back({3, [this] { DragPanel(m_window->PanelMemo); }});
        }
        // While the banner is shown it lies over the row of series boxes.
        if (w.PanelGG->isVisible())
            choices.push_back({2, [this] { ClickBanner(); }});
        else
            choices.push_back({12, [this] { ClickSeriesBox(); }});
        choices.push_back({2, [this] { ChartGesture(); }});
        int total = 0;
        for (const Choice &c : choices)
            total += c.weight;
        int pick = Uniform(1, total);
        for (const Choice &c : choices) {
            pick -= c.weight;
            if (pick <= 0) {
                c.run();
                return;
            }
        }
    }

    // A click that starts a set-up run when `setUp` holds (and the button is usable): the
    // model takes the pickers and the persons choice as they stand before it.
    void ClickWatchingSetUp(QAbstractButton *button, bool setUp)
    {
        TfrmMain &w = *m_window;
        const QDate birth1 = w.ShengRiDTPicker1->date();
        const QDate birth2 = w.ShengRiDTPicker2->date();
        const bool two = w.RadioBnTwo->isChecked();
        setUp = setUp && Usable(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        if (setUp) {
            m_model.birth1 = birth1;
            m_model.persons = two ? 2 : 1;
            if (two)
                m_model.birth2 = birth2;
        }
    }

    void ClickToolbar()
    {
        TfrmMain &w = *m_window;
        struct Weighted
        {
            QToolButton *button;
            int weight;
        };
        // Another mode can be picked only while the set-up panel is open.
        const int mode = w.PanelLR->isVisible() ? 12 : 2;
        const Weighted buttons[] = {
            {w.SpeedBnNew, 10}, {w.SpeedBnLieBiao, 5}, {w.SpeedBnBiaoZhun, mode}, {w.SpeedBnDingZhi, mode},
            {w.SpeedBnRiQi, mode}, {w.UpBnYear, 8}, {w.UpBnMonth, 10}, {w.DownBnMonth, 10},
            {w.DownBnYear, 8}, {w.SpeedBnYear, 4}, {w.SpeedBnMonth, 4}, {w.SpeedBnHelp, 1},
            {w.SpeedBnAbout, 1}, {w.SpeedBnClose, 1},
        };
        int total = 0;
        for (const Weighted &b : buttons)
            total += b.weight;
        int pick = Uniform(1, total);
        QToolButton *button = nullptr;
        for (const Weighted &b : buttons) {
            pick -= b.weight;
            if (pick <= 0) {
                button = b.button;
                break;
            }
        }
        Log(QStringLiteral("click %1%2").arg(button->objectName(),
                                             button->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
        if (button == w.SpeedBnHelp || button == w.SpeedBnAbout)
            CloseModalSoon();
        const bool span = button == w.SpeedBnYear || button == w.SpeedBnMonth;
        // A span button re-runs the set-up once a test has run.
        ClickWatchingSetUp(button, span && w.Tested);
        if (button == w.SpeedBnClose)
            m_restart = true;
    }

    // A shortcut key; the period keys are sometimes held down, so that the steps reach
    // far from today (and the birthdays) as a user paging through the years does.
    void PressShortcut()
    {
        const struct
        {
            QKeySequence keys;
            const char *name;
            bool repeats;
        } shortcuts[] = {
            {QKeySequence(Qt::Key_PageUp), "PgUp", true},
            {QKeySequence(Qt::Key_PageDown), "PgDn", true},
            {QKeySequence(Qt::CTRL | Qt::Key_PageUp), "Ctrl+PgUp", true},
            {QKeySequence(Qt::CTRL | Qt::Key_PageDown), "Ctrl+PgDn", true},
            {QKeySequence(Qt::CTRL | Qt::Key_N), "Ctrl+N", false},
            {QKeySequence(Qt::CTRL | Qt::Key_L), "Ctrl+L", false},
            {QKeySequence(Qt::Key_F1), "F1", false},
        };
        const auto &s = shortcuts[Uniform(0, int(std::size(shortcuts)) - 1)];
        const int times = s.repeats && Chance(50) ? Uniform(2, 14) : 1;
        Log(QStringLiteral("key %1 x%2").arg(QLatin1String(s.name)).arg(times));
        m_inputs = times;
        for (int i = 0; i < times; ++i) {
            CloseModalSoon();
            QTest::keySequence(m_window.get(), s.keys);
        }
    }

    // Help and About are real modal windows: close whichever opens, as a user would.
    void CloseModalSoon()
    {
        QTimer::singleShot(0, m_window.get(), [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
    }

    void ClickPanelButton()
    {
        TfrmMain &w = *m_window;
        QAbstractButton *const buttons[] = {w.BnCeShi, w.BnCeShi, w.BnQuXiao, w.RadioBnOne, w.RadioBnTwo};
        QAbstractButton *button = buttons[Uniform(0, int(std::size(buttons)) - 1)];
        Log(QStringLiteral("click %1").arg(button->objectName()));
        const bool cancel = button == w.BnQuXiao;
        ClickWatchingSetUp(button, button == w.BnCeShi && w.SetupPending);
        if (cancel)
            m_model.cancelled = true;
    }

    QDate RandomDate()
    {
        const int kind = Uniform(1, 100);
        if (kind <= 10)
            return m_today.addDays(Uniform(-1, 1));
        if (kind <= 40)  // within the last two years: the periods near a birthday are in reach
            return m_today.addDays(Uniform(-730, 0));
        if (kind <= 60)
            return m_today.addDays(Uniform(-1500, 400));
        if (kind <= 70)  // far past, down to the picker's earliest date
            return QDate(1752, 9, 14).addDays(Uniform(0, int(QDate(1752, 9, 14).daysTo(QDate(1900, 12, 31)))));
        if (kind <= 80)  // far future, up to the picker's last date
            return QDate(2100, 1, 1).addDays(Uniform(0, int(QDate(2100, 1, 1).daysTo(QDate(9999, 12, 31)))));
        return QDate(1900, 1, 1).addDays(Uniform(0, 200 * 365));
    }

    std::vector<QDateEdit *> UsablePickers() const
    {
        TfrmMain &w = *m_window;
        std::vector<QDateEdit *> usable;
        // Person 1's birthday twice: it is the one every test uses.
        for (QDateEdit *picker : {w.ShengRiDTPicker1, w.ShengRiDTPicker1, w.ShengRiDTPicker2, w.ZhiDingDTPicker})
            if (Usable(picker))
                usable.push_back(picker);
        return usable;
    }

    std::vector<QLineEdit *> UsableBoxes() const
    {
        TfrmMain &w = *m_window;
        std::vector<QLineEdit *> usable;
        for (QLineEdit *box : {w.EdZongHe1, w.EdZhiLi1, w.EdTiLi1, w.EdQingXu1, w.EdZongHe2, w.EdZhiLi2,
                               w.EdTiLi2, w.EdQingXu2})
            if (Usable(box))
                usable.push_back(box);
        return usable;
    }

    void PickDate()
    {
        const std::vector<QDateEdit *> pickers = UsablePickers();
        QDateEdit *picker = pickers[size_t(Uniform(0, int(pickers.size()) - 1))];
        if (Chance(70)) {
            // A whole date entered at once; the change reaches the handler as typing would.
            const QDate date = RandomDate();
            Log(QStringLiteral("%1 := %2").arg(picker->objectName(), date.toString(Qt::ISODate)));
            picker->setDate(date);
        } else {
            const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
            const Qt::Key key = keys[Uniform(0, 3)];
            const int times = Uniform(1, 3);
            Log(QStringLiteral("%1 key %2 x%3").arg(picker->objectName()).arg(int(key), 0, 16).arg(times));
            m_inputs = times;
            for (int i = 0; i < times; ++i)
                QTest::keyClick(picker, key);
        }
    }

    void TypeIntoBox()
    {
        const std::vector<QLineEdit *> boxes = UsableBoxes();
        QLineEdit *box = boxes[size_t(Uniform(0, int(boxes.size()) - 1))];
        // Numbers at the edges of the range now and then; otherwise any characters.
        static const QStringList edges = {QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("-100"),
                                          QStringLiteral("-101"), QStringLiteral("$64"), QStringLiteral("$65"),
                                          QStringLiteral("-99"), QStringLiteral(" 5"), QStringLiteral("0x1")};
        static const QString pool = QStringLiteral("0123456789012345678901--+$xX abcfF中!.");
        QString text;
        if (Chance(30)) {
            text = edges.at(Uniform(0, int(edges.size()) - 1));
        } else {
            for (int n = Uniform(1, 4); n > 0; --n)
                text.append(pool.at(Uniform(0, int(pool.size()) - 1)));
        }
        const int clear = Uniform(0, 2);  // 0 type on, 1 select all first, 2 backspaces first
        Log(QStringLiteral("%1 type \"%2\"%3").arg(box->objectName(), text,
                                                    clear == 1 ? QStringLiteral(" over all")
                                                    : clear == 2 ? QStringLiteral(" after 2 backspaces")
                                                                 : QString()));
        m_inputs = int(text.size()) + clear;
        box->setFocus();
        if (clear == 1)
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (clear == 2) {
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Backspace);
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        for (const QChar c : text) {
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    void ClickSeriesBox()
    {
        TfrmMain &w = *m_window;
        QCheckBox *const boxes[] = {w.CheckZongHe1, w.CheckZhiLi1, w.CheckTiLi1, w.CheckQingXu1, w.CheckZongHe2,
                                    w.CheckZhiLi2, w.CheckTiLi2, w.CheckQingXu2, w.CheckLinJie};
        QCheckBox *box = boxes[Uniform(0, 8)];
        Log(QStringLiteral("click %1").arg(box->objectName()));
        const int year = w.TestYear, month = w.TestMonth, days = w.DayCount, age1 = StartAge1, age2 = StartAge2;
        QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
        // Showing or hiding a curve leaves the period where it was.
        m_periodMoved = w.TestYear != year || w.TestMonth != month || w.DayCount != days || StartAge1 != age1
                        || StartAge2 != age2;
    }

    void ClickMemoClose()
    {
        Log(QStringLiteral("click Button3"));
        QTest::mouseClick(m_window->Button3, Qt::LeftButton);
    }

    void ClickBanner()
    {
        Log(QStringLiteral("click PanelGG"));
        QTest::mouseClick(m_window->PanelGG, Qt::LeftButton, {}, QPoint(5, 5));
    }

    void ChartGesture()
    {
        QWidget *viewport = m_window->Chart1->viewport();
        const Qt::MouseButton button = Chance(50) ? Qt::LeftButton : Qt::RightButton;
        const QPoint from(Uniform(60, 500), Uniform(80, 300));
        const QPoint to = from + QPoint(Uniform(-150, 150), Uniform(-80, 80));
        Log(QStringLiteral("chart %1 drag (%2,%3) -> (%4,%5)")
                .arg(button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"))
                .arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y()));
        QTest::mousePress(viewport, button, {}, from);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, button, {}, to);
        // A right drag that ends where it began is a click, which opens the chart's menu;
        // the user dismisses it.
        if (QWidget *menu = QApplication::activePopupWidget()) {
            Log(QStringLiteral("close the chart's menu"));
            menu->close();
        }
    }

    // Presses one of the panel's handles (or a control on it that is no handle), moves
    // the pointer a few times and releases it over the same control.
    void DragPanel(QWidget *panel)
    {
        TfrmMain &w = *m_window;
        struct Grip
        {
            QWidget *control;
            QPoint at;
            bool handle;
        };
        const Grip setUpGrips[] = {
            {w.PanelLR, QPoint(372, 100), true}, {w.PanelLR, QPoint(180, 5), true},
            {w.GroupBox1, QPoint(4, 60), true}, {w.GroupBox2, QPoint(4, 60), true},
            {w.Label2, w.Label2->rect().center(), false}, {w.LabelTiShi, QPoint(3, 3), false}};
        const Grip memoGrips[] = {{w.PanelMemo, QPoint(3, 100), true}, {w.LabelRxDay, QPoint(2, 2), true},
                                  {w.Memo->viewport(), QPoint(10, 10), false}};
        const bool setUp = panel == w.PanelLR;
        const Grip grip = setUp ? setUpGrips[Uniform(0, int(std::size(setUpGrips)) - 1)]
                                : memoGrips[Uniform(0, int(std::size(memoGrips)) - 1)];
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = buttons[Uniform(0, 2)];
        const QPoint start = panel->pos();
        QString steps;
        QPoint pointer = grip.control->mapToGlobal(grip.at);
        QPoint travelled;
        QTest::mousePress(grip.control, button, {}, grip.at);
        for (int n = Uniform(1, 4); n > 0; --n) {
            QPoint step(Uniform(-40, 40), Uniform(-30, 30));
            // Keep the panel within reach of the chart, as a user would.
            const QPoint next = start + travelled + step;
            if (next.x() < -150 || next.x() > 600)
                step.rx() = -step.x();
            if (next.y() < -150 || next.y() > 400)
                step.ry() = -step.y();
            // QtTest takes the point 0,0 for "the control's centre".
            if (grip.control->mapFromGlobal(pointer + step).isNull())
                step.rx() += 1;
            pointer += step;
            travelled += step;
            steps += QStringLiteral(" (%1,%2)").arg(step.x()).arg(step.y());
            QTest::mouseMove(grip.control, grip.control->mapFromGlobal(pointer));
        }
        QTest::mouseRelease(grip.control, button, {}, grip.control->mapFromGlobal(pointer));
        Log(QStringLiteral("drag %1 at (%2,%3) button %4 by%5")
                .arg(grip.control->objectName()).arg(grip.at.x()).arg(grip.at.y()).arg(int(button)).arg(steps));
        m_dragExpected = grip.handle ? start + travelled : start;
        m_draggedPanel = panel;
    }

    // ---- invariants ---------------------------------------------------------------

    static QString Period(const TfrmMain &w)
    {
        return w.YearSpan() ? QStringLiteral("   测试：%1年").arg(w.TestYear)
                            : QStringLiteral(" 测试：%1年%2月").arg(w.TestYear).arg(w.TestMonth);
    }

    QString Check(int messagesBefore)
    {
        TfrmMain &w = *m_window;
        const Model &m = m_model;
#define EXPECT(condition, what)                                                                   \
    do {                                                                                           \
        if (!(condition))                                                                          \
            return QString(what);                                                                  \
    } while (false)

        // Every message is one the program means to show, and each single input (a click,
        // a key) shows the unreadable minimum at most once.
        int unreadable = 0;
        for (int i = messagesBefore; i < m_spy->messages.size(); ++i) {
            const QString &text = m_spy->messages.at(i);
            const bool known = text == FutureBirthday || text == BeforeBirthday || text == OutOfRange
                               || text == UnreadableEmpty || text == UnreadableMinus;
            EXPECT(known, QStringLiteral("unexpected message box: ") + text);
            unreadable += text == UnreadableEmpty || text == UnreadableMinus;
        }
        EXPECT(unreadable <= m_inputs,
               QStringLiteral("the unreadable minimum was shown %1 times for %2 input(s)").arg(unreadable).arg(m_inputs));
        m_spy->messages.clear();

        if (m_restart) {
            EXPECT(!w.isVisible(), "the window stayed open after closing");
            return {};
        }

        EXPECT(!m_periodMoved, "a series box moved the tested period");

        // Floating panels and drags.
        EXPECT(!(w.PanelLR->isVisible() && w.PanelMemo->isVisible()), "both floating panels are shown");
        EXPECT(Desktop::ScreenCursor() == Qt::ArrowCursor, "the move cursor stayed after the mouse was released");
        if (m_draggedPanel) {
            const QPoint at = m_draggedPanel->pos();
            EXPECT(at == m_dragExpected, QStringLiteral("%1 at (%2,%3), expected (%4,%5)")
                                             .arg(m_draggedPanel->objectName()).arg(at.x()).arg(at.y())
                                             .arg(m_dragExpected.x()).arg(m_dragExpected.y()));
            m_draggedPanel = nullptr;
        }

        // Button groups.
        EXPECT(w.ModeGroup->buttons().size() == 3 && w.ModeGroup->checkedButton(), "no mode button is down");
        int modesDown = 0, modesEnabled = 0;
        for (QAbstractButton *b : w.ModeGroup->buttons()) {
            modesDown += b->isChecked();
            modesEnabled += b->isEnabled();
        }
        EXPECT(modesDown == 1, "more than one mode button is down");
        EXPECT(w.SpeedBnYear->isChecked() != w.SpeedBnMonth->isChecked(), "not exactly one span button is down");
        EXPECT(w.RadioBnOne->isChecked() != w.RadioBnTwo->isChecked(), "not exactly one persons button is chosen");
        EXPECT(w.Persons == (w.RadioBnTwo->isChecked() ? 2 : 1), "Persons differs from the radio buttons");
        if (!w.PanelLR->isVisible()) {
            const int downMode = w.SpeedBnBiaoZhun->isChecked() ? 1 : w.SpeedBnDingZhi->isChecked() ? 2 : 3;
            EXPECT(downMode == w.RunMode, QStringLiteral("mode button %1 is down, RunMode %2").arg(downMode).arg(w.RunMode));
            if (w.Tested || m.cancelled)
                EXPECT(modesEnabled == 1 && w.ModeGroup->checkedButton()->isEnabled(),
                       "with the set-up panel hidden, a mode button other than the one down is usable");
        }
        EXPECT(Captions.contains(w.windowTitle()), QStringLiteral("window caption ") + w.windowTitle());
        EXPECT(WarningPanelTexts.contains(w.StatusPanels[2]->text()),
               QStringLiteral("status-bar panel 2 reads ") + w.StatusPanels[2]->text());

        // Inputs hold only what their checks let through.
        for (QDateEdit *picker : {w.ShengRiDTPicker1, w.ShengRiDTPicker2})
            EXPECT(picker->date() <= m.today, picker->objectName() + QStringLiteral(" shows a future birthday"));
        for (QLineEdit *box : {w.EdZongHe1, w.EdZhiLi1, w.EdTiLi1, w.EdQingXu1, w.EdZongHe2, w.EdZhiLi2,
                               w.EdTiLi2, w.EdQingXu2}) {
            const QString text = box->text();
            int value = 0;
            const bool fine = text.isEmpty() || text == QLatin1String("-")
                              || (TryStrToInt(text, value) && value >= -100 && value <= 100);
            EXPECT(fine, box->objectName() + QStringLiteral(" holds \"") + text + QLatin1Char('"'));
        }

        // The run state.
        EXPECT(w.Tested == (w.DayCount != 0), "Tested and DayCount disagree");
        EXPECT(w.SetupPersons == m.persons,
               QStringLiteral("persons of the last set-up run %1, window says %2").arg(m.persons).arg(w.SetupPersons));
        if (w.DayCount == 0) {
            EXPECT(w.PanelYM->text() == QStringLiteral(" 测试：2001年12月"), "PanelYM changed before the first run");
            for (QLineSeries *s : {w.Series1, w.Series2, w.Series3, w.Series4, w.Series5, w.Series6, w.Series7,
                                   w.Series8, w.Series9})
                EXPECT(s->count() == 0, "a series has points before the first run");
            return {};
        }
        const int days = w.DayCount;
        EXPECT(w.PanelYM->text() == Period(w),
               QStringLiteral("PanelYM reads \"%1\" for \"%2\"").arg(w.PanelYM->text(), Period(w)));
        const QDate first(w.TestYear, w.YearSpan() ? 1 : w.TestMonth, 1);
        EXPECT(first.isValid(), QStringLiteral("tested period %1-%2").arg(w.TestYear).arg(w.TestMonth));
        EXPECT(days == (w.YearSpan() ? first.daysInYear() : first.daysInMonth()),
               QStringLiteral("DayCount %1 for %2").arg(days).arg(Period(w)));

        // The birthdays, ages and start ages of the last set-up run, counted afresh.
        EXPECT(w.BirthY1 == m.birth1.year() && w.BirthM1 == m.birth1.month() && w.BirthD1 == m.birth1.day(),
               QStringLiteral("person 1's birthday is not the one of the last set-up run, ") + m.birth1.toString(Qt::ISODate));
        EXPECT(Calendar.Days1 == m.birth1.daysTo(m.today), "Days1 is not person 1's age today");
        const QDate base = w.YearSpan() ? first : first.addDays(-1);
        EXPECT(StartAge1 == m.birth1.daysTo(base),
               QStringLiteral("StartAge1 %1, counted afresh %2").arg(StartAge1).arg(m.birth1.daysTo(base)));
        const bool combined = m.persons == 2;
        if (combined) {
            EXPECT(w.BirthY2 == m.birth2.year() && w.BirthM2 == m.birth2.month() && w.BirthD2 == m.birth2.day(),
                   "person 2's birthday is not the one of the last set-up run");
            EXPECT(Calendar.Days2 == m.birth2.daysTo(m.today), "Days2 is not person 2's age today");
            EXPECT(StartAge2 == m.birth2.daysTo(base),
                   QStringLiteral("StartAge2 %1, counted afresh %2").arg(StartAge2).arg(m.birth2.daysTo(base)));
        }

        // The backward bound: the older person's birth month. The year-back step guards
        // only person 1's birth month (by standing still), so with person 2 as the bound
        // the months of person 2's birth year before that month stay reachable.
        const bool boundIsTwo = combined && m.birth2 <= m.birth1;
        const QDate bound = boundIsTwo ? m.birth2 : m.birth1;
        EXPECT(w.TestYear >= bound.year(), QStringLiteral("year %1 before the bound %2").arg(w.TestYear).arg(bound.year()));
        if (!w.YearSpan() && !(boundIsTwo && w.TestYear == bound.year()))
            EXPECT(w.TestYear > bound.year() || w.TestMonth >= bound.month(),
                   QStringLiteral("month %1-%2 before the bound's birth month %3-%4")
                       .arg(w.TestYear).arg(w.TestMonth).arg(bound.year()).arg(bound.month()));

        // Tables cover the period and hold each day's values for the age on that day.
        EXPECT(Calendar.Table1.size() >= size_t(days) + 1, "Table1 is shorter than the period");
        if (combined)
            EXPECT(Calendar.Table2.size() >= size_t(days) + 1, "Table2 is shorter than the period");
        auto expected = [](int age) { return age < 0 ? RhythmDay{} : RhythmOfAge(age); };
        for (int i = 0; i <= days; ++i) {
            const RhythmDay want = expected(StartAge1 + i);
            const RhythmDay &have = Calendar.Table1[size_t(i)];
            EXPECT(have.Physical == want.Physical && have.Emotional == want.Emotional
                       && have.Intellectual == want.Intellectual,
                   QStringLiteral("Table1[%1] is not the value of age %2").arg(i).arg(StartAge1 + i));
            if (combined) {
                const RhythmDay want2 = expected(StartAge2 + i);
                const RhythmDay &have2 = Calendar.Table2[size_t(i)];
                EXPECT(have2.Physical == want2.Physical && have2.Emotional == want2.Emotional
                           && have2.Intellectual == want2.Intellectual,
                       QStringLiteral("Table2[%1] is not the value of age %2").arg(i).arg(StartAge2 + i));
            }
        }

        // The curves: a checked box's series has a point per day with the table's value,
        // an unchecked one none; person 2's only after a combined set-up run.
        struct Curve
        {
            QLineSeries *series;
            QCheckBox *box;
            int person;
            int (*value)(const RhythmDay &);
        };
        const Curve curves[] = {
            {w.Series1, w.CheckZhiLi1, 1, [](const RhythmDay &d) { return d.Intellectual; }},
            {w.Series2, w.CheckTiLi1, 1, [](const RhythmDay &d) { return d.Physical; }},
            {w.Series3, w.CheckQingXu1, 1, [](const RhythmDay &d) { return d.Emotional; }},
            {w.Series8, w.CheckZongHe1, 1, [](const RhythmDay &d) { return Composite(d); }},
            {w.Series4, w.CheckZhiLi2, 2, [](const RhythmDay &d) { return d.Intellectual; }},
            {w.Series5, w.CheckTiLi2, 2, [](const RhythmDay &d) { return d.Physical; }},
            {w.Series6, w.CheckQingXu2, 2, [](const RhythmDay &d) { return d.Emotional; }},
            {w.Series9, w.CheckZongHe2, 2, [](const RhythmDay &d) { return Composite(d); }},
            {w.Series7, nullptr, 1, [](const RhythmDay &) { return 0; }},
        };
        for (const Curve &c : curves) {
            const bool drawn = (!c.box || c.box->isChecked()) && (c.person == 1 || combined);
            const int count = c.series->count();
            EXPECT(count == (drawn ? days + 1 : 0),
                   QStringLiteral("%1 has %2 points, expected %3").arg(c.series->objectName()).arg(count)
                       .arg(drawn ? days + 1 : 0));
            const std::vector<RhythmDay> &table = c.person == 1 ? Calendar.Table1 : Calendar.Table2;
            for (int i = 0; i < count; ++i) {
                const QPointF p = c.series->at(i);
                EXPECT(p.x() == i && p.y() == c.value(table[size_t(i)]),
                       QStringLiteral("%1 point %2 is (%3,%4)").arg(c.series->objectName()).arg(i).arg(p.x()).arg(p.y()));
            }
        }
#undef EXPECT
        return {};
    }

    QString Report(const QString &broken)
    {
        const QString file = QStringLiteral("robustness-seed-%1.log").arg(m_seed);
        QFile out(file);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            QTextStream stream(&out);
            stream << m_log.join(QLatin1Char('\n')) << '\n';
        }
        const qsizetype tail = qMin<qsizetype>(m_log.size(), 40);
        return QStringLiteral("seed %1, action %2 of %3: %4\nlast actions:\n%5\n"
                              "whole list in %6; replay: VELNARI_ROBUST_SEEDS=%1 VELNARI_ROBUST_ACTIONS=%7")
            .arg(m_seed).arg(m_step).arg(m_actions).arg(broken)
            .arg(m_log.mid(m_log.size() - tail).join(QLatin1Char('\n')), file)
            .arg(m_step + 1);
    }

    const int m_seed;
    const int m_actions;
    std::mt19937 m_rng;
    bool m_trace = false;
    QDate m_today;
    DesktopSpy *m_spy = nullptr;
    std::unique_ptr<TfrmMain> m_window;
    Model m_model;
    QStringList m_log;
    int m_step = 0;
    bool m_periodMoved = false;
    int m_inputs = 1;  // single inputs (clicks, keys) the last action was made of
    bool m_restart = false;
    QPointer<QWidget> m_draggedPanel;
    QPoint m_dragExpected;
};

} // namespace

class TestRobustness : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void randomActions_data();
    void randomActions();
};

void TestRobustness::initTestCase()
{
    PreviousHandler = qInstallMessageHandler(QuietHandler);
    // Closing the window is one of the actions; the run goes on with a new one.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestRobustness::cleanup()
{
    // A failed run must not leave its drag cursor to the next seed.
    Desktop::SetScreenCursor(Qt::ArrowCursor);
}

void TestRobustness::randomActions_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("actions");
    const QList<int> counts = NumbersFromEnv("VELNARI_ROBUST_ACTIONS", {2000});
    const int actions = counts.value(0, 2000);
    for (int seed : NumbersFromEnv("VELNARI_ROBUST_SEEDS", {1}))
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << actions;
}

void TestRobustness::randomActions()
{
    QFETCH(int, seed);
    QFETCH(int, actions);
    Run run(seed, actions);
    const QString broken = run.Go();
    if (!broken.isEmpty())
        QFAIL(qPrintable(broken));
}

int main(int argc, char *argv[])
{
    // A long run takes longer than QtTest's usual five minutes per test function: allow
    // it 40 ms an action (about four times what a sanitizer build needs), at least those five.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        const qint64 actions = NumbersFromEnv("VELNARI_ROBUST_ACTIONS", {2000}).value(0, 2000);
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qMax<qint64>(300000, actions * 40)));
    }
    QApplication app(argc, argv);
    TestRobustness test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_robustness.moc"
