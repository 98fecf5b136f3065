// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Velnari's web page on phones and a tablet, used by touch alone: Chromium's device
// emulation (a mobile viewport, touch events only; no mouse event is sent), at the sizes
// of SIZES. Run by check.sh:
//   node phone.js URL
// The program's widgets are found and measured through the page's widget probe (the
// page opened with velnariTestHooks set answers window.velnariWidgets()). Screenshots go
// to build-web/shots/phone-WxH@S/. Prints one line a check and, last, "N passed, N
// failed"; exits non-zero on any failure.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {
  assert, shots, launch, until, qtWindows, waitForWindow, waitForWindowGone, loadToGreeting,
  MAIN_TITLE, GREETING_TITLE, STEP_TIMEOUT, screenshot, differingPixels, distinctColours, waitForPicture,
  runChecks,
} = require('./lib');
const {
  FINGER, widgets, widget, tap, waitForWidget, pageFocus, drag, openPhone, loadPastGreeting, runTouchChecks,
  scriptArguments, runStandard, keepShot,
} = require('./touchkit');

const { url, deadline } = scriptArguments('phone.js', 260);

// [width, height, device pixel ratio] in CSS pixels: phones upright, a phone across, a tablet.
const SIZES = [[390, 844, 3], [412, 915, 2.625], [360, 640, 2], [844, 390, 3], [820, 1180, 2]];
// How long a finger rests for the context menu, in milliseconds: past Qt's press-and-hold.
const LONG_PRESS = 1200;
// The chart drawn again in part (where a panel over it has closed) and the same chart
// drawn whole differ by a few levels along the curves' smoothed edges (up to 4 of 255 in
// a channel seen); a month or a zoom apart, thousands of pixels differ by far more. Two
// pictures of the chart are the same where no pixel differs by more than this.
const REDRAWN = 8;

// The controls a finger must hit that are too small or not wholly on the screen.
async function fingerFaults(page) {
  const { width, height } = page.velnariSize;
  const targets = ['QToolButton', 'QPushButton', 'QCheckBox', 'QRadioButton', 'QDateEdit', 'QLineEdit'];
  const all = await widgets(page);
  // A date picker's own line edit is measured as the picker.
  const pickers = all.filter(w => w.class === 'DatePicker');
  return all.filter(w => w.enabled && (targets.includes(w.class) || w.class === 'DatePicker'))
    .filter(w => !(w.class === 'QLineEdit' && pickers.some(p => w.x >= p.x && w.y >= p.y &&
      w.x + w.width <= p.x + p.width && w.y + w.height <= p.y + p.height)))
    .map(w => {
      const faults = [];
      if (w.width < FINGER || w.height < FINGER)
        faults.push(`${w.width}x${w.height}`);
      if (w.x < 0 || w.y < 0 || w.x + w.width > width || w.y + w.height > height)
        faults.push(`at ${w.x},${w.y} off the ${width}x${height} screen`);
      return faults.length ? `${w.name || w.class} ${JSON.stringify(w.text)}: ${faults.join(', ')}` : null;
    })
    .filter(Boolean);
}

function today(page) {
  return page.evaluate(() => {
    const d = new Date();
    return [d.getFullYear(), d.getMonth() + 1, d.getDate()];
  });
}

// The birthday set through the date entry a tap on the picker offers: the browser's own
// date input, filled as a phone's date wheel leaves it. Returns the picker afterwards.
async function enterBirthday(page, name, iso) {
  const typed = await page.evaluate(() => window.velnariTextBoxFocus);
  await tap(page, name);
  await until('the date entry to take the focus', async () => (await pageFocus(page)).id === 'velnari-date');
  assert.equal(await page.evaluate(() => window.velnariTextBoxFocus), typed,
    `a tap on ${name} raised the keyboard besides the date entry`);
  await page.fill('#velnari-date', iso);
  const [y, m, d] = iso.split('-').map(Number);
  const shown = `${y}/${m}/${d}`;
  return until(`${name} to read ${shown}`, async () => {
    const picker = (await widgets(page)).find(w => w.class === 'QLineEdit' && w.text === shown);
    return picker || null;
  });
}

// A test run set up by taps: 开始, person 1's birthday through the date entry, 测试.
async function runByTaps(page, birthday = '1990-05-17') {
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  await enterBirthday(page, 'ShengRiDTPicker1', birthday);
  await tap(page, 'BnCeShi');
  await waitForWidget(page, 'PanelLR', false);
}

// ---- the checks ---------------------------------------------------------------------

// At each size: the greeting by a tap, a run set up by taps (the birthday through the date
// entry), the controls' sizes and places (into `measured`), screenshots, and the screen
// turned keeping the run, the caption and the open panel.
async function atSize(browser, size, pages, measured) {
  const [width, height, scale] = size;
  const folder = path.join(shots, `phone-${width}x${height}@${scale}`);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  const page = await openPhone(browser, size);
  pages.push(page);
  await loadToGreeting(page, url);
  await keepShot(page, folder, '01-greeting.png');
  await loadPastGreeting(page, url);

  // The main window fills the screen, and the keyboard's box has not the focus.
  const main = (await qtWindows(page)).find(w => MAIN_TITLE.test(w.title));
  assert.ok(main && main.width === width && main.height === height, `the main window: ${JSON.stringify(main)}`);
  assert.ok(!(await pageFocus(page)).textBox, 'the keyboard\'s box has the focus after the greeting');

  await runByTaps(page);
  const tested = await keepShot(page, folder, '02-tested.png');
  assert.ok(distinctColours(tested) >= 50, 'a blank page after the run');
  const mainFaults = await fingerFaults(page);
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  await keepShot(page, folder, '03-setup.png');
  // Kept before the turn, so that a failing turn leaves the sizes reported.
  measured.faults = [...new Set([...mainFaults, ...(await fingerFaults(page))])];

  // Turned: the window follows the screen; the run and the open set-up panel stay.
  const caption = (await qtWindows(page))[0].title;
  await page.setViewportSize({ width: height, height: width });
  await until('the main window to follow the turn', async () => {
    const [main] = await qtWindows(page);
    return main.width === height && main.height === width;
  });
  await keepShot(page, folder, '04-turned.png');
  assert.equal((await qtWindows(page))[0].title, caption, 'the turn changed the caption');
  const after = (await widgets(page)).find(w => w.name === 'ShengRiDTPicker1');
  assert.ok(after, 'the turn closed the set-up panel');
  const birthday = w => (w.class === 'QLineEdit' && w.text === '1990/5/17');
  assert.ok((await widgets(page)).some(birthday), 'the turn lost the birthday');
}

// The whole tour by taps, at one size.
async function tour(browser, pages, size) {
  const page = await openPhone(browser, size);
  pages.push(page);
  const folder = path.join(shots, `phone-tour-${size[0]}x${size[1]}@${size[2]}`);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  await loadPastGreeting(page, url);
  const [y, m, d] = await today(page);

  // The keyboard's box: not after a tap on the chart or a button; a value box has it,
  // with the numeric keyboard; the chart takes it away again.
  const focusCount = () => page.evaluate(() => window.velnariTextBoxFocus);
  const untyped = await focusCount();
  await tap(page, 'Chart1');
  await page.waitForTimeout(300);
  assert.ok(!(await pageFocus(page)).textBox, 'the keyboard\'s box has the focus after a tap on the chart');
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  assert.ok(!(await pageFocus(page)).textBox, 'the keyboard\'s box has the focus after a tap on a button');
  assert.equal(await focusCount(), untyped, 'a tap on the chart or on 开始 asked for the keyboard');
  await tap(page, 'SpeedBnDingZhi');
  const valueBox = await until('a value box to be enabled', async () =>
    (await widgets(page)).find(w => w.name === 'EdZongHe1' && w.enabled));
  await tap(page, valueBox);
  const typing = await until('the keyboard\'s box to take the focus', async () => {
    const f = await pageFocus(page);
    return f.textBox && f;
  });
  assert.equal(typing.inputmode, 'numeric', 'the value box asks for no numeric keyboard');
  await tap(page, 'RadioBnOne');
  await page.waitForTimeout(300);
  assert.ok(!(await pageFocus(page)).textBox, 'the keyboard\'s box keeps the focus after a tap on a radio button');

  // A future birthday is refused with the message a typed one gets; then a real one.
  const future = `${y + 1}-01-01`;
  const beeps = await page.evaluate(() => window.velnariBeeps);
  await tap(page, 'ShengRiDTPicker1');
  await until('the date entry', async () => (await pageFocus(page)).id === 'velnari-date');
  await page.fill('#velnari-date', future);
  // The message box (titled like the program), with the text a typed date gets.
  const message = await waitForWindow(page, GREETING_TITLE);
  const inBox = (await widgets(page)).filter(w => w.window === message.title);
  assert.ok(inBox.some(w => w.text === '不能指定未来的生日！'), `the message: ${inBox.map(w => w.text).join(' ')}`);
  await keepShot(page, folder, '01-future-birthday.png');
  assert.equal(await page.evaluate(() => window.velnariBeeps), beeps + 1, 'the refusal came without its beep');
  const ok = inBox.find(w => w.class === 'QPushButton');
  await tap(page, ok);
  await waitForWindowGone(page, GREETING_TITLE);
  await until('the picker back on today', async () =>
    (await widgets(page)).some(w => w.class === 'QLineEdit' && w.text === `${y}/${m}/${d}`));
  await enterBirthday(page, 'ShengRiDTPicker1', '1990-05-17');
  await tap(page, 'BnCeShi');
  await waitForWidget(page, 'PanelLR', false);

  // The toolbar by taps: the list and its 关闭, the steps, the spans.
  await tap(page, 'SpeedBnLieBiao');
  await waitForWidget(page, 'PanelMemo');
  await tap(page, 'Button3');
  await waitForWidget(page, 'PanelMemo', false);
  // The main window's caption names the mode and the period.
  const title = async () => (await qtWindows(page))[0].title;
  const before = await title();
  for (const [step, back] of [['DownBnMonth', 'UpBnMonth'], ['DownBnYear', 'UpBnYear']]) {
    const plot = await widget(page, 'Chart1');
    const start = await screenshot(page);
    await tap(page, step);
    await waitForPicture(page, `${step} to change the chart`, image => differingPixels(image, start, plot) > 1000);
    await tap(page, back);
    await waitForPicture(page, `${back} to bring the chart back`,
      image => differingPixels(image, start, plot, REDRAWN) <= 200);
  }
  assert.equal(await title(), before, 'the steps there and back changed the caption');

  // A step taken with the set-up panel open draws the new month alone: the same picture
  // as the same month reached with the panel closed (no day labels of both months).
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  await tap(page, 'UpBnMonth');
  await waitForWidget(page, 'PanelLR', false);
  await page.waitForTimeout(1000);
  const chartArea = await widget(page, 'Chart1');
  const withPanel = await screenshot(page);
  await keepShot(page, folder, '00-step-from-the-panel.png');
  await tap(page, 'DownBnMonth');
  await waitForPicture(page, '下月', image => differingPixels(image, withPanel, chartArea) > 1000);
  await tap(page, 'UpBnMonth');
  await waitForPicture(page, 'the month stepped to without the panel to look the same', image =>
    differingPixels(image, withPanel, chartArea, REDRAWN) <= 200, 5000);
  await tap(page, 'DownBnMonth');
  await waitForPicture(page, '下月 back', image => differingPixels(image, withPanel, chartArea) > 1000);

  // The listings: 定值 and 日期 from the toolbar, each a run with its list.
  for (const mode of ['SpeedBnDingZhi', 'SpeedBnRiQi']) {
    await tap(page, 'SpeedBnNew');
    await waitForWidget(page, 'PanelLR');
    await tap(page, mode);
    await tap(page, 'BnCeShi');
    await waitForWidget(page, 'PanelMemo');
    await tap(page, 'Button3');
    await waitForWidget(page, 'PanelMemo', false);
  }
  await runStandard(page);

  // A curve hidden and shown by a tap on its box.
  const box = await widget(page, 'CheckZhiLi1');
  assert.ok(box.checked, '智力（1）is not ticked after a run');
  await tap(page, box);
  await until('智力（1）to be unticked', async () => !(await widget(page, 'CheckZhiLi1')).checked);
  await tap(page, 'CheckZhiLi1');
  await until('智力（1）to be ticked again', async () => (await widget(page, 'CheckZhiLi1')).checked);

  // The chart's gestures: one finger to the lower right zooms, to the left restores; two
  // fingers move the curves.
  const chart = await widget(page, 'Chart1');
  const plot = { x: chart.x + 60, y: chart.y + 60, width: chart.width - 80, height: chart.height - 120 };
  const full = await screenshot(page);
  const at = (fx, fy) => [plot.x + plot.width * fx, plot.y + plot.height * fy];
  await drag(page, [[at(0.2, 0.2), at(0.6, 0.6)]]);
  await waitForPicture(page, 'the zoom', image => differingPixels(image, full, plot) > 1000);
  await keepShot(page, folder, '02-zoomed.png');
  await drag(page, [[at(0.6, 0.5), at(0.2, 0.5)]]);
  await waitForPicture(page, 'the full view again', image => differingPixels(image, full, plot, REDRAWN) <= 200);
  await drag(page, [[at(0.4, 0.4), at(0.7, 0.4)], [at(0.4, 0.6), at(0.7, 0.6)]]);
  await waitForPicture(page, 'the curves moved by two fingers', image => differingPixels(image, full, plot) > 1000);
  await drag(page, [[at(0.6, 0.5), at(0.2, 0.5)]]);
  await waitForPicture(page, 'the full view after the move', image => differingPixels(image, full, plot, REDRAWN) <= 200);
  // A finger that moves slowly, for longer than a long press, still zooms: it moved.
  await drag(page, [[at(0.2, 0.2), at(0.6, 0.6)]], 0, LONG_PRESS / 6);
  await waitForPicture(page, 'the slow zoom', image => differingPixels(image, full, plot) > 1000);
  assert.ok(!(await widgets(page)).some(w => w.class === 'QMenu'), 'the slow zoom opened the context menu');
  await drag(page, [[at(0.6, 0.5), at(0.2, 0.5)]]);
  await waitForPicture(page, 'the full view after the slow zoom', image => differingPixels(image, full, plot, REDRAWN) <= 200);
  const hint = await widget(page, 'Chart1').then(() => widgets(page))
    .then(all => all.find(w => w.class === 'QLabel' && w.text.includes('操作提示：单指')));
  assert.ok(hint, 'the status bar names no touch gestures');

  // A long press: the context menu, and its save command.
  await drag(page, [[at(0.5, 0.5), at(0.5, 0.5)]], LONG_PRESS);
  const menu = await until('the context menu', async () => (await widgets(page)).find(w => w.class === 'QMenu'));
  await keepShot(page, folder, '03-menu.png');
  const save = menu.items.find(item => item.text.replace(/&/g, '').startsWith('保存图表'));
  assert.ok(save, `no save command in the menu: ${menu.items.map(i => i.text).join(', ')}`);
  await page.waitForTimeout(400);
  await tap(page, save);
  await waitForWindow(page, '保存图表');
  await keepShot(page, folder, '04-save.png');
  const cancel = (await widgets(page)).find(w => w.window === '保存图表' && w.class === 'QPushButton' && w.text.includes('取消'));
  assert.ok(cancel, 'the save box has no 取消');
  await tap(page, cancel);
  await waitForWindowGone(page, '保存图表');

  // About and Help, opened and closed by taps.
  await tap(page, 'SpeedBnAbout');
  const about = await until('About', async () => (await qtWindows(page)).find(w => w.title.startsWith('关于')));
  await keepShot(page, folder, '05-about.png');
  const aboutOk = (await widgets(page)).find(w => w.window === about.title && w.class === 'QPushButton');
  assert.ok(aboutOk, 'About has no button');
  await tap(page, aboutOk);
  await waitForWindowGone(page, about.title);
  await tap(page, 'SpeedBnHelp');
  const help = await until('Help', async () => (await qtWindows(page)).find(w => w.title.includes('帮助')));
  await keepShot(page, folder, '06-help.png');
  const helpClose = (await widgets(page)).find(w => w.window === help.title && w.class === 'QPushButton');
  if (helpClose)
    await tap(page, helpClose);
  else
    await page.touchscreen.tap(help.x + help.width - 12, help.y + 12);
  await waitForWindowGone(page, help.title);

  // Turned across and back: the run, the period and the open panel stay.
  await tap(page, 'SpeedBnLieBiao');
  await waitForWidget(page, 'PanelMemo');
  const state = await title();
  const [w, h] = size;
  await page.setViewportSize({ width: h, height: w });
  await until('the main window to follow the turn', async () =>
    (await qtWindows(page)).some(x => x.title === state && x.width === h && x.height === w));
  await keepShot(page, folder, '07-turned.png');
  assert.equal(await title(), state, 'the turn changed the caption');
  assert.ok((await widgets(page)).some(x => x.name === 'PanelMemo'), 'the turn closed the list');
  await page.setViewportSize({ width: w, height: h });
  await until('the main window to turn back', async () =>
    (await qtWindows(page)).some(x => x.title === state && x.width === w && x.height === h));
  assert.ok((await widgets(page)).some(x => x.name === 'PanelMemo'), 'turning back closed the list');

  // Nothing stored.
  const stored = await page.evaluate(async () => ({
    localStorage: Object.keys(localStorage), sessionStorage: Object.keys(sessionStorage),
    indexedDB: (await indexedDB.databases()).map(db => db.name),
  }));
  for (const [where, what] of Object.entries(stored))
    assert.deepEqual(what, [], `the page left something in ${where}`);

  // 退出 by a tap ends the program.
  await tap(page, 'SpeedBnClose');
  await page.waitForFunction(() => document.body.dataset.state === 'stopped', null, { timeout: STEP_TIMEOUT });
}

async function main() {
  const browser = await launch();
  const pages = [];
  // The tour on the tablet and on a phone upright.
  const checks = [SIZES[4], SIZES[0]].map(size =>
    [`the tour by taps at ${size[0]}x${size[1]}@${size[2]}`, () => tour(browser, pages, size)]);
  for (const size of SIZES) {
    const name = `${size[0]}x${size[1]}@${size[2]}`;
    const measured = {};
    checks.push([`${name}: greeting, run by taps, screenshots, turned`, () => atSize(browser, size, pages, measured)]);
    checks.push([`${name}: every control at least ${FINGER}x${FINGER} and on the screen`, async () => {
      assert.ok(measured.faults, 'not measured: the run before failed');
      assert.deepEqual(measured.faults, [], `${measured.faults.length} controls:\n      ${measured.faults.join('\n      ')}`);
    }]);
  }
  checks.push(['no uncaught error and no console error in all the above', async () => {
    const errors = pages.flatMap(page => page.velnariErrors);
    assert.deepEqual(errors, [], `errors:\n      ${errors.join('\n      ')}`);
  }]);
  return runTouchChecks(browser, checks, pages, { deadline, shotPrefix: 'phone-', only: process.env.VELNARI_PHONE_ONLY });
}

runChecks(main);
