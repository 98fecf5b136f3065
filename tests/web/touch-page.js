// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Velnari's web page on phones and a tablet as an app is used there, by touch alone in
// Chromium's device emulation (phone.js has the pages and the fingers): the date entry
// leaves nothing over the window once a date is chosen, the phone's Back closes what is
// open and leaves the page only when nothing is, and the program's keys (a tablet's
// keyboard) work from the list and are never the browser's, whatever window is open.
// Run by check.sh:
//   node touch-page.js URL
// Prints one line a check and, last, "N passed, N failed"; exits non-zero on any failure.
'use strict';
const {
  assert, launch, until, qtWindows, waitForWindow, waitForWindowGone, loadToGreeting, GREETING_TITLE, STEP_TIMEOUT,
  runChecks,
} = require('./lib');
const {
  widgets, widget, middle, tap, waitForWidget, pageFocus, drag, openPhone, loadPastGreeting, runTouchChecks,
} = require('./touchkit');
const { LONG_PRESS, enterBirthday, runByTaps } = require('./phone');

const url = process.argv[2];
if (!url) {
  console.error('usage: node touch-page.js URL');
  process.exit(2);
}

// Phones upright and across (a 360x640 phone turned), and a tablet.
const SIZES = [[390, 844, 3], [360, 640, 2], [640, 360, 2], [844, 390, 3], [820, 1180, 2]];
const named = ([w, h, s]) => `${w}x${h}@${s}`;

// The page opened from another (so that Back has somewhere to go), up to the main window.
async function openAfterBlank(browser, size, pages) {
  const page = await openPhone(browser, size);
  pages.push(page);
  await page.goto('about:blank');
  await loadPastGreeting(page, url);
  return page;
}

// The date shown by the picker called `name` (its line edit's text), shown or not.
async function pickerDate(page, name) {
  const picker = await widget(page, name);
  const edit = (await widgets(page)).find(w => w.class === 'QLineEdit' && w.x >= picker.x && w.y >= picker.y &&
    w.x + w.width <= picker.x + picker.width && w.y + w.height <= picker.y + picker.height);
  assert.ok(edit, `${name} has no line edit`);
  return edit.text;
}

// What lies at x, y of the page: the innermost element, through Qt's shadow root.
function elementAt(page, [x, y]) {
  return page.evaluate(([x, y]) => {
    let element = document.elementFromPoint(x, y);
    while (element && element.shadowRoot) {
      const inner = element.shadowRoot.elementFromPoint(x, y);
      if (!inner || inner === element)
        break;
      element = inner;
    }
    return element ? { tag: element.tagName, id: element.id, qt: !!element.closest('.qt-window') ||
      (element.getRootNode() !== document) } : null;
  }, [x, y]);
}

// The smallest shown widget at x, y: what a tap there hits.
async function widgetAt(page, [x, y]) {
  const under = (await widgets(page)).filter(w => x >= w.x && y >= w.y && x < w.x + w.width && y < w.y + w.height);
  return under.sort((a, b) => a.width * a.height - b.width * b.height)[0];
}

// A birthday set through the date entry, the run started; then a tap where the entry lay
// (on the list where it lies there, else on what the chart has there) reaches that
// control, and a date chosen in whatever the tap opened changes no birthday.
async function tapWhereTheEntryWas(browser, size, pages) {
  const page = await openPhone(browser, size);
  pages.push(page);
  await loadPastGreeting(page, url);
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  await enterBirthday(page, 'ShengRiDTPicker1', '1990-05-17');
  const entry = await page.evaluate(() => {
    const r = document.getElementById('velnari-date').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  await tap(page, 'BnCeShi');
  await waitForWidget(page, 'PanelLR', false);
  const spot = middle(entry);
  await tap(page, 'SpeedBnLieBiao');
  await waitForWidget(page, 'PanelMemo');
  // The list where it covers the spot; else it is closed again and the chart's own
  // control (or the chart) is there.
  let target = await widgetAt(page, spot);
  if (!['Memo', 'qt_scrollarea_viewport'].includes(target.name)) {
    await tap(page, 'Button3');
    await waitForWidget(page, 'PanelMemo', false);
    target = await widgetAt(page, spot);
  }
  const element = await elementAt(page, spot);
  assert.ok(element && element.qt, `the page's ${element && element.tag}#${element && element.id} lies where the date entry was`);
  const before = target.class === 'QCheckBox' ? target.checked : null;
  await page.touchscreen.tap(...spot);
  await page.waitForTimeout(300);
  const focus = await pageFocus(page);
  const took = focus.id === 'velnari-date';
  if (took)
    await page.fill('#velnari-date', '2000-01-01');  // as a person answers the entry that opened
  assert.ok(!took, `a tap on ${target.name || target.class} where the entry was opened the date entry`);
  // The tap reached the control there: the list takes the focus, a box changes its tick.
  if (target.class === 'QCheckBox') {
    await until(`${target.name} to change its tick`, async () => (await widget(page, target.name)).checked !== before);
  } else if (['Memo', 'qt_scrollarea_viewport'].includes(target.name)) {
    await until('the list to take the focus', async () => (await widget(page, 'Memo')).focus);
  }
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  assert.equal(await pickerDate(page, 'ShengRiDTPicker1'), '1990/5/17', 'person 1\'s birthday changed');
}

// ---- Back ---------------------------------------------------------------------------

// The phone's Back: the browser's history, one step back.
async function back(page) {
  await page.evaluate(() => history.back());
  await page.waitForTimeout(400);
}

// The program is on the page, running, with the main window's caption `caption`.
async function stillRunning(page, caption, what) {
  assert.equal(page.url(), url, `${what}: the page left`);
  assert.equal(await page.evaluate(() => document.body.dataset.state), 'running', `${what}: the program stopped`);
  const [main] = await qtWindows(page);
  assert.equal(main.title, caption, `${what}: the caption changed`);
}

// Back closes each thing open, the last opened first, and leaves the rest as it was; with
// nothing open it leaves the page; Forward opens nothing again.
async function backCloses(browser, size, pages) {
  const page = await openPhone(browser, size);
  pages.push(page);
  await page.goto('about:blank');
  // The greeting is a box like any other.
  await loadToGreeting(page, url);
  await back(page);
  assert.equal(page.url(), url, 'Back over the greeting left the page');
  await waitForWindowGone(page, GREETING_TITLE);
  await runByTaps(page);
  const caption = (await qtWindows(page))[0].title;
  const windowGone = async (title, what) => {
    await back(page);
    await waitForWindowGone(page, title);
    await stillRunning(page, caption, what);
  };

  // A message box over the set-up panel: the box first, then the panel (取消).
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  const [y] = await page.evaluate(() => [new Date().getFullYear()]);
  await tap(page, 'ShengRiDTPicker1');
  await until('the date entry', async () => (await pageFocus(page)).id === 'velnari-date');
  await page.fill('#velnari-date', `${y + 1}-01-01`);
  await waitForWindow(page, GREETING_TITLE);
  await back(page);
  await waitForWindowGone(page, GREETING_TITLE);
  assert.ok((await widgets(page)).some(w => w.name === 'PanelLR'), 'Back over the message box closed the set-up panel too');
  await back(page);
  await waitForWidget(page, 'PanelLR', false);
  await stillRunning(page, caption, 'the set-up panel closed by Back');

  // The list, About, Help.
  await tap(page, 'SpeedBnLieBiao');
  await waitForWidget(page, 'PanelMemo');
  await back(page);
  await waitForWidget(page, 'PanelMemo', false);
  await stillRunning(page, caption, 'the list closed by Back');
  await tap(page, 'SpeedBnAbout');
  const about = await until('About', async () => (await qtWindows(page)).find(w => w.title.startsWith('关于')));
  await windowGone(about.title, 'About closed by Back');
  await tap(page, 'SpeedBnHelp');
  const help = await until('Help', async () => (await qtWindows(page)).find(w => w.title.includes('帮助')));
  await windowGone(help.title, 'Help closed by Back');

  // The chart's menu by a long press, its save box, each closed by Back.
  const chart = await widget(page, 'Chart1');
  const at = [chart.x + chart.width / 2, chart.y + chart.height / 2];
  await drag(page, [[at, at]], LONG_PRESS);
  const menu = await until('the context menu', async () => (await widgets(page)).find(w => w.class === 'QMenu'));
  await back(page);
  await until('the menu to close', async () => !(await widgets(page)).some(w => w.class === 'QMenu'));
  await drag(page, [[at, at]], LONG_PRESS);
  await until('the context menu again', async () => (await widgets(page)).some(w => w.class === 'QMenu'));
  const save = menu.items.find(item => item.text.replace(/&/g, '').startsWith('保存图表'));
  await page.waitForTimeout(400);
  await tap(page, save);
  await waitForWindow(page, '保存图表');
  await windowGone('保存图表', 'the save box closed by Back');

  // Forward opens nothing again; Back with nothing open leaves the page.
  await page.evaluate(() => history.forward());
  await page.waitForTimeout(600);
  await stillRunning(page, caption, 'Forward');
  assert.equal((await qtWindows(page)).length, 1, 'Forward opened a window');
  assert.ok(!(await widgets(page)).some(w => ['PanelLR', 'PanelMemo'].includes(w.name)), 'Forward opened a panel');
  await page.evaluate(() => history.back());
  await until('Back to leave the page', async () => page.url() === 'about:blank', STEP_TIMEOUT);
}

// ---- keys ---------------------------------------------------------------------------

// A key pressed, and whether the browser was left to act on it: the key's event as its
// dispatch through the page (Qt's handlers included) leaves it.
async function pressRecorded(page, key) {
  await page.evaluate(() => {
    window.velnariKeyLeft = null;
    if (!window.velnariKeyWatch) {
      window.velnariKeyWatch = true;
      window.addEventListener('keydown', e => {
        if (!['Control', 'Alt', 'Shift', 'Meta'].includes(e.key))  // the key itself, not its modifiers
          setTimeout(() => { window.velnariKeyLeft = !e.defaultPrevented; });
      }, true);
    }
  });
  await page.keyboard.press(key);
  return until(`the page to have ${key}`, () => page.evaluate(() => window.velnariKeyLeft !== null &&
    { left: window.velnariKeyLeft })).then(seen => seen.left);
}

// The year keys from the list (Ctrl+L) step the year as from the chart. The program's
// keys in a window that does not take them (About, Help) are not the browser's either,
// and F1 still opens Help from the main window.
const PROGRAM_KEYS = ['F1', 'Alt+PageUp', 'Alt+PageDown', 'PageUp', 'PageDown', 'Control+l', 'Control+s',
  'Control+Shift+s', 'Control+p'];

async function yearKeysFromTheList(browser, size, pages) {
  const page = await openAfterBlank(browser, size, pages);
  await runByTaps(page);
  // The period shown beside the toolbar.
  const caption = async () => (await widget(page, 'PanelYM')).text;
  await tap(page, 'SpeedBnLieBiao');
  await waitForWidget(page, 'PanelMemo');
  const start = await caption();
  await page.keyboard.press('Control+l');
  await until('the list to take the focus', async () => (await widget(page, 'Memo')).focus);
  for (const [key, other] of [['Alt+PageUp', 'Alt+PageDown'], ['Alt+PageDown', 'Alt+PageUp']]) {
    await page.keyboard.press(key);
    await until(`${key} from the list to step the year`, async () => {
      const now = await caption();
      return now !== start && now;
    }, 5000);
    await page.keyboard.press(other);
    await until(`${other} to step back`, async () => (await caption()) === start, 5000);
    assert.ok((await widget(page, 'Memo')).focus, `the list lost the focus to ${key}`);
  }
}

async function keysNeverTheBrowsers(browser, size, pages) {
  const page = await openAfterBlank(browser, size, pages);
  await runByTaps(page);
  await tap(page, 'SpeedBnLieBiao');
  await waitForWidget(page, 'PanelMemo');
  // In the main window the program takes them.
  for (const key of ['Alt+PageUp', 'F1'])
    assert.equal(await pressRecorded(page, key), false, `the browser was left ${key} in the main window`);
  await until('Help', async () => (await qtWindows(page)).some(w => w.title.includes('帮助')));
  await page.keyboard.press('Escape');
  await until('Help to close', async () => !(await qtWindows(page)).some(w => w.title.includes('帮助')));
  const tabs = page.context().pages().length;
  for (const [button, title] of [['SpeedBnAbout', t => t.startsWith('关于')], ['SpeedBnHelp', t => t.includes('帮助')]]) {
    await tap(page, button);
    const shown = await until(button, async () => (await qtWindows(page)).find(w => title(w.title)));
    const left = [];
    for (const key of PROGRAM_KEYS)
      if (await pressRecorded(page, key))
        left.push(key);
    assert.deepEqual(left, [], `with ${shown.title} open the browser was left ${left.join(', ')}`);
    assert.equal(page.context().pages().length, tabs, `a key over ${shown.title} opened a tab of the browser's`);
    assert.ok((await qtWindows(page)).some(w => w.title === shown.title), `a key closed ${shown.title}`);
    await page.keyboard.press('Escape');
    await waitForWindowGone(page, shown.title);
  }
  // The main window still takes its own F1.
  await tap(page, 'Button3');
  await waitForWidget(page, 'PanelMemo', false);
  await page.keyboard.press('F1');
  await until('F1 to open Help', async () => (await qtWindows(page)).some(w => w.title.includes('帮助')));
}

async function main() {
  const browser = await launch();
  const pages = [];
  const checks = SIZES.map(size => [`${named(size)}: a tap where the date entry was reaches the program and changes no date`,
    () => tapWhereTheEntryWas(browser, size, pages)]);
  for (const size of [SIZES[0], SIZES[3], SIZES[4]])
    checks.push([`${named(size)}: Back closes the box, the panels, About, Help, the menu and the save box, then leaves the page`,
      () => backCloses(browser, size, pages)]);
  checks.push([`${named(SIZES[4])} with a keyboard: the year keys from the list`,
    () => yearKeysFromTheList(browser, SIZES[4], pages)]);
  checks.push([`${named(SIZES[4])} with a keyboard: the program's keys never the browser's, About or Help open`,
    () => keysNeverTheBrowsers(browser, SIZES[4], pages)]);
  checks.push(['no uncaught error and no console error in all the above', async () => {
    const errors = pages.flatMap(page => page.velnariErrors);
    assert.deepEqual(errors, [], `errors:\n      ${errors.join('\n      ')}`);
  }]);
  return runTouchChecks(browser, checks, pages, { deadline: Infinity, shotPrefix: 'touch-page-', only: process.env.VELNARI_TOUCH_ONLY });
}

runChecks(main);
