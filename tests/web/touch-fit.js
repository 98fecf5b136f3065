// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Every window and box of the program on phones and a tablet, by touch alone (Chromium's
// device emulation, as phone.js): wholly on the screen at each size and through a turn,
// the set-up panel in every mode with one and two persons inside the chart, every control
// a finger must hit at least FINGER square (menus' rows, the boxes' buttons and lists,
// About's links, a close control of Help and About), no date picker's step arrows, boxes
// and panels as wide as the screen gives (no line of a message broken, no row of Help a
// lone character), the status hint whole. Run by check.sh:
//   node touch-fit.js URL
// Screenshots go to build-web/shots/fit-WxH@S/. Prints one line a check and, last, "N
// passed, N failed"; exits non-zero on any failure.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {
  assert, shots, launch, until, qtWindows, waitForWindow, waitForWindowGone, loadToGreeting,
  GREETING_TITLE, screenshot, runChecks,
} = require('./lib');
const {
  inside, uprightBar,
  FINGER, widgets, widget, tap, waitForWidget, pageFocus, drag, openPhone, runTouchChecks, scriptArguments,
  runStandard,
} = require('./touchkit');

const { url, deadline } = scriptArguments('touch-fit.js', 270);

// [width, height, device pixel ratio]: phones upright and across (360x640 turned), a tablet.
const SIZES = [[390, 844, 3], [360, 640, 2], [640, 360, 2], [844, 390, 3], [820, 1180, 2]];
const LONG_PRESS = 1200;
// The set-up panel's modes (the toolbar's buttons) and persons (its radio buttons).
const MODES = ['SpeedBnBiaoZhun', 'SpeedBnDingZhi', 'SpeedBnRiQi'];
const PERSONS = ['RadioBnOne', 'RadioBnTwo'];
const PANEL_CONTROLS = ['RadioBnOne', 'RadioBnTwo', 'ZhiDingDTPicker', 'GroupBox1', 'GroupBox2', 'ShengRiDTPicker1',
  'ShengRiDTPicker2', 'EdZongHe1', 'EdZhiLi1', 'EdTiLi1', 'EdQingXu1', 'EdZongHe2', 'EdZhiLi2', 'EdTiLi2', 'EdQingXu2',
  'BnCeShi', 'BnQuXiao'];
// What each check gathers, by size: a list of faults, or the error that stopped the tour.
const TOPICS = {
  wide: 'message boxes as wide as the screen gives: no line of their text broken',
  turn: 'every box and window wholly on the screen, before and after a turn',
  setup: 'the set-up panel inside the chart in every mode, with one and two persons, upright and turned',
  fingers: 'menus\' rows, the boxes\' buttons and lists, About\'s links and a close control of Help and About a finger\'s size',
  arrows: 'a tap at a date picker\'s right end steps no date',
  panels: 'the list as wide as its lines (none wraps), Help as tall as a phone held upright',
  help: 'Help\'s lines broken between words or phrases: no row a lone character, none opening with punctuation',
  status: 'the status bar\'s hint whole: its lower edge above the screen\'s, its text not cut',
};

const rect = r => `${Math.round(r.x)},${Math.round(r.y)} ${Math.round(r.width)}x${Math.round(r.height)}`;

// The lines of text drawn in `r` (page pixels): bands of rows with dark pixels (light
// ones with `light`), apart by at least one row without any. A rule of ===== is drawn as
// two thin bands (under 3 px each), a line of other text as one.
async function textLines(page, r, light = false) {
  const image = await screenshot(page);
  const s = image.scale;
  const [x0, y0] = [Math.max(0, Math.round(r.x * s)), Math.max(0, Math.round(r.y * s))];
  const [x1, y1] = [Math.min(image.width, Math.round((r.x + r.width) * s)), Math.min(image.height, Math.round((r.y + r.height) * s))];
  const bands = [];
  let start = -1;
  for (let y = y0; y <= y1; ++y) {
    let marked = false;
    for (let x = x0; y < y1 && x < x1 && !marked; ++x) {
      const i = (y * image.width + x) * 4;
      const sum = image.data[i] + image.data[i + 1] + image.data[i + 2];
      marked = light ? sum > 600 : sum < 240;
    }
    if (marked && start < 0)
      start = y;
    if (!marked && start >= 0) {
      bands.push((y - start) / s);
      start = -1;
    }
  }
  const thin = bands.filter(h => h < 3).length;
  return { text: bands.length - thin, rules: thin / 2 };
}

// How `text` would be drawn unbroken: its lines of text and its rules.
function unbroken(text) {
  const lines = text.split('\n').filter(line => line.trim());
  const rules = lines.filter(line => /^=+$/.test(line.trim())).length;
  return { text: lines.length - rules, rules };
}

const same = (a, b) => a.text === b.text && a.rules === b.rules;
const lineCount = n => `${n.text} lines${n.rules ? ` and ${n.rules} rules` : ''}`;

// The rows of a text view's lines that its width breaks (the probe's `rows`, a line's
// rows) that hold a lone character, with or without punctuation after it, or open with
// punctuation that closes a phrase (。，、！ and the like). The word joiner, which keeps
// characters together, is not drawn.
function loneRows(view) {
  const faults = [];
  for (const line of view.rows.filter(rows => rows.length > 1))
    line.forEach((row, i) => {
      const seen = row.replace(/[\s\u2060\u200b]/gu, '');
      const said = `${JSON.stringify(row.trim())} (row ${i + 1} of ${line.map(r => r.trim()).join('|')})`;
      if ([...seen.replace(/\p{P}+$/u, '')].length === 1)
        faults.push(`a lone character: ${said}`);
      else if (i > 0 && /^[\p{Pe}\p{Pf}\p{Po}]/u.test(seen))
        faults.push(`punctuation opens ${said}`);
    });
  return faults;
}

// A message box's text: drawn on as many lines as it has, none broken.
async function messageFaults(page, title, text) {
  const label = (await widgets(page)).find(w => w.window === title && w.class === 'QLabel' && w.text === text);
  assert.ok(label, `no label ${JSON.stringify(text)} in ${title}`);
  const expected = unbroken(text);
  const drawn = await textLines(page, label);
  return same(drawn, expected) ? [] : [`${JSON.stringify(text.slice(0, 12))}… drawn as ${lineCount(drawn)}, not ${lineCount(expected)} (label ${rect(label)})`];
}

// The shown windows and their push buttons not wholly on the screen.
async function offScreen(page, when) {
  const { width, height } = page.velnariSize;
  const screen = { x: 0, y: 0, width, height };
  const faults = (await qtWindows(page)).filter(w => !inside(w, screen, 0.5))
    .map(w => `${when}: window ${w.title} at ${rect(w)}`);
  for (const w of await widgets(page))
    if (w.class === 'QPushButton' && !inside(w, screen))
      faults.push(`${when}: ${w.text} at ${rect(w)}`);
  // A dialog's buttons are listed under its parent window too.
  return [...new Set(faults)];
}

function small(w, what) {
  return w.width < FINGER || w.height < FINGER ? [`${what} ${Math.round(w.width)}x${Math.round(w.height)}`] : [];
}

// The screen turned (width and height swapped) and the main window following it.
async function turn(page) {
  const { width, height, scale } = page.velnariSize;
  page.velnariSize = { width: height, height: width, scale };
  await page.setViewportSize({ width: height, height: width });
  await until('the main window to follow the turn', async () => {
    const [main] = await qtWindows(page);
    return main.width === height && main.height === width;
  });
  await page.waitForTimeout(400);
}

// The window open (titled `title`) wholly on the screen, turned and back.
async function throughTurn(page, found, title, folder, shot) {
  // Where the browser draws a window's frame, Qt knows its size once the window is shown,
  // and the window is fitted again a moment later.
  await page.waitForTimeout(300);
  found.turn.push(...await offScreen(page, title));
  await screenshot(page, path.join(folder, `${shot}.png`));
  await turn(page);
  found.turn.push(...await offScreen(page, `${title} turned`));
  await screenshot(page, path.join(folder, `${shot}-turned.png`));
  await turn(page);
  found.turn.push(...await offScreen(page, `${title} turned back`));
}

async function setupFaults(page, when) {
  const all = await widgets(page);
  const chart = all.find(w => w.name === 'Chart1');
  const panel = all.find(w => w.name === 'PanelLR');
  if (!panel)
    return [`${when}: no set-up panel`];
  const faults = inside(panel, chart) ? [] : [`${when}: the panel at ${rect(panel)} outside the chart ${rect(chart)}`];
  for (const w of all.filter(w => PANEL_CONTROLS.includes(w.name)))
    if (!inside(w, panel))
      faults.push(`${when}: ${w.name} at ${rect(w)} outside the panel ${rect(panel)}`);
  return faults;
}

async function closeBy(page, title, text) {
  const button = (await widgets(page)).find(w => w.window === title && w.class === 'QPushButton' &&
    (!text || w.text.includes(text)));
  assert.ok(button, `${title} has no button ${text || ''}`);
  await tap(page, button);
  await waitForWindowGone(page, title);
}

// Everything at one size, each finding under its topic; a step that fails stops the rest.
async function atSize(browser, size, pages, found) {
  const [width, height, scale] = size;
  const folder = path.join(shots, `fit-${width}x${height}@${scale}`);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  const page = await openPhone(browser, size);
  pages.push(page);
  const phone = Math.min(width, height) < 600;

  // The greeting, and its button.
  await loadToGreeting(page, url);
  await screenshot(page, path.join(folder, '01-greeting.png'));
  found.wide.push(...await messageFaults(page, GREETING_TITLE, (await widgets(page))
    .find(w => w.window === GREETING_TITLE && w.class === 'QLabel' && w.text.length > 20).text));
  const greetingOk = (await widgets(page)).find(w => w.window === GREETING_TITLE && w.class === 'QPushButton');
  found.fingers.push(...small(greetingOk, 'the greeting\'s button'));
  await throughTurn(page, found, GREETING_TITLE, folder, '01-greeting');
  await tap(page, greetingOk);
  await waitForWindowGone(page, GREETING_TITLE);

  // The status hint after a tap on the chart (its longest, the gestures').
  await tap(page, 'Chart1');
  await page.waitForTimeout(300);
  // The hint pane wholly on the screen with its lower edge above the screen's (on it, the
  // sunken pane's light lower edge does not show: the pane looks cut), and its text inside
  // its frame: no dark pixel on the first or the last row within the frame, where a text
  // taller than the pane is cut.
  const statusFaults = async when => {
    const hint = await widget(page, 'StatusPanel1');
    const what = `${when}: the hint ${JSON.stringify(hint.text.trim().slice(0, 8))}… at ${rect(hint)}`;
    if (!inside(hint, { x: 0, y: 0, ...page.velnariSize }))
      return [`${what}, off the screen`];
    if (hint.y + hint.height > page.velnariSize.height - 1)
      return [`${what}, its lower edge on the screen's`];
    const image = await screenshot(page);
    const s = image.scale;
    const rows = [Math.round((hint.y + 1) * s), Math.round((hint.y + hint.height - 1) * s) - 1];
    const cut = rows.filter(y => {
      for (let x = Math.round((hint.x + 4) * s); x < Math.round((hint.x + hint.width - 4) * s); ++x) {
        const i = (y * image.width + x) * 4;
        if (image.data[i] + image.data[i + 1] + image.data[i + 2] < 240)
          return true;
      }
      return false;
    });
    return cut.length ? [`${what}, its text cut at the ${cut.map(y => y === rows[0] ? 'top' : 'bottom').join(' and ')}`] : [];
  };
  found.status.push(...await statusFaults('upright'));
  await turn(page);
  found.status.push(...await statusFaults('turned'));
  await turn(page);

  // The set-up panel in each mode with one and two persons, upright and turned.
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  for (const when of ['upright', 'turned']) {
    if (when === 'turned')
      await turn(page);
    for (const mode of MODES)
      for (const persons of PERSONS) {
        await tap(page, mode);
        await tap(page, persons);
        await page.waitForTimeout(150);
        found.setup.push(...await setupFaults(page, `${when} ${mode} ${persons}`));
      }
    await screenshot(page, path.join(folder, `02-setup-${when}.png`));
  }
  await turn(page);
  await tap(page, 'SpeedBnBiaoZhun');
  await tap(page, 'RadioBnOne');

  // A future birthday's message, turned.
  await tap(page, 'ShengRiDTPicker1');
  await until('the date entry', async () => (await pageFocus(page)).id === 'velnari-date');
  await page.fill('#velnari-date', `${new Date().getFullYear() + 1}-01-01`);
  await waitForWindow(page, GREETING_TITLE);
  await page.waitForTimeout(300);
  found.wide.push(...await messageFaults(page, GREETING_TITLE, '不能指定未来的生日！'));
  await throughTurn(page, found, '不能指定未来的生日！', folder, '03-future-birthday');
  await closeBy(page, GREETING_TITLE);

  // A run for a date, and its list (a rule of ===== below its heading).
  await tap(page, 'SpeedBnRiQi');
  await tap(page, 'ShengRiDTPicker1');
  await until('the date entry', async () => (await pageFocus(page)).id === 'velnari-date');
  await page.fill('#velnari-date', '1990-05-17');
  await until('the birthday', async () => (await widgets(page)).some(w => w.class === 'QLineEdit' && w.text === '1990/5/17'));
  await tap(page, 'BnCeShi');
  await waitForWidget(page, 'PanelMemo');
  await page.waitForTimeout(300);
  await screenshot(page, path.join(folder, '04-list.png'));
  {
    // Its text (white on the list's blue) drawn on as many lines as it has: none wraps.
    const memo = await widget(page, 'Memo');
    const expected = unbroken(memo.text);
    const viewport = (await widgets(page)).find(w => w.name === 'qt_scrollarea_viewport' && inside(w, memo));
    const drawn = await textLines(page, viewport || memo, true);
    // Where the list is taller than its box (a phone held across) it scrolls, and only the
    // lines in view are drawn: then the view's own count of broken lines says it.
    const bar = uprightBar(await widgets(page), memo);
    const scrolls = !!bar && bar.maximum > 0;
    if (!memo.text)
      found.panels.push('the list\'s text is not reported');
    else if (memo.wrapped)
      found.panels.push(`the list's ${lineCount(expected)}: ${memo.wrapped} broken in ${rect(memo)}`);
    else if (!scrolls && !same(drawn, expected))
      found.panels.push(`the list's ${lineCount(expected)} drawn as ${lineCount(drawn)} in ${rect(memo)}`);
  }
  await tap(page, 'Button3');
  await waitForWidget(page, 'PanelMemo', false);
  await runStandard(page);

  // The chart's menu by a long press, and its save box.
  const chart = await widget(page, 'Chart1');
  const centre = [chart.x + chart.width / 2, chart.y + chart.height / 2];
  await drag(page, [[centre, centre]], LONG_PRESS);
  const menu = await until('the context menu', async () => (await widgets(page)).find(w => w.class === 'QMenu'));
  await screenshot(page, path.join(folder, '05-menu.png'));
  for (const item of menu.items.filter(item => item.text))
    found.fingers.push(...small(item, `the menu's ${item.text}`));
  const save = menu.items.find(item => item.text.replace(/&/g, '').startsWith('保存图表'));
  await page.waitForTimeout(400);
  await tap(page, save);
  await waitForWindow(page, '保存图表');
  await page.waitForTimeout(300);
  for (const w of (await widgets(page)).filter(w => w.window === '保存图表' && ['QPushButton', 'QComboBox'].includes(w.class)))
    found.fingers.push(...small(w, `the save box's ${w.class} ${w.text}`));
  // Its types: a list of rows in the box, or a list that a tap on the box's combo box opens.
  const inSave = (await widgets(page)).filter(w => w.window === '保存图表');
  let types = inSave.find(w => w.class === 'QListView');
  const combo = inSave.find(w => w.class === 'QComboBox');
  if (!types && combo) {
    await tap(page, combo);
    types = await until('the type list', async () => (await widgets(page)).find(w => w.class === 'QComboBoxListView'));
  }
  assert.ok(types, 'the save box offers no types');
  await screenshot(page, path.join(folder, '06-save-types.png'));
  // The rows as the page reports them, or (where it does not) the list's height shared by
  // the three types.
  const typeRows = types.items.length ? types.items : [{ text: '', width: types.width, height: types.height / 3 }];
  for (const row of typeRows)
    found.fingers.push(...small(row, `the type list's row ${row.text}`));
  if (types.class === 'QComboBoxListView') {
    // Closed by a tap beside it, on the box's label.
    await tap(page, inSave.find(w => w.class === 'QLabel'));
    await until('the type list to close', async () => !(await widgets(page)).some(w => w.class === 'QComboBoxListView'));
  }
  await throughTurn(page, found, '保存图表', folder, '06-save');
  await closeBy(page, '保存图表', '取消');

  // About: its links and its button.
  await tap(page, 'SpeedBnAbout');
  const about = await until('About', async () => (await qtWindows(page)).find(w => w.title.startsWith('关于')));
  const inAbout = (await widgets(page)).filter(w => w.window === about.title);
  for (const name of ['Label5', 'Label6'])
    found.fingers.push(...small(inAbout.find(w => w.name === name), `About's link ${name}`));
  const aboutClose = inAbout.filter(w => w.class === 'QPushButton').sort((a, b) => b.height - a.height)[0];
  found.fingers.push(...(aboutClose ? small(aboutClose, 'About\'s 关闭') : ['About: no button']));
  await throughTurn(page, found, about.title, folder, '07-about');
  await closeBy(page, about.title);

  // Help: a close control of its own, and on a phone upright the screen's height.
  await tap(page, 'SpeedBnHelp');
  const help = await until('Help', async () => (await qtWindows(page)).find(w => w.title === '帮助'));
  const helpClose = (await widgets(page)).find(w => w.window === '帮助' && w.class === 'QPushButton');
  found.fingers.push(...(helpClose ? small(helpClose, 'Help\'s close button') : ['Help: no close button but the title bar\'s']));
  if (phone && height > width && help.height < height * 0.8)
    found.panels.push(`Help ${rect(help)} on the ${width}x${height} screen`);
  const helpText = (await widgets(page)).find(w => w.window === '帮助' && w.class === 'QPlainTextEdit');
  found.help.push(...(helpText && helpText.rows ? loneRows(helpText) : ['Help\'s rows are not reported']));
  await throughTurn(page, found, '帮助', folder, '08-help');
  if (helpClose) {
    await closeBy(page, '帮助');
  } else {
    const frame = (await qtWindows(page)).find(w => w.title === '帮助');
    await page.touchscreen.tap(frame.x + frame.width - 12, frame.y + 12);
    await waitForWindowGone(page, '帮助');
  }

  // A tap where a picker's step arrows would be (its right end, up and down), on person
  // 2's picker, which the date entry has not been over yet: no step, no message.
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  await tap(page, 'RadioBnTwo');
  const picker = await widget(page, 'ShengRiDTPicker2');
  const dateIn = async () => {
    const edit = (await widgets(page)).find(w => w.class === 'QLineEdit' && inside(w, picker));
    return edit && edit.text;
  };
  const before = await dateIn();
  for (const [arrow, at] of [['up', 0.25], ['down', 0.75]]) {
    await page.touchscreen.tap(picker.x + picker.width - 6, picker.y + picker.height * at);
    await page.waitForTimeout(600);
    const after = await dateIn();
    if (after !== before)
      found.arrows.push(`a tap on the ${arrow} arrow: the birthday ${before} became ${after}`);
    if ((await qtWindows(page)).some(w => w.title === GREETING_TITLE))
      found.arrows.push(`a tap on the ${arrow} arrow: a message box came up`);
  }
}

async function main() {
  const browser = await launch();
  const pages = [];
  const found = Object.fromEntries(SIZES.map(size => [size.join('x'), { stopped: null,
    ...Object.fromEntries(Object.keys(TOPICS).map(topic => [topic, []])) }]));
  const checks = SIZES.map(size => [`${size[0]}x${size[1]}@${size[2]}: every box and panel, by taps`, async () => {
    const mine = found[size.join('x')];
    try {
      await atSize(browser, size, pages, mine);
    } catch (e) {
      mine.stopped = e.message.split('\n')[0];
      throw e;
    }
  }]);
  for (const [topic, title] of Object.entries(TOPICS)) {
    checks.push([title, async () => {
      const faults = SIZES.flatMap(size => {
        const mine = found[size.join('x')];
        const name = `${size[0]}x${size[1]}`;
        return [...mine[topic].map(f => `${name}: ${f}`), ...(mine.stopped ? [`${name}: not all seen (${mine.stopped})`] : [])];
      });
      assert.deepEqual(faults, [], `${faults.length}:\n      ${faults.join('\n      ')}`);
    }]);
  }
  checks.push(['no uncaught error and no console error in all the above', async () => {
    const errors = pages.flatMap(page => page.velnariErrors);
    assert.deepEqual(errors, [], `errors:\n      ${errors.join('\n      ')}`);
  }]);
  return runTouchChecks(browser, checks, pages, { deadline, shotPrefix: 'fit-', only: process.env.VELNARI_FIT_ONLY });
}

runChecks(main);
