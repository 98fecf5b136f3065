// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Random input for the web page in a real browser, as test_robustness is for the desktop:
// seeded actions at real page coordinates (clicks, right clicks, drags, the wheel, keys,
// typing, test runs, page resizes and, in Chromium, changes of the device scale), with
// detectors that fail a run on an uncaught exception, a console error, a WebAssembly trap,
// a page that stops answering or stops repainting, input that has become slow, the main
// window off its place, and anything the page stores. A tab that a link of the program's
// opens is closed and the run goes back to the program's tab, as a person does. A failed
// run prints its seed and keeps its actions in build-web/monkey/ for replay.
//
//   node monkey.js DIST [--seconds S] [--actions N] [--seed S] [--runs R]
//   node monkey.js DIST --replay FILE      the actions of a failed run, once more
//   node monkey.js DIST --provoke          each detector shown to fire on a fault made
//                                          on purpose from the page side
//   node monkey.js DIST --touch ...        the same by touch on phones and a tablet
//                                          (monkey-touch.js), with --provoke too
// DIST is the built page (build-web/dist). Runs go on with new seeds until R runs or S
// seconds (default 180) are done (the last run stops there); each run has N actions
// (default 1500). Prints one line
// a run and, last, "N passed, N failed"; exits non-zero on any failure.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {
  root, browserName, launch, serve, openPage, qtWindows, until, loadToGreeting, closeGreeting, backToPage,
  pointerMoveTime, quickestPointerMove, wrongCanvases, Layout, screenshot, decodePng,
} = require('./lib');
const { listOf } = require('./offline');

// ---- the seeded choices ---------------------------------------------------------------

// mulberry32: small, fast and the same in every Node.
function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// What a person may press. 退出 (Ctrl+Q, its button) ends the program; a run that ends it
// loads the page again and goes on.
const KEYS = ['Tab', 'Shift+Tab', 'Enter', 'Escape', 'Space', 'F1', 'ArrowLeft', 'ArrowRight', 'ArrowUp',
  'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End', 'Backspace', 'Delete', 'Alt+n', 'Alt+PageUp', 'Alt+PageDown',
  'Control+l', 'Control+a', 'Control+c', 'Control+v', 'Control+x', 'Control+z', 'Shift+F10', 'ContextMenu',
  'Control+Shift+c', 'Control+s', 'Control+Shift+s', 'Control+p'];
const TYPED = '0123456789-  $xX+abc';
const SIZES = [[1280, 800], [1024, 700], [1920, 500], [800, 600], [1600, 1000], [1366, 768], [700, 480]];

// Where a pointer goes: anywhere on the page, a toolbar button, or inside the topmost of
// Qt's windows (a box, Help, the panels); edges and scroll bars get their share.
function place(rnd, viewport, windows) {
  const [x, y] = placeAnywhere(rnd, viewport, windows);
  // A pointer cannot leave the page (WebDriver BiDi refuses such a move).
  return [Math.min(viewport.width - 1, Math.max(0, x)), Math.min(viewport.height - 1, Math.max(0, y))];
}

function placeAnywhere(rnd, viewport, windows) {
  const pick = rnd();
  const top = windows.length ? windows[windows.length - 1] : null;
  if (pick < 0.25) {
    const names = Object.keys(Layout.button).filter(name => name !== '退出');
    const [x, y] = Layout.button[names[Math.floor(rnd() * names.length)]];
    return [x + Math.round(rnd() * 10 - 5), y + Math.round(rnd() * 8 - 4)];
  }
  if (pick < 0.55 && top) {
    // Its right and bottom edge (scroll bars) come up a third of the time.
    const edge = rnd();
    const x = edge < 0.17 ? top.x + top.width - 1 - rnd() * 18 : top.x + rnd() * top.width;
    const y = edge > 0.83 ? top.y + top.height - 1 - rnd() * 18 : top.y + rnd() * top.height;
    return [Math.round(x), Math.round(y)];
  }
  if (pick < 0.7)
    return [Math.round(40 + rnd() * 360), Math.round(50 + rnd() * 280)];  // the floating panels
  return [Math.round(rnd() * (viewport.width - 1)), Math.round(rnd() * (viewport.height - 1))];
}

function birthday(rnd) {
  const year = 1900 + Math.floor(rnd() * 130);
  const month = 1 + Math.floor(rnd() * 12), day = 1 + Math.floor(rnd() * 28);
  return `${year}${String(month).padStart(2, '0')}${String(day).padStart(2, '0')}`;
}

// The next action, as data: a run is replayed from its list alone.
function nextAction(rnd, viewport, windows, canScale) {
  const r = rnd();
  const at = () => place(rnd, viewport, windows);
  if (r < 0.30) return { kind: 'click', at: at() };
  if (r < 0.38) return { kind: 'rightClick', at: at() };
  if (r < 0.42) return { kind: 'doubleClick', at: at() };
  if (r < 0.52) {
    const from = at();
    // Within the page: a pointer cannot leave it (WebDriver BiDi refuses such a move).
    const inside = (v, size) => Math.min(size - 1, Math.max(0, v));
    return { kind: 'drag', from, to: [inside(from[0] + Math.round(rnd() * 300 - 150), viewport.width),
      inside(from[1] + Math.round(rnd() * 200 - 100), viewport.height)] };
  }
  if (r < 0.58) return { kind: 'wheel', at: at(), dy: Math.round(rnd() * 600 - 300) };
  if (r < 0.80) {
    const key = KEYS[Math.floor(rnd() * KEYS.length)];
    // Firefox's WebDriver BiDi knows no Menu key.
    return { kind: 'key', key: key === 'ContextMenu' && browserName === 'firefox' ? 'Shift+F10' : key };
  }
  if (r < 0.90) {
    let text = '';
    for (let n = 1 + Math.floor(rnd() * 8); n > 0; --n)
      text += TYPED[Math.floor(rnd() * TYPED.length)];
    return { kind: 'type', text };
  }
  if (r < 0.958) return { kind: 'testRun', birthday: birthday(rnd) };
  if (r < 0.96) return { kind: 'key', key: 'Control+q' };
  if (r < 0.985 || !canScale) {
    const [width, height] = SIZES[Math.floor(rnd() * SIZES.length)];
    return { kind: 'resize', width, height };
  }
  return { kind: 'scale', scale: [1, 1.25, 1.5, 2][Math.floor(rnd() * 4)] };
}

// ---- the page ---------------------------------------------------------------------------

// How long the page may take to answer a question of ours, or a screenshot.
const ANSWER_TIMEOUT = 10000;
// Input has become slow when a pointer move takes this many times as long as it took on
// the freshly loaded page, and at least SLOW_INPUT_LEAST ms (a busy machine's pause).
const SLOW_INPUT_RATIO = 10;
const SLOW_INPUT_LEAST = 500;
// The site's own files (velnari-files.js), the one thing the page may keep: its worker's
// cache for offline use. Read from DIST when the run starts.
let siteFiles = null;

class Fault extends Error {
  constructor(detector, message) {
    super(`${detector}: ${message}`);
    this.detector = detector;
  }
}

// Resolves with `promise`, or fails with the detector's word after `ms`.
function within(promise, ms, detector, what) {
  let timer;
  return Promise.race([promise, new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Fault(detector, `${what} not answered in ${ms} ms`)), ms);
  })]).finally(() => clearTimeout(timer));
}

class Session {
  constructor(browser, url) {
    this.browser = browser;
    this.url = url;
    this.viewport = { width: 1280, height: 800, scale: 1 };
    this.restarts = 0;
  }

  async open() {
    const { context, page } = await openPage(this.browser, this.viewport);
    await this.watch(context, page);
    await loadToGreeting(page, this.url);
    await closeGreeting(page);
    // Where closeGreeting left the pointer; each action leaves it elsewhere.
    this.pointer = [300, this.viewport.height - 8];
    this.freshMove = await quickestPointerMove(page, this.pointer);
  }

  // The page's errors, its DevTools session and the tabs its links open, watched.
  async watch(context, page) {
    this.context = context;
    this.page = page;
    page.velnariWarnings = [];
    // Qt's word that a nested event loop was asked for: the page would hang on it.
    page.on('console', m => {
      if (/not supported on the main thread|without asyncify/i.test(m.text()))
        page.velnariErrors.push(`console: ${m.text()}`);
    });
    if (browserName === 'chromium')
      this.cdp = await context.newCDPSession(page);
    this.tabsOpened = 0;
    context.on('page', () => ++this.tabsOpened);
  }

  // A link of the program's opened a tab in front of the program's: read, closed, and back.
  async backFromTabs() {
    if (!this.tabsOpened)
      return;
    this.tabsOpened = 0;
    await backToPage(this.page);
  }

  // A page caught in a loop may keep its context from closing: the run goes on without it.
  async close() {
    if (this.context)
      await within(this.context.close(), ANSWER_TIMEOUT, 'closing', 'closing the page').catch(() => {});
    this.context = null;
  }

  async perform(action) {
    const { page } = this;
    const mouse = page.mouse;
    if (action.at || action.to)
      this.pointer = action.to || action.at;
    switch (action.kind) {
      case 'click': return mouse.click(...action.at);
      case 'rightClick': return mouse.click(...action.at, { button: 'right' });
      case 'doubleClick': return mouse.dblclick(...action.at);
      case 'drag':
        await mouse.move(...action.from);
        await mouse.down();
        await mouse.move(...action.to, { steps: 4 });
        return mouse.up();
      case 'wheel':
        await mouse.move(...action.at);
        return mouse.wheel(0, action.dy);
      case 'key': return page.keyboard.press(action.key);
      case 'type': return page.keyboard.type(action.text, { delay: 5 });
      case 'testRun':
        await page.keyboard.press('Alt+n');
        await page.keyboard.type(action.birthday, { delay: 5 });
        return page.keyboard.press('Enter');
      case 'resize':
        this.viewport = { ...this.viewport, width: action.width, height: action.height };
        await this.applyViewport();
        return this.expectRepainted();
      case 'scale':
        this.viewport = { ...this.viewport, scale: action.scale };
        await this.applyViewport();
        return this.expectRepainted();
    }
    throw new Error(`no such action: ${action.kind}`);
  }

  // The page as a picture. Chromium's is taken through the DevTools protocol: Playwright's
  // own screenshot puts its viewport back, undoing a change of scale.
  async shot() {
    if (!this.cdp)
      return screenshot(this.page);
    const { data } = await this.cdp.send('Page.captureScreenshot', { format: 'png' });
    const image = decodePng(Buffer.from(data, 'base64'));
    image.scale = this.viewport.scale;
    image.png = Buffer.from(data, 'base64');
    return image;
  }

  async applyViewport() {
    const { width, height, scale } = this.viewport;
    this.page.velnariSize = { width, height, scale };
    if (this.cdp) {
      await this.cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: scale, mobile: false });
      return;
    }
    await this.page.setViewportSize({ width, height });
  }

  // The detectors that look at the page now (`input`: also how quickly a pointer move is
  // taken). Throws a Fault when one fires.
  async check({ full = false, input = full } = {}) {
    const { page } = this;
    if (page.velnariErrors.length) {
      const first = page.velnariErrors[0];
      if (/RuntimeError|unreachable|out of bounds|wasm/i.test(first))
        throw new Fault('wasm trap', first);
      if (/^uncaught/.test(first))
        throw new Fault('uncaught exception', first);
      throw new Fault('console error', first);
    }
    const state = await within(page.evaluate(() => new Promise(answer => requestAnimationFrame(() => {
      const host = document.querySelector('#qt-shadow-container');
      const scrolled = [document.scrollingElement, document.body, document.getElementById('screen')]
        .concat(host && host.shadowRoot ? [...host.shadowRoot.querySelectorAll('*')] : [])
        .filter(e => e && (e.scrollTop || e.scrollLeft))
        .map(e => `${e.tagName.toLowerCase()}.${e.className} by ${e.scrollLeft},${e.scrollTop}`);
      answer({
        state: document.body.dataset.state, message: (document.getElementById('message') || {}).textContent,
        scrollX: window.scrollX, scrollY: window.scrollY, scrolled,
        dpr: window.devicePixelRatio, width: window.innerWidth, height: window.innerHeight,
      });
    }))), ANSWER_TIMEOUT, 'page stops answering', 'an animation frame');
    if (state.state === 'stopped') {
      if (/已退出/.test(state.message))
        return 'closed';
      throw new Fault('wasm trap', `the program stopped: ${state.message}`);
    }
    if (state.scrollX || state.scrollY || state.scrolled.length)
      throw new Fault('window off its place', `the page scrolled (${state.scrollX}, ${state.scrollY}); scrolled: ${state.scrolled.join('; ')}`);
    // The main window is the lowest of Qt's large windows (its title names the test mode);
    // a tip may lie below it.
    const windows = await within(qtWindows(page), ANSWER_TIMEOUT, 'page stops answering', 'a question');
    const main = windows.find(w => w.width * w.height >= state.width * state.height / 2) || windows[0];
    if (!main)
      throw new Fault('window off its place', 'no main window');
    if (Math.abs(main.x) > 1 || Math.abs(main.y) > 1 || Math.abs(main.width - state.width) > 1
        || Math.abs(main.height - state.height) > 1)
      throw new Fault('window off its place', `the main window at ${main.x},${main.y} ${main.width}x${main.height} ` +
        `in a page of ${state.width}x${state.height}`);
    if (input)
      await this.expectQuickInput();
    if (full) {
      await within(this.shot(), ANSWER_TIMEOUT, 'page stops answering', 'a screenshot');
      await this.expectNothingStored();
    }
    return 'running';
  }

  // A pointer move at the pointer's place is taken within SLOW_INPUT_RATIO times the fresh
  // page's time; a slow one is tried twice more before the detector fires.
  async expectQuickInput() {
    const limit = Math.max(SLOW_INPUT_RATIO * this.freshMove, SLOW_INPUT_LEAST);
    // Within the page, which may have become smaller since the pointer's last action.
    this.pointer = [Math.min(this.pointer[0], this.viewport.width - 1), Math.min(this.pointer[1], this.viewport.height - 1)];
    for (let tries = 1; ; ++tries) {
      const took = await within(pointerMoveTime(this.page, this.pointer), ANSWER_TIMEOUT, 'page stops answering',
        'a pointer move');
      if (took <= limit)
        return;
      if (tries === 3)
        throw new Fault('input slows', `a pointer move took ${took} ms, ${this.freshMove} ms on the fresh page`);
    }
  }

  // After a change of size or scale, Qt's windows are drawn anew at the page's scale: each
  // canvas fills its window and holds as many pixels as its place on the page times the
  // device pixel ratio, and the status bar along the page's new bottom edge is drawn (its
  // first panel's text).
  async expectRepainted() {
    const { page } = this;
    const { width, height, scale } = this.viewport;
    let last;
    try {
      await until('the page to be drawn at its new size and scale', async () => {
        last = await within(wrongCanvases(page), ANSWER_TIMEOUT, 'page stops answering', 'a question');
        if (Math.abs(last.dpr - scale) > 0.01 || last.wrong.length)
          return false;
        const shot = await within(this.shot(), ANSWER_TIMEOUT, 'page stops answering', 'a screenshot');
        if (shot.width !== Math.round(width * scale) || shot.height !== Math.round(height * scale))
          return false;
        // Unless another window covers it.
        const windows = await within(qtWindows(page), ANSWER_TIMEOUT, 'page stops answering', 'a question');
        const covered = windows.slice(1).some(w => w.x < 100 && w.y + w.height > height - 18);
        last.text = covered ? null : statusBarText(shot, await this.statusBarPlace());
        return covered || last.text >= 30;
      }, 8000, 200);
    } catch (e) {
      if (e instanceof Fault)
        throw e;
      throw new Fault('page stops repainting', `not drawn at ${width}x${height} scale ${scale}: ${JSON.stringify(last)}`);
    }
  }

  // Where the status bar's first panel lies (statusBarText's default).
  async statusBarPlace() {
    return null;
  }

  // Nothing but the site's own listed files, which its worker keeps for offline use.
  async expectNothingStored() {
    const stored = await within(this.page.evaluate(async own => {
      const found = [];
      const scope = new URL('.', location.href).href;
      if (localStorage.length) found.push(`local storage ${localStorage.length}`);
      if (sessionStorage.length) found.push(`session storage ${sessionStorage.length}`);
      if (indexedDB.databases && (await indexedDB.databases()).length) found.push('IndexedDB');
      for (const name of window.caches ? await caches.keys() : []) {
        if (name !== own.cache) {
          found.push(`cache ${name}`);
          continue;
        }
        for (const request of await (await caches.open(name)).keys())
          if (!own.files.includes(request.url.slice(scope.length)))
            found.push(`cache entry ${request.url}`);
      }
      const workers = navigator.serviceWorker ? await navigator.serviceWorker.getRegistrations() : [];
      for (const worker of workers.filter(r => r.scope !== scope))
        found.push(`service worker ${worker.scope}`);
      if (document.cookie) found.push('cookie');
      return found;
    }, siteFiles), ANSWER_TIMEOUT, 'page stops answering', 'a question');
    if ((await within(this.context.cookies(), ANSWER_TIMEOUT, 'page stops answering', 'the cookies')).length)
      stored.push('cookie');
    if (stored.length)
      throw new Fault('something stored', stored.join(', '));
  }
}

// Text pixels (dark) of the status bar's first panel, which always names the maker: by
// default at the page's bottom left corner (`place` in page pixels says where else it
// lies); none where the page's new bottom was not drawn.
function statusBarText(shot, place) {
  const s = shot.scale || 1;
  const { x, y, width, height } = place || { x: 4, y: shot.height / s - 18, width: 96, height: 16 };
  let dark = 0;
  for (let row = Math.round(y * s); row < Math.round((y + height) * s); ++row)
    for (let column = Math.round(x * s); column < Math.round((x + width) * s); ++column) {
      const i = (row * shot.width + column) * 4;
      if (Math.max(shot.data[i], shot.data[i + 1], shot.data[i + 2]) < 100)
        ++dark;
    }
  return dark / (s * s);
}

// ---- runs -------------------------------------------------------------------------------

const keep = path.join(root, 'build-web/monkey');
// --trace: actions that take more than a second are told.
const trace = process.argv.includes('--trace');

// One run: `actions` given (a replay) or drawn from the seed. `provoke(session, index)`
// may make a fault on purpose. Resolves to { ok, done, fault?, actions }.
async function run(browser, url, { seed, count, actions: given, provoke, deadline = Infinity, mode = mouseMode }) {
  const rnd = random(seed);
  const session = new mode.Session(browser, url, seed);
  const actions = given ? given.slice() : [];
  const total = given ? given.length : count;
  let done = 0;
  try {
    await session.open();
    // A run ends early, whole, when the time given to all runs is up.
    for (; done < total && Date.now() < deadline; ++done) {
      if (!given) {
        const windows = await within(qtWindows(session.page), ANSWER_TIMEOUT, 'page stops answering', 'a question');
        actions.push(mode.nextAction(rnd, session.viewport, windows, session));
      }
      if (provoke)
        await provoke(session, done);
      const t0 = Date.now();
      await within(session.perform(actions[done]), 4 * ANSWER_TIMEOUT, 'page stops answering', `action ${done}`);
      if (trace && Date.now() - t0 > 1000)
        console.log(`  action ${done} took ${Date.now() - t0} ms: ${JSON.stringify(actions[done])}`);
      await session.backFromTabs();
      const full = done % 100 === 99 || done === total - 1 || Date.now() >= deadline;
      if (await session.check({ full, input: full || done % 10 === 9 }) === 'closed') {
        // 退出 ended the program: a person loads the page again.
        await session.close();
        session.viewport = new mode.Session(browser, url, seed).viewport;
        await session.open();
        ++session.restarts;
      }
    }
    return { ok: true, done, restarts: session.restarts, actions };
  } catch (e) {
    // What the page showed and held when the fault was found, beside the actions.
    if (session.page) {
      e.windows = await within(qtWindows(session.page), ANSWER_TIMEOUT, '', '').catch(() => null);
      e.picture = await within(session.shot(), ANSWER_TIMEOUT, '', '').then(image => image.png).catch(() => null);
    }
    return { ok: false, done, fault: e, actions: actions.slice(0, done + 1) };
  } finally {
    await session.close();
  }
}

function saveFailure(seed, result) {
  fs.mkdirSync(keep, { recursive: true });
  const file = path.join(keep, `failed-${browserName}-${seed}.json`);
  fs.writeFileSync(file, JSON.stringify({ seed, browser: browserName, fault: String(result.fault && result.fault.message),
    windows: result.fault.windows, actions: result.actions }, null, 1));
  if (result.fault.picture)
    fs.writeFileSync(file.replace(/\.json$/, '.png'), result.fault.picture);
  return file;
}

// Faults made on purpose from the page side, one for each detector, each to be caught.
const PROVOKED = [
  ['uncaught exception', page => page.evaluate(() => setTimeout(() => { throw new Error('provoked'); }, 0))],
  ['console error', page => page.evaluate(() => console.error('provoked'))],
  // A trap of WebAssembly: a module whose only function is `unreachable`.
  ['wasm trap', page => page.evaluate(() => setTimeout(() => new WebAssembly.Instance(new WebAssembly.Module(Uint8Array.of(
    0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 7, 5, 1, 1, 102, 0, 0, 10, 5, 1, 3, 0, 0, 11))).exports.f(), 0))],
  ['page stops answering', page => page.evaluate(() => setTimeout(() => { const end = Date.now() + 60000; while (Date.now() < end); }, 0))],
  // Each of the page's frames takes a second: input waits for them, and the page still answers.
  ['input slows', page => page.evaluate(() => {
    const frame = () => {
      const end = performance.now() + 1000;
      while (performance.now() < end);
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  })],
  // Qt's pictures no longer reach its canvases: nothing is drawn, and a resize shows it.
  ['page stops repainting', async (page, session) => {
    await page.evaluate(() => { CanvasRenderingContext2D.prototype.putImageData = () => {}; });
    await session.perform({ kind: 'resize', width: 1100, height: 700 });
  }],
  // Canvases left to size themselves, as Qt has them, at a scale where the window's height
  // in pixels is no whole number: the pictures come out squeezed.
  ['page stops repainting', async (page, session) => {
    await page.evaluate(() => {
      const root = document.querySelector('#qt-shadow-container').shadowRoot;
      for (const style of root.querySelectorAll('style'))
        if (style.textContent.includes('.qt-window-canvas-container > canvas'))
          style.remove();
    });
    await session.perform({ kind: 'resize', width: 1100, height: 701 });
    await session.perform({ kind: 'scale', scale: 1.25 });
  }],
  ['window off its place', page => page.evaluate(() => { document.getElementById('screen').style.marginTop = '30px'; })],
  ['something stored', page => page.evaluate(() => localStorage.setItem('provoked', '1'))],
  ['something stored', page => page.evaluate(() => caches.open('provoked'))],
];

async function provokeAll(browser, url, mode) {
  let passed = 0, failed = 0;
  for (const [detector, fault] of mode.provoked) {
    const result = await run(browser, url, {
      seed: 1, count: 12, mode, provoke: async (session, index) => {
        if (index === 5) {
          // The probe itself may be what the fault stops; its own fault is what counts.
          await fault(session.page, session).catch(e => { throw e instanceof Fault ? e : new Fault('provoking', e.message); });
        }
      },
    });
    const caught = !result.ok && result.fault.detector === detector;
    console.log(`${caught ? 'ok  ' : 'FAIL'} ${detector}: ${result.ok ? 'nothing detected' : result.fault.message}`);
    caught ? ++passed : ++failed;
  }
  return { passed, failed };
}

async function main() {
  const args = process.argv.slice(2);
  const dist = args[0];
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i < 0 ? fallback : args[i + 1];
  };
  if (!dist || !fs.existsSync(path.join(dist, 'index.html'))) {
    console.error('usage: node monkey.js DIST [--touch] [--seconds S] [--actions N] [--seed S] [--runs R] | --replay FILE | --provoke');
    process.exit(2);
  }
  const list = listOf(dist);
  siteFiles = { cache: `velnari-${list.build}`, files: list.files.map(f => f.url) };
  // By mouse and keys, or by touch (monkey-touch.js, which builds on this file's session).
  const mode = args.includes('--touch') ? require('./monkey-touch').touchMode : mouseMode;
  const server = await serve(dist);
  const browser = await launch();
  let passed = 0, failed = 0, actionsDone = 0;
  const started = Date.now();
  try {
    if (args.includes('--provoke')) {
      ({ passed, failed } = await provokeAll(browser, server.url, mode));
    } else if (option('--replay')) {
      const saved = JSON.parse(fs.readFileSync(option('--replay'), 'utf8'));
      const result = await run(browser, server.url, { seed: saved.seed, actions: saved.actions, mode });
      console.log(result.ok ? `replay of seed ${saved.seed}: no fault in ${result.done} actions`
        : `replay of seed ${saved.seed}: ${result.fault.message} after ${result.done} actions`);
      result.ok ? ++passed : ++failed;
    } else {
      const seconds = Number(option('--seconds', 180));
      const count = Number(option('--actions', 1500));
      const runs = Number(option('--runs', Infinity));
      // The same first seed every time unless told (check.sh's runs can be replayed, and a
      // change meets the same actions); later runs take the next seeds.
      let seed = Number(option('--seed', process.env.VELNARI_MONKEY_SEED || mode.firstSeed));
      for (let n = 0; n < runs && (Date.now() - started) / 1000 < seconds; ++n, ++seed) {
        const t0 = Date.now();
        const result = await run(browser, server.url, { seed, count, deadline: started + seconds * 1000, mode });
        actionsDone += result.done;
        const took = ((Date.now() - t0) / 1000).toFixed(0);
        if (result.ok) {
          ++passed;
          console.log(`seed ${seed}: ${result.done} actions, no fault (${took} s, ${result.restarts} restart(s))`);
        } else {
          ++failed;
          console.log(`seed ${seed}: FAULT after ${result.done} actions (${took} s): ${result.fault.message}`);
          console.log(`  actions kept in ${saveFailure(seed, result)}`);
        }
      }
      console.log(`${browserName}${mode.name}: ${actionsDone} actions in ${passed + failed} runs, ` +
        `${((Date.now() - started) / 1000).toFixed(0)} s`);
    }
  } finally {
    await browser.close().catch(() => {});
    await server.stop();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

// The mouse and keys at desktop sizes.
const mouseMode = {
  name: '', Session, provoked: PROVOKED, firstSeed: browserName === 'chromium' ? 11000 : 41000,
  nextAction: (rnd, viewport, windows, session) => nextAction(rnd, viewport, windows, Boolean(session.cdp)),
};

module.exports = { random, Fault, within, Session, PROVOKED, ANSWER_TIMEOUT };
if (require.main === module) main().catch(e => {
  console.error(e);
  console.log('0 passed, 1 failed');
  process.exit(1);
});
