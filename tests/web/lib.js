// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// What the web checks (checks.js) and the start-up benchmark (bench-startup.js) share:
// the browser (Chromium, or Firefox ESR for the checks), our page server, Qt's windows in
// the page, the program's layout, screenshots judged by their pixels, and the files the
// program saves.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { spawn } = require('node:child_process');
const os = require('node:os');
const path = require('node:path');
const { chromium, firefox } = require('playwright-core');
const { PNG } = require('pngjs');

const root = path.resolve(__dirname, '../..');
// Debian's Chromium (Playwright's own protocol) or Debian's Firefox ESR (WebDriver BiDi).
const browserName = process.env.VELNARI_BROWSER || 'chromium';
const chromiumPath = process.env.VELNARI_CHROMIUM || '/usr/bin/chromium';
const chromiumArgs = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run'];
const firefoxPath = process.env.VELNARI_FIREFOX || '/usr/bin/firefox-esr';
// Screenshots and downloads: build-web/shots/ for Chromium, its firefox/ folder for Firefox.
const shots = path.join(root, 'build-web/shots', browserName === 'firefox' ? 'firefox' : '');

// Every wait of the checks is bounded by one of these (milliseconds).
const LOAD_TIMEOUT = 90000;
const STEP_TIMEOUT = 15000;

// The browser, headless (Chromium headed with VELNARI_HEADFUL=1, under xvfb-run, to tell a fault
// of headless Chromium from one of the page); `withoutWebAssembly` takes WebAssembly away, as some locked-down
// browsers run. (V8's --noexpose_wasm alone no longer does in today's Chromium; its jitless
// mode does.)
function launch({ withoutWebAssembly = false } = {}) {
  if (browserName === 'firefox') {
    return firefox.launch({
      channel: 'moz-firefox-esr', executablePath: firefoxPath, headless: true, timeout: 60000,
      firefoxUserPrefs: {
        'javascript.options.wasm': !withoutWebAssembly,
        // Downloads go to a folder of this run's, without asking.
        'browser.download.folderList': 2, 'browser.download.dir': firefoxDownloads(),
        'browser.download.useDownloadDir': true,
        // The page may read the clipboard without the paste prompt a person would click.
        'dom.events.testing.asyncClipboard': true,
      },
    });
  }
  const args = withoutWebAssembly ? ['--js-flags=--jitless --noexpose_wasm'] : [];
  return chromium.launch({ executablePath: chromiumPath, args: [...chromiumArgs, ...args], timeout: 60000, headless: !process.env.VELNARI_HEADFUL });
}

// Chromium with a profile on disk (`dir`), as a person's browser runs: a context of its own.
function launchProfile(dir) {
  return chromium.launchPersistentContext(dir, {
    executablePath: chromiumPath, args: chromiumArgs, headless: true, timeout: 60000,
    locale: 'zh-CN', timezoneId: 'Asia/Shanghai',
  });
}

// Where Firefox saves downloads: a folder of this process's, gone when it ends.
let downloadsFolder;
function firefoxDownloads() {
  if (!downloadsFolder) {
    downloadsFolder = fs.mkdtempSync(path.join(os.tmpdir(), 'velnari-downloads-'));
    process.on('exit', () => fs.rmSync(downloadsFolder, { recursive: true, force: true }));
  }
  return downloadsFolder;
}

// The servers started here end with this process, however it ends.
const servers = new Set();
process.on('exit', () => servers.forEach(server => server.kill()));
for (const signal of ['SIGINT', 'SIGTERM'])
  process.on(signal, () => process.exit(130));

// Starts dist/web/serve.py on 127.0.0.1, on `port` or a free one: resolves to { url, stop() }.
// With `count`, the server writes there what it sends (serve.py's VELNARI_SERVE_COUNT).
function serve(folder, { port = 0, count } = {}) {
  return new Promise((resolve, reject) => {
    const env = count ? { ...process.env, VELNARI_SERVE_COUNT: count } : process.env;
    const server = spawn('python3', [path.join(root, 'dist/web/serve.py'), folder, String(port)],
      { stdio: ['ignore', 'pipe', 'inherit'], env });
    servers.add(server);
    server.on('exit', () => servers.delete(server));
    let out = '';
    const timer = setTimeout(() => { server.kill(); reject(new Error(`serve.py did not start for ${folder}`)); }, 15000);
    server.on('exit', code => { clearTimeout(timer); reject(new Error(`serve.py ended (${code}) for ${folder}`)); });
    server.stdout.on('data', chunk => {
      out += chunk;
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (!found)
        return;
      clearTimeout(timer);
      server.removeAllListeners('exit');
      resolve({
        url: found[0],
        stop: () => new Promise(done => {
          if (server.exitCode !== null)
            return done();
          server.on('exit', () => done());
          server.kill();
        }),
      });
    });
  });
}

// ---- saving -------------------------------------------------------------------------

// Runs `action` and returns the download it starts: { name, data: Buffer }. With `keep`,
// the file is also kept there.
async function download(page, action, keep) {
  if (browserName === 'firefox')
    return firefoxDownload(action, keep);
  // Bounded by the action's own waits and then some.
  const arrived = page.waitForEvent('download', { timeout: 4 * STEP_TIMEOUT });
  arrived.catch(() => {});  // awaited below; a failing action must not leave it unhandled
  await action();
  const started = await arrived;
  const failure = await started.failure();
  if (failure)
    throw new Error(`the download of ${started.suggestedFilename()} failed: ${failure}`);
  let file = await started.path();
  if (keep) {
    fs.mkdirSync(path.dirname(keep), { recursive: true });
    await started.saveAs(keep);
    file = keep;
  }
  return { name: started.suggestedFilename(), data: fs.readFileSync(file) };
}

// Firefox tells Playwright nothing of a download from a blob link (its WebDriver BiDi
// event names no navigation, which Playwright waits for): the file is taken from the
// folder Firefox saves to, once Firefox has finished writing it.
async function firefoxDownload(action, keep) {
  const folder = firefoxDownloads();
  for (const name of fs.readdirSync(folder))
    fs.rmSync(path.join(folder, name), { force: true });
  await action();
  let last = '';
  const name = await until('a download', () => {
    const names = fs.readdirSync(folder);
    if (names.length !== 1 || names[0].endsWith('.part'))
      return null;
    // Written whole: the same size twice in a row.
    const size = `${names[0]} ${fs.statSync(path.join(folder, names[0])).size}`;
    const done = size === last && !size.endsWith(' 0');
    last = size;
    return done && names[0];
  }, 4 * STEP_TIMEOUT);
  let file = path.join(folder, name);
  if (keep) {
    fs.mkdirSync(path.dirname(keep), { recursive: true });
    fs.copyFileSync(file, keep);
    file = keep;
  }
  return { name, data: fs.readFileSync(file) };
}

// ---- pages --------------------------------------------------------------------------

// A fresh context (an empty profile of its own) and its page at `url`, not yet loaded.
// Uncaught errors and console errors are kept in page.velnariErrors.
async function openPage(browser, { width = 1280, height = 800, scale = 1, clipboard = false } = {}) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: scale, acceptDownloads: true,
    locale: 'zh-CN', timezoneId: 'Asia/Shanghai',
  });
  if (clipboard && browserName === 'chromium')  // Firefox: a preference at launch
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  const page = await newWatchedPage(context, { width, height, scale });
  return { context, page };
}

// A new page of `context` whose uncaught errors and console errors are kept in
// page.velnariErrors, and its size in page.velnariSize.
async function newWatchedPage(context, size) {
  const page = await context.newPage();
  page.velnariErrors = [];
  page.on('pageerror', e => page.velnariErrors.push(`uncaught: ${e.message}`));
  page.on('console', m => {
    if (m.type() === 'error')
      page.velnariErrors.push(`console error: ${m.text()}`);
  });
  page.velnariSize = size;
  return page;
}

// Qt's top-level windows in the page, shown ones only, bottom to top:
// [{ title, active, x, y, width, height }] in page (CSS) pixels.
function qtWindows(page) {
  return page.evaluate(() => {
    const host = document.querySelector('#qt-shadow-container');
    if (!host || !host.shadowRoot)
      return [];
    return [...host.shadowRoot.querySelectorAll('.qt-window')]
      .filter(w => getComputedStyle(w).display !== 'none' && w.getBoundingClientRect().width > 0)
      .sort((a, b) => Number(getComputedStyle(a).zIndex) - Number(getComputedStyle(b).zIndex))
      .map(w => {
        const r = w.getBoundingClientRect();
        const name = w.querySelector('.window-name');
        return { title: name ? name.textContent : '', active: !w.classList.contains('inactive'),
          x: r.x, y: r.y, width: r.width, height: r.height };
      });
  });
}

// Polls `probe` (async, returns a truthy value when done) until it answers or the time is up.
async function until(what, probe, timeout = STEP_TIMEOUT, every = 150) {
  const deadline = Date.now() + timeout;
  let last;
  for (;;) {
    last = await probe();
    if (last)
      return last;
    if (Date.now() > deadline)
      throw new Error(`timed out after ${timeout} ms waiting for ${what}`);
    await new Promise(r => setTimeout(r, every));
  }
}

const MAIN_TITLE = /Velnari（2\.01测试版）$/;
const GREETING_TITLE = 'Velnari测试';

// The window titled `title` (string or RegExp) once it is shown.
function waitForWindow(page, title, timeout = STEP_TIMEOUT) {
  const matches = w => (typeof title === 'string' ? w.title === title : title.test(w.title));
  return until(`a window titled ${title}`, async () => (await qtWindows(page)).find(matches), timeout);
}

async function waitForWindowGone(page, title) {
  await until(`the window titled ${title} to close`, async () => !(await qtWindows(page)).some(w => w.title === title));
}

// Loads the page and waits for the greeting: its window shown over the main window, and
// drawn (its text and button make the box far from plain). Returns the greeting's window.
async function loadToGreeting(page, url) {
  await page.goto(url, { timeout: LOAD_TIMEOUT });
  return waitForGreeting(page);
}

// The same for a page that is loading already (one that reloads itself).
async function waitForGreeting(page) {
  // Running, or stopped with the page's own word on why.
  const state = await page.waitForFunction(() => ['running', 'stopped'].includes(document.body.dataset.state) &&
    document.body.dataset.state, null, { timeout: LOAD_TIMEOUT }).then(h => h.jsonValue());
  if (state !== 'running')
    throw new Error(`the page stopped: ${await page.textContent('#message')}`);
  const greeting = await waitForWindow(page, GREETING_TITLE, LOAD_TIMEOUT);
  await until('the greeting to be drawn', async () => {
    const shot = await screenshot(page);
    const inside = { x: greeting.x + 10, y: greeting.y + 30, width: greeting.width - 20, height: greeting.height - 40 };
    return countColour(shot, inside, [0, 0, 0], 90) > 200;
  });
  return greeting;
}

// Answers the greeting with Return, as its user does, and gives the main window the keys.
async function closeGreeting(page) {
  const greeting = await waitForWindow(page, GREETING_TITLE);
  // Its left margin: no control there, but the box takes the keys.
  await page.mouse.click(greeting.x + 12, greeting.y + greeting.height / 2);
  await page.keyboard.press('Enter');
  await waitForWindowGone(page, GREETING_TITLE);
  await focusMain(page);
}

// A click on the status bar's hint panel gives the main window the keys and does nothing else.
async function focusMain(page) {
  await page.mouse.click(300, page.velnariSize.height - 8);
}

// A link of the program's (About's home page and mail links, the banner's request) opens
// a tab of its own in front of the program's. A person reads it and comes back; a test
// that went on giving input to the page behind it would drive a tab no person can reach,
// which Chromium may then give one frame a second: every pointer move, wheel turn and
// screenshot waits for it. This closes every other tab of the page's context and brings
// the page to the front again; it returns the closed tabs' addresses.
async function backToPage(page) {
  const others = page.context().pages().filter(other => other !== page);
  const addresses = others.map(other => other.url());
  for (const other of others)
    await other.close();
  await page.bringToFront();
  return addresses;
}

// How long the page takes to take the pointer, in milliseconds: a move of one pixel from
// `at` and back. Chromium hands a pointer move to the page with its next frame, so this
// is as slow as the page's frames are; compare it with the same page's own earlier
// figure, never with a fixed time.
async function pointerMoveTime(page, [x, y]) {
  const started = Date.now();
  await page.mouse.move(x > 0 ? x - 1 : x + 1, y);
  await page.mouse.move(x, y);
  return Date.now() - started;
}

// The quickest of three such moves: the page's figure without a busy machine's pauses.
async function quickestPointerMove(page, at) {
  return Math.min(await pointerMoveTime(page, at), await pointerMoveTime(page, at), await pointerMoveTime(page, at));
}

// Qt's canvases not drawn as the page's scale asks: { dpr, wrong: [{ css, place, pixels }] }.
// Each shown canvas must fill its window's place and hold as many pixels as that place
// times the device pixel ratio (give or take the rounding to whole pixels).
function wrongCanvases(page) {
  return page.evaluate(() => {
    const host = document.querySelector('#qt-shadow-container');
    const canvases = host && host.shadowRoot ? [...host.shadowRoot.querySelectorAll('canvas')] : [];
    return {
      dpr: window.devicePixelRatio,
      wrong: canvases.filter(c => c.getBoundingClientRect().width > 0).map(c => {
        const r = c.getBoundingClientRect();
        const place = c.parentElement.getBoundingClientRect();
        return { css: [r.width, r.height], place: [place.width, place.height], pixels: [c.width, c.height] };
      }).filter(c => Math.abs(c.css[0] - c.place[0]) >= 0.01 || Math.abs(c.css[1] - c.place[1]) >= 0.01
                  || Math.abs(c.pixels[0] - c.css[0] * window.devicePixelRatio) > 2
                  || Math.abs(c.pixels[1] - c.css[1] * window.devicePixelRatio) > 2),
    };
  });
}

// ---- the program's layout (page pixels; the main window fills the page from 0,0) ----

const Layout = {
  // The toolbar row's buttons, their middles.
  button: {
    开始: [29, 12], 列表: [85, 12], 标准: [143, 12], 定值: [199, 12], 日期: [255, 12],
    前年: [313, 12], 上月: [369, 12], 下月: [425, 12], 后年: [481, 12],
    年: [523, 12], 月: [546, 12], 帮助: [571, 12], 关于: [596, 12], 退出: [620, 12],
  },
  toolbarIcons: { x: 2, y: 2, width: 620, height: 20 },
  caption: { x: 632, y: 2, width: 165, height: 20 },
  // The set-up panel and the result panel both float at 40,50 on the chart, below the
  // toolbar, with the same pale face: the set-up panel is told by its right side, which
  // the narrower result panel does not reach.
  setupPanel: { x: 260, y: 84, width: 140, height: 150 },
  memo: { x: 48, y: 82, width: 190, height: 200 },
  closeList: [204, 302],      // the result panel's 关闭
  birthdayYear: [120, 140],   // person 1's birthday picker, on its year
  testButton: [296, 302],     // 测试
  // The chart's plot area, clear of the axes' labels and the legend row.
  plot: (width, height) => ({ x: 70, y: 84, width: width - 100, height: height - 144 }),
  // Middle of series check box `index` (legend order: 综合1 智力1 体力1 情绪1 …) on a
  // chart as wide as the window, by the legend's rule (design place + 65 % of the gain).
  seriesBox: (index, width) => {
    const design = [83, 162, 242, 320, 400, 480, 558, 638, 716];
    return [design[index] + Math.round((width - 790) * 0.65) + 6, 24 + 29 + 8];
  },
};

const Colours = {
  red: [255, 0, 0], green: [0, 128, 0], teal: [0, 128, 128], fuchsia: [255, 0, 255],
  setupFace: [255, 255, 225], memo: [58, 110, 165],
};
// The curves a one-person run draws, with the least of their pixels a plot shows (the
// critical line lies flat, so fewer of its pixels keep their full colour).
const Curves = [['red', 24, 40], ['green', 24, 40], ['teal', 24, 40], ['fuchsia', 40, 40]];

// ---- screenshots --------------------------------------------------------------------

// The page as a decoded picture: { width, height, data (RGBA), scale, png (the file) }.
// After a failed check: a screenshot of `page` (if still open) in build-web/shots/failed/,
// named after the check, and its path said.
async function keepFailureShot(page, name) {
  if (!page || page.isClosed())
    return;
  const file = path.join(shots, 'failed', `${name.replace(/[^\w.-]+/g, '-')}.png`);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  if (await page.screenshot({ path: file, timeout: 10000 }).then(() => true, () => false))
    console.log(`        screenshot: ${path.relative(root, file)}`);
}

// Runs the checks' `main` (which returns the exit code); a fault outside every check
// counts as one failed check.
function runChecks(main) {
  main().then(code => process.exit(code), e => {
    console.error(e);
    console.log('0 passed, 1 failed');
    process.exit(1);
  });
}

// Runs `checks` ([name, run] pairs) one after another and prints a line for each: "ok"
// with its time and what its run returned, if anything, or "FAILED" and why. Only the
// checks whose names hold `only` run (all when it is empty); past `deadline` (a time) a
// check fails unrun. `failed(name)` follows each failure, `after()` each check. Prints
// "N passed, N failed" and returns the count of failures.
async function runCheckList(checks, { only, deadline, failed: onFailure = async () => {}, after = async () => {} }) {
  let passed = 0, failed = 0;
  for (const [name, run] of checks.filter(([name]) => !only || name.includes(only))) {
    const started = Date.now();
    try {
      if (Date.now() > deadline)
        throw new Error('not run: out of time');
      const said = await run();
      ++passed;
      console.log(`ok      ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)${said ? `: ${said}` : ''}`);
    } catch (e) {
      ++failed;
      console.log(`FAILED  ${name}: ${e.message.split('\n').join('\n        ')}`);
      await onFailure(name);
    }
    await after();
  }
  console.log(`${passed} passed, ${failed} failed`);
  return failed;
}

async function screenshot(page, file) {
  const png = await page.screenshot(file ? { path: file } : {});
  const image = PNG.sync.read(png);
  image.scale = page.velnariSize.scale;
  image.png = png;
  return image;
}

function decodePng(buffer) {
  const image = PNG.sync.read(buffer);
  image.scale = 1;
  return image;
}

// Pixels of a rectangle in page pixels (the picture's own at its scale), clipped to it.
function* pixels(image, rect) {
  const s = image.scale || 1;
  const r = rect || { x: 0, y: 0, width: image.width / s, height: image.height / s };
  const x0 = Math.max(0, Math.round(r.x * s)), y0 = Math.max(0, Math.round(r.y * s));
  const x1 = Math.min(image.width, Math.round((r.x + r.width) * s));
  const y1 = Math.min(image.height, Math.round((r.y + r.height) * s));
  for (let y = y0; y < y1; ++y)
    for (let x = x0; x < x1; ++x) {
      const i = (y * image.width + x) * 4;
      yield [image.data[i], image.data[i + 1], image.data[i + 2]];
    }
}

// Number of pixels in the rectangle within `tol` of the colour in each channel.
function countColour(image, rect, [r, g, b], tol = 24) {
  let n = 0;
  for (const [pr, pg, pb] of pixels(image, rect))
    if (Math.abs(pr - r) <= tol && Math.abs(pg - g) <= tol && Math.abs(pb - b) <= tol)
      ++n;
  return n;
}

// Pixels whose channels spread by more than `spread`: colour, not grey.
function countColourful(image, rect, spread = 60) {
  let n = 0;
  for (const [r, g, b] of pixels(image, rect))
    if (Math.max(r, g, b) - Math.min(r, g, b) > spread)
      ++n;
  return n;
}

// Number of distinct colours in the rectangle (a blank or single-colour picture has 1).
function distinctColours(image, rect) {
  const seen = new Set();
  for (const [r, g, b] of pixels(image, rect))
    seen.add((r << 16) | (g << 8) | b);
  return seen.size;
}

// Number of pixels of the rectangle that differ between two pictures of one size: by more
// than `tol` in some channel (by anything with the default 0).
function differingPixels(a, b, rect, tol = 0) {
  const left = pixels(a, rect), right = pixels(b, rect);
  let n = 0;
  for (const p of left) {
    const q = right.next().value;
    if (Math.abs(p[0] - q[0]) > tol || Math.abs(p[1] - q[1]) > tol || Math.abs(p[2] - q[2]) > tol)
      ++n;
  }
  return n;
}

// Number of pixels of the rectangle that are text (dark) in one picture and not in the
// other: what two pictures of one control say, whatever its hover or focus shading.
function differingText(a, b, rect) {
  const dark = p => Math.max(p[0], p[1], p[2]) < 100;
  const right = pixels(b, rect);
  let n = 0;
  for (const p of pixels(a, rect))
    if (dark(p) !== dark(right.next().value))
      ++n;
  return n;
}

// Takes screenshots until `test(image)` holds; returns that image.
async function waitForPicture(page, what, test, timeout = STEP_TIMEOUT) {
  let image;
  await until(what, async () => {
    image = await screenshot(page);
    return test(image);
  }, timeout, 100);
  return image;
}

function expectCurves(image, rect, label) {
  for (const [name, tol, least] of Curves) {
    const n = countColour(image, rect, Colours[name], tol);
    assert.ok(n >= least, `${label}: ${n} ${name} curve pixels, expected at least ${least}`);
  }
}

// Waits until the page shows the colour's curve (or, with shown false, none of it).
function waitForCurve(page, name, shown) {
  return waitForPicture(page, `the ${name} curve to be ${shown ? 'shown' : 'hidden'}`, image => {
    const plot = Layout.plot(page.velnariSize.width, page.velnariSize.height);
    const [, tol, least] = Curves.find(c => c[0] === name);
    const n = countColour(image, plot, Colours[name], tol);
    return shown ? n >= least : n <= 5;
  });
}

// ---- the program's own arithmetic, for the listings ------------------------------

// Days from 1970-01-01 of a calendar date.
function dayNumber(year, month, day) {
  return Math.round(Date.UTC(year, month - 1, day) / 86400000);
}

function dateOfDayNumber(n) {
  const d = new Date(n * 86400000);
  return [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()];
}

// The three rhythms of a person aged `age` days, and their composite.
function rhythmOfAge(age) {
  const value = period => Math.trunc(100 * Math.sin(age * 6.2831852 / period));
  const day = { physical: value(23), emotional: value(28), intellectual: value(33) };
  day.composite = Math.trunc((day.intellectual + day.physical + day.emotional) / 3);
  return day;
}

// ---- the Qt kit ---------------------------------------------------------------------

// What the Qt kit the site was built with holds, from build-web/kit.txt beside the site
// (scripts/web.sh copies it from the kit): { revision, patches, options }, each patch
// named MODULE/FILE as in dist/web/qt-patches/. A site without that file counts as built
// with the first kit, which has no patches.
function kitOf(site) {
  const file = path.join(path.dirname(path.resolve(site)), 'kit.txt');
  const lines = fs.existsSync(file) ? fs.readFileSync(file, 'utf8').split('\n') : ['revision 1'];
  const field = word => lines.filter(l => l.startsWith(`${word} `)).map(l => l.slice(word.length + 1).trim());
  return { revision: Number(field('revision')[0] || 1), patches: field('patch'), options: field('option') };
}

// Why a check that needs the kit's patch `patch` (MODULE/FILE) cannot run on the site's
// kit, or null when it can: the check prints the reason and is skipped.
function kitLacks(site, patch) {
  const kit = kitOf(site);
  return kit.patches.includes(patch) ? null :
    `needs the Qt kit with ${patch} (this page's kit, revision ${kit.revision}, lacks it: scripts/web-kit.sh builds one)`;
}

module.exports = {
  kitOf, kitLacks,
  assert, root, browserName, shots, launch, launchProfile, serve, openPage, newWatchedPage, download, qtWindows, until, waitForWindow,
  waitForWindowGone, loadToGreeting, waitForGreeting, closeGreeting, focusMain, backToPage, pointerMoveTime,
  quickestPointerMove, wrongCanvases, keepFailureShot, runChecks, runCheckList, MAIN_TITLE, GREETING_TITLE, Layout,
  Colours, Curves, screenshot, decodePng, countColour, countColourful, distinctColours, differingPixels, differingText,
  waitForPicture, expectCurves, waitForCurve, dayNumber, dateOfDayNumber, rhythmOfAge,
  LOAD_TIMEOUT, STEP_TIMEOUT,
};
