// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// What the checks by touch (phone.js, touch-fit.js) share: a phone's page in Chromium's
// device emulation, the program's widgets as the page's widget probe reports them, taps
// and finger drags.
'use strict';
const path = require('node:path');
const {
  assert, until, waitForWindow, waitForWindowGone, loadToGreeting, GREETING_TITLE, newWatchedPage, keepFailureShot,
  runCheckList, screenshot,
} = require('./lib');

// The least a finger is given to hit, in CSS pixels.
const FINGER = 40;

// ---- the program's widgets ----------------------------------------------------------

// The shown widgets: [{ name, class, text, x, y, width, height, enabled, focus, window,
// checked, items }] in page pixels.
async function widgets(page) {
  return JSON.parse(await page.evaluate(() => window.velnariWidgets()));
}

async function widget(page, name) {
  const found = (await widgets(page)).find(w => w.name === name);
  assert.ok(found, `no widget ${name} shown`);
  return found;
}

// Whether the box `r` lies inside `outer`, give or take `slack` pixels.
const inside = (r, outer, slack = 0) => r.x >= outer.x - slack && r.y >= outer.y - slack &&
  r.x + r.width <= outer.x + outer.width + slack && r.y + r.height <= outer.y + outer.height + slack;

// The upright scroll bar of the text view `view`, among the widgets `all`: the bar inside
// the view's box, in the view's window.
function uprightBar(all, view) {
  return all.find(w => w.class === 'QScrollBar' && w.height > w.width && w.window === view.window &&
    inside(w, view, 1));
}

function middle(w) {
  return [w.x + w.width / 2, w.y + w.height / 2];
}

// A tap on the widget called `name` (or on a widget found already).
async function tap(page, target) {
  const w = typeof target === 'string' ? await widget(page, target) : target;
  const [x, y] = middle(w);
  await page.touchscreen.tap(x, y);
  return w;
}

// The first shown widget whose text is `text`, in the window whose title matches.
async function waitForWidget(page, name, shown = true) {
  return until(`${name} to be ${shown ? 'shown' : 'gone'}`, async () => {
    const found = (await widgets(page)).some(w => w.name === name);
    return found === shown;
  });
}

// The tip shown, if any, and where it lies among Qt's windows, read at one moment: { text,
// x, y, width, height, placed: a window of the page lies in its place (the tip's own), over:
// the titles of the shown windows over that one (Qt's compositor stacks them by their
// z-index) }, or null.
function tipStacking(page) {
  return page.evaluate(() => {
    const host = document.querySelector('#qt-shadow-container');
    const windows = [...host.shadowRoot.querySelectorAll('.qt-window')]
      .filter(w => getComputedStyle(w).display !== 'none' && w.getBoundingClientRect().width > 0);
    // A tip is a window of its own: with one window shown there is none, and the widgets
    // need not be asked.
    const tip = windows.length > 1 && JSON.parse(window.velnariWidgets()).find(w => w.class === 'QTipLabel');
    if (!tip)
      return null;
    const near = (a, b) => Math.abs(a - b) <= 1;
    const own = windows.find(w => {
      const r = w.getBoundingClientRect();
      return near(r.x, tip.x) && near(r.y, tip.y) && near(r.width, tip.width) && near(r.height, tip.height);
    });
    const z = w => Number(getComputedStyle(w).zIndex);
    const over = own ? windows.filter(w => w !== own && z(w) >= z(own))
      .map(w => (w.querySelector('.window-name') || {}).textContent || 'a window without a title') : [];
    return { text: tip.text, x: tip.x, y: tip.y, width: tip.width, height: tip.height, placed: !!own, over };
  });
}

// What has the page's focus: the element (through Qt's shadow root) and its inputmode.
function pageFocus(page) {
  return page.evaluate(() => {
    let element = document.activeElement;
    while (element && element.shadowRoot && element.shadowRoot.activeElement)
      element = element.shadowRoot.activeElement;
    const textBox = [...document.body.children].find(e => e.tagName === 'INPUT' && e.type === 'text');
    return { tag: element ? element.tagName : '', textBox: !!textBox && element === textBox,
      inputmode: textBox ? textBox.getAttribute('inputmode') || '' : '', id: element ? element.id : '' };
  });
}

// A finger put down, moved in eight steps `stepMs` apart and lifted (one or two fingers),
// or held still for `holdMs` and lifted, through the DevTools protocol's touch events:
// Chromium makes the pointer and touch events a phone sends.
async function drag(page, fingers, holdMs = 0, stepMs = 30) {
  const cdp = await page.context().newCDPSession(page);
  const points = step => fingers.map(([from, to], id) => ({
    x: from[0] + (to[0] - from[0]) * step, y: from[1] + (to[1] - from[1]) * step, id }));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(0) });
  if (holdMs)
    await page.waitForTimeout(holdMs);
  for (let k = 1; k <= 8; ++k) {
    if (!holdMs)
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(k / 8) });
    await page.waitForTimeout(holdMs ? 30 : stepMs);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// ---- phones --------------------------------------------------------------------------

async function openPhone(browser, [width, height, scale]) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: scale, isMobile: true, hasTouch: true,
    acceptDownloads: true, locale: 'zh-CN', timezoneId: 'Asia/Shanghai',
  });
  await context.addInitScript(() => {
    window.velnariTestHooks = true;
    // Each time Qt's text box takes the focus, however briefly, asking for a keyboard
    // (a phone raises none for inputmode "none").
    window.velnariTextBoxFocus = 0;
    document.addEventListener('focusin', event => {
      const box = event.target;
      if (box && box.tagName === 'INPUT' && box.type === 'text' && box.parentElement === document.body &&
          box.getAttribute('inputmode') !== 'none')
        ++window.velnariTextBoxFocus;
    }, true);
    // The alert tone is one oscillator a beep: counted, to be heard by the checks.
    window.velnariBeeps = 0;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (Context) {
      const make = Context.prototype.createOscillator;
      Context.prototype.createOscillator = function () {
        ++window.velnariBeeps;
        return make.call(this);
      };
    }
  });
  return newWatchedPage(context, { width, height, scale });
}

// The page up to the main window, the greeting closed by a tap on its button.
async function loadPastGreeting(page, url) {
  await loadToGreeting(page, url);
  const greeting = await waitForWindow(page, GREETING_TITLE);
  const ok = (await widgets(page)).find(w => w.window === GREETING_TITLE && w.class === 'QPushButton');
  assert.ok(ok, 'the greeting has no button');
  await tap(page, ok);
  await waitForWindowGone(page, GREETING_TITLE);
  return greeting;
}

// A run in the standard mode from the toolbar: 开始, 标准, 测试.
async function runStandard(page) {
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  await tap(page, 'SpeedBnBiaoZhun');
  await tap(page, 'BnCeShi');
  await waitForWidget(page, 'PanelLR', false);
}

// The page's address from the command line of `script` (its usage said and the process
// ended without it), and the time by which its checks end: `seconds` from now, or
// VELNARI_WEB_CHECK_SECONDS.
function scriptArguments(script, seconds) {
  const url = process.argv[2];
  if (!url) {
    console.error(`usage: node ${script} URL`);
    process.exit(2);
  }
  return { url, deadline: Date.now() + Number(process.env.VELNARI_WEB_CHECK_SECONDS || seconds) * 1000 };
}

// A screenshot of the page as FOLDER/NAME; resolves to the decoded picture.
function keepShot(page, folder, name) {
  return screenshot(page, path.join(folder, name));
}

// Runs the named checks ([name, async run]) one after the other, each on pages of its own
// (closed after it, with a screenshot of the last one when it failed), until `deadline`;
// only those whose name contains `only`, when given. Prints one line a check and "N
// passed, N failed"; closes the browser and returns the exit code.
async function runTouchChecks(browser, checks, pages, { deadline, shotPrefix, only }) {
  const failed = await runCheckList(checks, {
    only, deadline,
    failed: name => keepFailureShot(pages.filter(p => !p.isClosed()).pop(), `${shotPrefix}${name}`),
    after: () => Promise.all(pages.filter(page => !page.isClosed()).map(page => page.context().close().catch(() => {}))),
  });
  await browser.close();
  return failed === 0 ? 0 : 1;
}

module.exports = {
  inside, uprightBar,
  FINGER, widgets, widget, middle, tap, waitForWidget, tipStacking, pageFocus, drag, openPhone, loadPastGreeting, runStandard,
  scriptArguments, runTouchChecks, keepShot,
};
