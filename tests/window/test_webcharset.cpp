// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The web page's fonts carry only the characters of dist/web/charset.py's list (built
// with the tests as charset.txt); any other character the program shows is drawn there as
// a box. So the real window, its message boxes, About and Help are driven through test runs
// in every mode, and every text they show is checked against the list: captions, buttons,
// titles, tips, boxes and pickers, the lists, the chart's scene, the context menus, and the
// message box with Qt's own Chinese.
#include "a11yfixture.h"
#include "about.h"
#include "chartview.h"
#include "desktop.h"
#include "desktopspy.h"
#include "help.h"
#include "main.h"
#include "qtchinese.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QContextMenuEvent>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <iterator>
#include <functional>
#include <memory>

namespace {

// A text as the program shows it, and where it was found.
struct Shown
{
    QString where;
    QString text;
    bool kai = false;  // drawn in the Kai face, whose cut is much smaller
};

QSet<char32_t> LoadCharset(const char *fileName)
{
    QSet<char32_t> charset;
    QFile file(QString::fromUtf8(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return charset;
    for (const char32_t c : QString::fromUtf8(file.readAll()).toUcs4()) {
        if (c != U'\n')
            charset.insert(c);
    }
    return charset;
}

// The characters of `text` that the fonts lack, each once, as 'X' U+XXXX. Blanks, control
// and format characters draw nothing and need no glyph.
QStringList Missing(const QSet<char32_t> &charset, const QString &text)
{
    QStringList missing;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format
            || charset.contains(c))
            continue;
        const QString code = QString::number(c, 16).toUpper().rightJustified(4, u'0');
        const QString name = QStringLiteral("'%1' U+%2").arg(QString::fromUcs4(&c, 1), code);
        if (!missing.contains(name))
            missing << name;
    }
    return missing;
}

// One line for each line of a shown text that has a character the fonts lack; empty when
// the fonts have them all.
QString Report(const QSet<char32_t> &charset, const QList<Shown> &shown)
{
    QStringList lines;
    for (const Shown &s : shown) {
        for (const QString &line : s.text.split(QLatin1Char('\n'))) {
            const QStringList missing = Missing(charset, line);
            if (!missing.isEmpty())
                lines << QStringLiteral("%1: \"%2\" has %3").arg(s.where, line, missing.join(QStringLiteral(", ")));
        }
    }
    lines.removeDuplicates();
    return lines.join(QLatin1Char('\n'));
}

// Whether a text found at a place whose description has `wherePart` contains `text`.
bool Has(const QList<Shown> &shown, const QString &wherePart, const QString &text)
{
    for (const Shown &s : shown) {
        if (s.where.contains(wherePart) && s.text.contains(text))
            return true;
    }
    return false;
}

// Whether a text found there has a hanzi: Qt's texts came in Chinese.
bool HasChinese(const QList<Shown> &shown, const QString &wherePart)
{
    for (const Shown &s : shown) {
        if (s.where.contains(wherePart) && std::any_of(s.text.cbegin(), s.text.cend(), [](QChar c) {
                return c.script() == QChar::Script_Han;
            }))
            return true;
    }
    return false;
}

// "QLabel LabelRxDay"; Qt's inner widgets also name the program's control they are in.
QString Describe(const QObject *object)
{
    const auto own = [](const QObject *o) {
        return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"));
    };
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        name += QLatin1Char(' ') + object->objectName();
    if (own(object))
        return name;
    for (const QObject *up = object->parent(); up; up = up->parent()) {
        if (own(up))
            return name + QStringLiteral(" in ") + up->objectName();
    }
    return name;
}

// Whether a font asks for the Kai face first, as Look::Kai makes it.
bool IsKai(const QFont &font)
{
    const QStringList kai = Desktop::FaceFamilies(Desktop::Face::Kai);
    return font.families().mid(0, kai.size()) == kai;
}

// The texts drawn in the Kai face.
QList<Shown> KaiOnly(const QList<Shown> &shown)
{
    QList<Shown> kai;
    std::copy_if(shown.cbegin(), shown.cend(), std::back_inserter(kai), [](const Shown &s) { return s.kai; });
    return kai;
}

class Texts
{
public:
    QList<Shown> shown;

    void Add(const QString &where, const QString &text, bool kai = false)
    {
        if (!text.isEmpty())
            shown.append({where, text, kai});
    }

    // Every entry of a menu and its submenus, with the keys it shows beside them.
    void Menu(const QString &where, const QMenu *menu)
    {
        Add(where + QStringLiteral(" title"), menu->title());
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            Add(where + QStringLiteral(" entry"), action->text());
            Add(where + QStringLiteral(" keys"), action->shortcut().toString(QKeySequence::NativeText));
            if (action->menu())
                Menu(where, action->menu());
        }
    }

    // The chart's title, axes and legend, and every text item of its scene: the axes'
    // labels, the today mark, the month names.
    void Chart(const QString &where, const QChart *chart)
    {
        Add(where + QStringLiteral(" title"), chart->title());
        for (const QAbstractAxis *axis : chart->axes())
            Add(where + QStringLiteral(" axis title"), axis->titleText());
        for (const QLegendMarker *marker : chart->legend()->markers())
            Add(where + QStringLiteral(" legend marker"), marker->label());
        for (const QGraphicsItem *item : chart->scene()->items()) {
            if (const auto *text = dynamic_cast<const QGraphicsTextItem *>(item))
                Add(where + QStringLiteral(" scene text"), text->toPlainText());
            else if (const auto *simple = dynamic_cast<const QGraphicsSimpleTextItem *>(item))
                Add(where + QStringLiteral(" scene text"), simple->text());
        }
    }

    // The window or widget and everything in it.
    void Widgets(const QString &where, QWidget *root)
    {
        QList<QWidget *> all = root->findChildren<QWidget *>();
        all.prepend(root);
        for (QWidget *widget : all) {
            const QString at = where + QStringLiteral(": ") + Describe(widget);
            Add(at + QStringLiteral(" window title"), widget->windowTitle());
            Add(at + QStringLiteral(" tool tip"), widget->toolTip());
            Add(at + QStringLiteral(" status tip"), widget->statusTip());
            Add(at + QStringLiteral(" what's this"), widget->whatsThis());
            const bool kai = IsKai(widget->font());
            if (const auto *label = qobject_cast<QLabel *>(widget)) {
                Add(at, label->text(), kai);
            } else if (const auto *button = qobject_cast<QAbstractButton *>(widget)) {
                Add(at, button->text(), kai);
            } else if (const auto *group = qobject_cast<QGroupBox *>(widget)) {
                Add(at, group->title());
            } else if (const auto *edit = qobject_cast<QLineEdit *>(widget)) {
                Add(at, edit->displayText());
                Add(at + QStringLiteral(" placeholder"), edit->placeholderText());
            } else if (const auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
                Add(at, memo->toPlainText());
                Add(at + QStringLiteral(" placeholder"), memo->placeholderText());
            } else if (const auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
                Add(at, spin->text());
                Add(at + QStringLiteral(" special value"), spin->specialValueText());
            } else if (const auto *bar = qobject_cast<QStatusBar *>(widget)) {
                Add(at, bar->currentMessage());
            } else if (const auto *menu = qobject_cast<QMenu *>(widget)) {
                Menu(at, menu);
            } else if (const auto *view = qobject_cast<QChartView *>(widget)) {
                Chart(at, view->chart());
            }
            for (const QAction *action : widget->actions())
                Add(at + QStringLiteral(" action"), action->text());
        }
    }

    // The standard context menu of an edit box, as its right click makes it.
    template <typename Edit>
    void StandardMenu(const QString &where, Edit *edit)
    {
        const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
        Menu(where, menu.get());
    }
};

QList<Shown> ChartTexts(const QChart *chart)
{
    Texts texts;
    texts.Chart(QStringLiteral("chart"), chart);
    return texts.shown;
}

// Runs `open`, which shows a popup menu or a modal window (returning at once or only once
// it has closed), hands what it showed to `read` and closes it. False when nothing showed.
bool WhileShown(const std::function<void()> &open, const std::function<void(QWidget *)> &read)
{
    const auto front = [] {
        QWidget *popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::activeModalWidget();
    };
    // A window open already (the one whose menu is asked for) is not what `open` shows.
    const QPointer<QWidget> before = front();
    bool seen = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QPointer<QWidget> shown = front();
        if (!shown || shown == before || seen)
            return;
        seen = true;
        timer.stop();
        read(shown);
        if (shown)
            shown->close();
    });
    timer.start();
    open();
    const bool shown = QTest::qWaitFor([&] { return seen; }, 3000);
    timer.stop();
    return shown;
}

// The context menu that a right click on `widget` opens.
bool ContextMenu(Texts &texts, const QString &where, QWidget *widget)
{
    return WhileShown(
        [widget] {
            const QPoint at = widget->rect().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &event);
        },
        [&](QWidget *shown) {
            if (auto *menu = qobject_cast<QMenu *>(shown))
                texts.Menu(where, menu);
        });
}

// The context menus of the visible scroll bars under `root`; how many opened.
int ScrollBarMenus(Texts &texts, const QString &where, QWidget *root)
{
    int opened = 0;
    for (QScrollBar *bar : root->findChildren<QScrollBar *>()) {
        if (bar->isVisible())
            opened += ContextMenu(texts, where + QStringLiteral(": scroll bar menu of ") + Describe(bar), bar);
    }
    return opened;
}

const QDate Born1(2000, 1, 1);
const QDate Born2(1999, 6, 15);

} // namespace

class TestWebCharset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void checkerRefusesWhatTheFontsLack();
    void testRuns_data();
    void testRuns();
    void messagesAboutAndHelp();

private:
    QSet<char32_t> m_charset;
    QSet<char32_t> m_kaiCharset;
    QLocale m_startLocale;
};

void TestWebCharset::initTestCase()
{
    // As the program does at start: Qt's own texts in Chinese.
    QVERIFY2(QtChinese::Install(qApp), "Qt's Chinese (qtbase_zh_CN.qm) is not installed");
    m_charset = LoadCharset(VELNARI_CHARSET_FILE);
    QVERIFY2(!m_charset.isEmpty(), VELNARI_CHARSET_FILE " is missing or empty");
    m_kaiCharset = LoadCharset(VELNARI_KAI_CHARSET_FILE);
    QVERIFY2(!m_kaiCharset.isEmpty(), VELNARI_KAI_CHARSET_FILE " is missing or empty");
    m_startLocale = QLocale();
}

void TestWebCharset::cleanup()
{
    QLocale::setDefault(m_startLocale);
}

void TestWebCharset::checkerRefusesWhatTheFontsLack()
{
    // 龘 (U+9F98) and 𠀋 (U+2000B, a pair of surrogates) appear nowhere in the program.
    const char32_t rare = 0x9F98, beyond = 0x2000B;
    QVERIFY(!m_charset.contains(rare) && !m_charset.contains(beyond));
    QVERIFY(m_charset.contains(U'测') && m_charset.contains(U'~'));
    const QString rareText = QString::fromUcs4(&rare, 1);
    const QString beyondText = QString::fromUcs4(&beyond, 1);

    QCOMPARE(Missing(m_charset, QStringLiteral("测试") + rareText + QStringLiteral("~") + rareText),
             QStringList{QStringLiteral("'%1' U+9F98").arg(rareText)});
    QCOMPARE(Missing(m_charset, beyondText), QStringList{QStringLiteral("'%1' U+2000B").arg(beyondText)});
    QCOMPARE(Missing(m_charset, QStringLiteral(" 测\t试\r\n\u00a0\u200b")), QStringList());

    // The report names the place and only the line that has the character.
    const QString report = Report(m_charset, {{QStringLiteral("the control"), QStringLiteral("测试\n测") + rareText},
                                              {QStringLiteral("a clean text"), QStringLiteral("测试")}});
    QCOMPARE(report, QStringLiteral("the control: \"测%1\" has '%1' U+9F98").arg(rareText));
}

void TestWebCharset::testRuns_data()
{
    QTest::addColumn<int>("persons");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("yearSpan");
    QTest::addColumn<QString>("locale");  // the default locale: the browser's language on the web

    const char *modes[] = {"", "standard", "specified value", "specified date"};
    for (int persons = 1; persons <= 2; ++persons) {
        for (int mode = 1; mode <= 3; ++mode) {
            for (const bool yearSpan : {false, true})
                QTest::addRow("%s, %s, %s", persons == 1 ? "personal" : "combined", modes[mode],
                              yearSpan ? "year" : "month")
                    << persons << mode << yearSpan << QStringLiteral("C");
        }
    }
    // The page opens in any browser; the pickers' dates follow its language.
    QTest::newRow("combined, specified date, month, browser in Arabic") << 2 << 3 << false << QStringLiteral("ar_EG");
    QTest::newRow("personal, standard, month, browser in Chinese") << 1 << 1 << false << QStringLiteral("zh_CN");
}

void TestWebCharset::testRuns()
{
    QFETCH(int, persons);
    QFETCH(int, mode);
    QFETCH(bool, yearSpan);
    QFETCH(QString, locale);

    QLocale::setDefault(QLocale(locale));
    DesktopSpy spy;
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    Texts texts;

    A11yFixture::SetUpTest(w, Born1, mode, yearSpan);
    if (persons == 2) {
        w.RadioBnTwo->click();
        TfrmMain::SetPickerDate(w.ShengRiDTPicker2, Born2);
    }
    // The set-up panel open: the menus of its usable pickers and boxes.
    int pickerMenus = 0;
    for (QDateEdit *picker : {w.ShengRiDTPicker1, w.ShengRiDTPicker2, w.ZhiDingDTPicker}) {
        if (picker->isEnabled())
            pickerMenus += ContextMenu(texts, QStringLiteral("picker menu of ") + picker->objectName(), picker);
    }
    QCOMPARE(pickerMenus, persons + (mode == 3 ? 1 : 0));
    texts.StandardMenu(QStringLiteral("menu of a value box"), w.EdZongHe1.get());

    w.BnCeShi->click();
    QVERIFY(w.Tested);
    QCOMPARE(spy.messages.size(), 1);  // the greeting; the run itself has nothing to say
    if (w.PanelMemo->isHidden())
        w.SpeedBnLieBiao->click();
    QVERIFY(w.PanelMemo->isVisible());

    // The hints and warnings of the status bar as the mouse passes the toolbar.
    for (QToolButton *button : w.findChildren<QToolButton *>()) {
        QTest::mouseMove(button);
        for (const QLabel *panel : w.StatusPanels)
            texts.Add(QStringLiteral("status bar over ") + Describe(button), panel->text());
    }
    for (int day = 0; day <= w.DayCount; ++day)
        texts.Add(QStringLiteral("curve tip of day %1").arg(day), w.CurveTipText(day));

    QVERIFY(WhileShown([&] { QTest::mouseClick(w.Chart1->viewport(), Qt::RightButton, {},
                                               w.Chart1->viewport()->rect().center()); },
                       [&](QWidget *shown) {
                           QVERIFY(qobject_cast<QMenu *>(shown));
                           texts.Menu(QStringLiteral("chart menu"), qobject_cast<QMenu *>(shown));
                       }));
    texts.StandardMenu(QStringLiteral("menu of the result list"), w.Memo.get());
    QVERIFY(ScrollBarMenus(texts, QStringLiteral("main window"), &w) > 0);

    // Once the chart has laid out its axes' labels, everything in the window.
    QTRY_VERIFY(Has(ChartTexts(w.Chart1->chart()), QStringLiteral("scene text"), QStringLiteral("100")));
    texts.Widgets(QStringLiteral("main window"), &w);

    // The collection reached what it is meant to: Qt's Chinese, the scene, the lists.
    QVERIFY(Has(texts.shown, QStringLiteral("chart menu"), QStringLiteral("保存图表")));
    QVERIFY(Has(texts.shown, QStringLiteral("Chart1 scene text"), QStringLiteral("今天")));
    QVERIFY(HasChinese(texts.shown, QStringLiteral("menu of a value box")));
    QVERIFY(HasChinese(texts.shown, QStringLiteral("menu of the result list")));
    QVERIFY(HasChinese(texts.shown, QStringLiteral("picker menu of ShengRiDTPicker1")));
    QVERIFY(HasChinese(texts.shown, QStringLiteral("scroll bar menu")));
    QVERIFY(HasChinese(texts.shown, QStringLiteral("QPlainTextEdit Memo")));

    const QString report = Report(m_charset, texts.shown);
    QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("shown but not in the web fonts:\n") + report));
    const QString kaiReport = Report(m_kaiCharset, KaiOnly(texts.shown));
    QVERIFY2(kaiReport.isEmpty(), qPrintable(QStringLiteral("shown in Kai but not in its cut:\n") + kaiReport));
}

void TestWebCharset::messagesAboutAndHelp()
{
    DesktopSpy spy;
    spy.allowModalDialogs(true);
    TfrmMain w;
    QVERIFY(spy.showActiveAndGreeted(w));
    Texts texts;

    // Every message the window can give, provoked in turn.
    const QList<std::pair<const char *, std::function<void()>>> provoke = {
        {"a birthday in the future",
         [&] {
             w.SpeedBnNew->click();
             w.ShengRiDTPicker1->setDate(w.Today.date().addDays(1));
         }},
        {"a specified date before the birthday",
         [&] {
             w.SpeedBnRiQi->click();
             TfrmMain::SetPickerDate(w.ShengRiDTPicker1, Born1);
             w.ZhiDingDTPicker->setDate(Born1.addDays(-1));
         }},
        {"a minimum out of range",
         [&] {
             w.SpeedBnDingZhi->click();
             w.EdZongHe1->setText(QStringLiteral("200"));
         }},
        {"an unfinished minimum at the test run",
         [&] {
             w.EdZongHe1->setText(QStringLiteral("35"));
             w.EdTiLi1->setText(QStringLiteral("-"));
             w.BnCeShi->click();
         }},
    };
    for (const auto &[name, action] : provoke) {
        const qsizetype before = spy.messages.size();
        action();
        QVERIFY2(spy.messages.size() == before + 1, name);
    }

    // Each in the real message box, with Qt's button.
    const QStringList messages = spy.messages;
    Desktop::ResetHooks();
    for (const QString &message : messages) {
        texts.Add(QStringLiteral("message"), message);
        QVERIFY(WhileShown([&] { Desktop::ShowMessage(&w, message); }, [&](QWidget *shown) {
            QVERIFY(qobject_cast<QMessageBox *>(shown));
            texts.Widgets(QStringLiteral("message box"), shown);
        }));
    }
    QVERIFY(Has(texts.shown, QStringLiteral("message box"), QStringLiteral("确定")));

    QVERIFY(WhileShown([&] { w.SpeedBnAbout->click(); }, [&](QWidget *shown) {
        QVERIFY(qobject_cast<TfrmAbout *>(shown));
        texts.Widgets(QStringLiteral("About"), shown);
    }));
    QVERIFY(WhileShown([&] { w.SpeedBnHelp->click(); }, [&](QWidget *shown) {
        auto *help = qobject_cast<TfrmHelp *>(shown);
        QVERIFY(help);
        texts.Widgets(QStringLiteral("Help"), help);
        texts.StandardMenu(QStringLiteral("menu of the help text"), help->Memo);
        QCOMPARE(ScrollBarMenus(texts, QStringLiteral("Help"), help), 2);
    }));
    QVERIFY(Has(texts.shown, QStringLiteral("About"), QStringLiteral("关闭")));
    QVERIFY(Has(texts.shown, QStringLiteral("Help: QPlainTextEdit Memo"), QStringLiteral("仅供娱乐")));
    QVERIFY(HasChinese(texts.shown, QStringLiteral("menu of the help text")));

    const QString report = Report(m_charset, texts.shown);
    QVERIFY2(report.isEmpty(), qPrintable(QStringLiteral("shown but not in the web fonts:\n") + report));
    const QString kaiReport = Report(m_kaiCharset, KaiOnly(texts.shown));
    QVERIFY2(kaiReport.isEmpty(), qPrintable(QStringLiteral("shown in Kai but not in its cut:\n") + kaiReport));
}

QTEST_MAIN(TestWebCharset)
#include "test_webcharset.moc"
