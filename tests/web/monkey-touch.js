// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The random input by touch (node monkey.js DIST --touch): phones and a tablet in
// Chromium's device emulation, used by fingers alone: taps (on the program's controls
// half of the time), long presses, swipes, pinches, the date wheel when the date entry is
// open, the phone's Back, and turns between upright and across. Besides the detectors of
// the mouse run (monkey.js), three of its own: a box, a window or a panel left partly off
// the screen after a turn, a value of a control (a picker's date, a box's text, a tick)
// that changed while no input went to that control, and the day's tip shown behind another
// window (the main window, raised by a later touch), where the finger sees none.
'use strict';
const { Fault, within, Session, PROVOKED, ANSWER_TIMEOUT } = require('./monkey');
const { qtWindows, until, screenshot } = require('./lib');
const { widgets, tap, drag, tipStacking, openPhone, loadPastGreeting } = require('./touchkit');
const { LONG_PRESS, runByTaps } = require('./phone');

// The phones and the tablet upright, [width, height, scale]: a run starts on one of them (by
// its seed), and a turn swaps width and height.
const SIZES = [[390, 844, 3], [360, 640, 2], [820, 1180, 2]];
// Where a finger acts as a command: what it touches may change other controls' values by
// design (测试 ticks the curves again, 取消 and a box's 确定 put a date back, the radio
// buttons and the modes set the boxes).
const COMMANDS = ['QPushButton', 'QToolButton', 'QRadioButton', 'QCheckBox', 'QMenu', 'QComboBox', 'QListView'];
// A frame of the page takes this many times as long as on the fresh page, and at least
// SLOW_LEAST ms: input has become slow (a finger's events wait for the page's frames).
const SLOW_RATIO = 10;
const SLOW_LEAST = 500;

const inside = (w, [x, y]) => x >= w.x && y >= w.y && x < w.x + w.width && y < w.y + w.height;

// Two frames of the page, in milliseconds: what a touch waits for before the page has it.
async function frameTime(page) {
  const started = Date.now();
  await page.evaluate(() => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done))));
  return Date.now() - started;
}

class TouchSession extends Session {
  constructor(browser, url, seed = 0) {
    super(browser, url);
    const [width, height, scale] = SIZES[seed % SIZES.length];
    this.viewport = { width, height, scale };
  }

  async open() {
    const { width, height, scale } = this.viewport;
    const page = await openPhone(this.browser, [width, height, scale]);
    this.scale = scale;
    await this.watch(page.context(), page);
    await loadPastGreeting(page, this.url);
    this.pointer = [width / 2, height / 2];
    this.freshFrame = Math.min(await frameTime(page), await frameTime(page), await frameTime(page));
    this.shown = await widgets(page);
    this.values = await this.valuesNow();
    this.entryFor = null;
    this.entryOpen = false;
    this.turned = false;
  }

  valuesNow() {
    return within(this.page.evaluate(() => JSON.parse(window.velnariValues())), ANSWER_TIMEOUT,
      'page stops answering', 'the values');
  }

  // The status bar's first panel, where the arrangement for the screen has put it.
  async statusBarPlace() {
    const all = await within(widgets(this.page), ANSWER_TIMEOUT, 'page stops answering', 'the widgets');
    const studio = all.find(w => w.class === 'QLabel' && w.text === 'Dovrel软件开发室');
    return studio && { x: studio.x + 2, y: studio.y + 1, width: Math.min(96, studio.width - 4), height: studio.height - 2 };
  }

  // Playwright's own picture, of the viewport it keeps.
  shot() {
    return this.scale === this.viewport.scale ? screenshot(this.page) : super.shot();
  }

  // A turn through Playwright's own viewport, which a page loaded again keeps (Back out
  // of the page and in again); a change of scale alone, which only the DevTools protocol
  // makes, through that.
  async applyViewport() {
    const { width, height, scale } = this.viewport;
    this.page.velnariSize = { width, height, scale };
    if (scale === this.scale)
      await this.page.setViewportSize({ width, height });
    else
      await this.cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: true });
  }

  async perform(action) {
    const { page } = this;
    const before = this.shown;
    const points = [action.at, action.from, action.to].filter(Boolean);
    switch (action.kind) {
      case 'tap':
        await page.touchscreen.tap(...action.at);
        break;
      case 'longPress':
        await drag(page, [[action.at, action.at]], action.ms);
        break;
      case 'swipe':
        await drag(page, [[action.from, action.to]], 0, action.stepMs);
        break;
      case 'pinch':
        await drag(page, action.fingers);
        points.push(...action.fingers.flat());
        break;
      case 'wheel':
        // The phone's date wheel, set and closed: only while the date entry is open.
        if (await page.evaluate(() => document.activeElement && document.activeElement.id === 'velnari-date'))
          await page.fill('#velnari-date', action.date);
        break;
      case 'back':
        await page.evaluate(() => history.back());
        // Back with nothing open leaves the page, in a moment.
        await page.waitForURL(address => address.href !== this.url, { timeout: 600 }).catch(() => {});
        if (page.url() !== this.url) {
          // Back with nothing open left the page: a person opens it again.
          await loadPastGreeting(page, this.url);
        }
        break;
      case 'turn':
        this.viewport = { ...this.viewport, width: this.viewport.height, height: this.viewport.width };
        await this.applyViewport();
        await this.expectRepainted();
        this.turned = true;
        break;
      default:
        await super.perform(action);
    }
    if (points.length)
      this.pointer = points[points.length - 1];
    await this.expectValuesOnlyWhereTouched(action, before, points);
  }

  // A value that changed must have had the finger on its control, or on a command, or
  // be the picker the date entry was opened for when the wheel was set.
  async expectValuesOnlyWhereTouched(action, before, points) {
    await frameTime(this.page);
    const after = await within(widgets(this.page), ANSWER_TIMEOUT, 'page stops answering', 'the widgets');
    const values = await this.valuesNow();
    const touched = [...before, ...after].filter(w => points.some(p => inside(w, p)));
    const command = touched.some(w => COMMANDS.includes(w.class)) || action.kind === 'back';
    for (const [name, value] of Object.entries(values)) {
      // Qt's own parts (a picker's line edit, named alike in every picker) count as their
      // control, whose value is its own entry.
      if (name.startsWith('qt_') || !(name in this.values) || this.values[name] === value)
        continue;
      const own = touched.some(w => w.name === name) || (action.kind === 'wheel' && name === this.entryFor);
      if (!own && !command)
        throw new Fault('value changed without input', `${name} from ${JSON.stringify(this.values[name])} to ` +
          `${JSON.stringify(value)} on ${JSON.stringify(action)}`);
    }
    // Which picker the date entry now belongs to: the one the finger went down on (a tap,
    // a hold or a swipe from it open the entry), or none where it opened elsewhere.
    const entryOpen = await this.page.evaluate(() => document.activeElement && document.activeElement.id === 'velnari-date');
    const pressed = points.length && [...before, ...after].find(w => w.class === 'DatePicker' && inside(w, points[0]));
    if (!entryOpen)
      this.entryFor = null;
    else if (pressed)
      this.entryFor = pressed.name;
    else if (!this.entryOpen)
      this.entryFor = null;
    this.entryOpen = entryOpen;
    this.values = values;
    this.shown = after;
  }

  // Every window but the main one, and the panels, wholly on the screen once a turn has
  // been followed (given a moment to be placed again).
  async expectOnScreen() {
    const { width, height } = this.viewport;
    let off = [];
    try {
      await until('the windows on the screen after the turn', async () => {
        const all = await within(qtWindows(this.page), ANSWER_TIMEOUT, 'page stops answering', 'a question');
        const windows = all.filter(w => w.width !== width || w.height !== height);
        const panels = (await within(widgets(this.page), ANSWER_TIMEOUT, 'page stops answering', 'the widgets'))
          .filter(w => ['PanelLR', 'PanelMemo'].includes(w.name)).map(w => ({ ...w, title: w.name }));
        off = [...windows, ...panels].filter(w => w.x < -1 || w.y < -1 || w.x + w.width > width + 1 || w.y + w.height > height + 1)
          .map(w => `${w.title} at ${Math.round(w.x)},${Math.round(w.y)} ${Math.round(w.width)}x${Math.round(w.height)}`);
        return off.length === 0;
      }, 3000, 250);
    } catch (e) {
      if (e instanceof Fault)
        throw e;
      throw new Fault('off the screen after a turn', `${off.join('; ')} on a ${width}x${height} screen`);
    }
  }

  // Input is timed after every action: a finger's events wait for the page's frames.
  async check(options = {}) {
    const state = await super.check({ ...options, input: true });
    if (state === 'running')
      await this.expectTipInFront();
    if (state === 'running' && this.turned) {
      this.turned = false;
      await this.expectOnScreen();
    }
    return state;
  }

  // A tip shown lies in front of every window.
  async expectTipInFront() {
    const tip = await within(tipStacking(this.page), ANSWER_TIMEOUT, 'page stops answering', 'the tip');
    if (tip && tip.over.length)
      throw new Fault('tip behind a window', `the tip ${JSON.stringify(tip.text.split('\n')[0])} at ${tip.x},${tip.y} ` +
        `behind ${tip.over.join(', ')}`);
  }

  // Two of the page's frames within SLOW_RATIO times the fresh page's, tried three times.
  async expectQuickInput() {
    const limit = Math.max(SLOW_RATIO * this.freshFrame, SLOW_LEAST);
    for (let tries = 1; ; ++tries) {
      const took = await within(frameTime(this.page), ANSWER_TIMEOUT, 'page stops answering', 'two frames');
      if (took <= limit)
        return;
      if (tries === 3)
        throw new Fault('input slows', `two frames took ${took} ms, ${this.freshFrame} ms on the fresh page`);
    }
  }
}

// A finger's place: a shown control of the topmost window half of the time, else anywhere
// (a window's edges, the chart, the bars).
function place(rnd, viewport, windows, shown) {
  const top = windows.length > 1 ? windows[windows.length - 1] : null;
  const targets = shown.filter(w => w.enabled && w.width > 0 && (!top || w.window === top.title) &&
    [...COMMANDS, 'DatePicker', 'QLineEdit', 'QPlainTextEdit', 'ChartView', 'QTextBrowser'].includes(w.class));
  const clip = ([x, y]) => [Math.min(viewport.width - 1, Math.max(0, Math.round(x))),
    Math.min(viewport.height - 1, Math.max(0, Math.round(y)))];
  if (targets.length && rnd() < 0.5) {
    const w = targets[Math.floor(rnd() * targets.length)];
    return clip([w.x + w.width * (0.2 + 0.6 * rnd()), w.y + w.height * (0.2 + 0.6 * rnd())]);
  }
  if (top && rnd() < 0.5)
    return clip([top.x + rnd() * top.width, top.y + rnd() * top.height]);
  return clip([rnd() * viewport.width, rnd() * viewport.height]);
}

function nextAction(rnd, viewport, windows, session) {
  const r = rnd();
  const at = () => place(rnd, viewport, windows, session.shown || []);
  const near = ([x, y], reach) => [Math.min(viewport.width - 1, Math.max(0, Math.round(x + (rnd() - 0.5) * reach))),
    Math.min(viewport.height - 1, Math.max(0, Math.round(y + (rnd() - 0.5) * reach)))];
  if (r < 0.50) return { kind: 'tap', at: at() };
  if (r < 0.56) return { kind: 'longPress', at: at(), ms: Math.round(LONG_PRESS * (0.3 + rnd())) };
  if (r < 0.74) {
    const from = at();
    return { kind: 'swipe', from, to: near(from, 500), stepMs: Math.round(10 + rnd() * 40) };
  }
  if (r < 0.80) {
    const middle = at();
    const open = rnd() < 0.5;
    const [a, b] = [near(middle, 60), near(middle, 60)];
    const out = p => [Math.min(viewport.width - 1, Math.max(0, Math.round(middle[0] + (p[0] - middle[0]) * 3))),
      Math.min(viewport.height - 1, Math.max(0, Math.round(middle[1] + (p[1] - middle[1]) * 3)))];
    return { kind: 'pinch', fingers: open ? [[a, out(a)], [b, out(b)]] : [[out(a), a], [out(b), b]] };
  }
  if (r < 0.90) {
    const year = 1900 + Math.floor(rnd() * 135);
    const month = 1 + Math.floor(rnd() * 12), day = 1 + Math.floor(rnd() * 28);
    return { kind: 'wheel', date: `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}` };
  }
  if (r < 0.95) return { kind: 'turn' };
  return { kind: 'back' };
}

// The touch run's own detectors, each shown to fire on a fault made on purpose.
const TOUCH_PROVOKED = [
  // About moved below the screen's edge once the screen has turned.
  ['off the screen after a turn', async (page, session) => {
    await tap(page, 'SpeedBnAbout');
    const about = await until('About', async () => (await qtWindows(page)).find(w => w.title.startsWith('关于')));
    await session.perform({ kind: 'turn' });
    await page.evaluate(title => {
      const root = document.querySelector('#qt-shadow-container').shadowRoot;
      const window = [...root.querySelectorAll('.qt-window')].find(w => (w.querySelector('.window-name') || {}).textContent === title);
      window.style.top = `${innerHeight - 40}px`;
    }, about.title);
    await session.check();
  }],
  // The day's tip of a tap put under the main window, as the page stacked it once.
  ['tip behind a window', async (page, session) => {
    await runByTaps(page);
    const chart = (await widgets(page)).find(w => w.name === 'Chart1');
    const [x, y, width, height] = chart.plot;
    await page.touchscreen.tap(chart.x + x + width / 2, chart.y + y + height / 2);
    const tip = await until('the day\'s tip', () => tipStacking(page));
    await page.evaluate(({ x: left, y: top }) => {
      const root = document.querySelector('#qt-shadow-container').shadowRoot;
      const own = [...root.querySelectorAll('.qt-window')].find(w => {
        const r = w.getBoundingClientRect();
        return Math.abs(r.x - left) <= 1 && Math.abs(r.y - top) <= 1;
      });
      own.style.zIndex = '1';
    }, tip);
    await session.check();
  }],
  // A tick changed behind the run's back, by a mouse click it does not know of.
  ['value changed without input', async (page, session) => {
    await runByTaps(page);
    session.values = await session.valuesNow();
    session.shown = await widgets(page);
    const box = session.shown.find(w => w.name === 'CheckZhiLi1');
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    // Then two fingers resting on the chart's middle: no input to the box.
    const chart = session.shown.find(w => w.name === 'Chart1');
    const [x, y] = [Math.round(chart.x + chart.width / 2), Math.round(chart.y + chart.height / 2)];
    await session.perform({ kind: 'pinch', fingers: [[[x, y], [x, y]], [[x + 20, y], [x + 20, y]]] });
  }],
];

const touchMode = {
  name: ' by touch', Session: TouchSession, nextAction, firstSeed: 71000,
  // The mouse run's faults from the page side, and the touch run's own.
  provoked: [...PROVOKED, ...TOUCH_PROVOKED],
};

module.exports = { touchMode };
