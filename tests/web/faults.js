// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// What a person can run into in the first minutes, each done by hand in a real browser:
// Qt's own context menus and a text drag (both would wait in a nested event loop the page
// does not have), the error box of a listing whose minimum box is empty, a change of the
// device scale alone, clicks at the page's edge, and About's links, which open tabs of their
// own. Run by check.sh:
//   [VELNARI_BROWSER=firefox] [VELNARI_WEB_ONLY=TEXT] node faults.js URL
// Prints one line a check and, last, "N passed, N failed"; exits non-zero on any failure.
'use strict';
const {
  assert, browserName, launch, openPage, qtWindows, until, waitForWindow, waitForWindowGone, loadToGreeting,
  closeGreeting, backToPage, quickestPointerMove, wrongCanvases, runChecks, Layout, screenshot, decodePng,
  differingPixels, GREETING_TITLE, STEP_TIMEOUT,
} = require('./lib');
const flows = require('./flows');

const url = process.argv[2];
if (!url) {
  console.error('usage: node faults.js URL');
  process.exit(2);
}

// The page still answers: an animation frame comes within the step's time (a page caught
// in a nested event loop gives none).
async function expectAnswering(page, what) {
  const answered = await Promise.race([
    page.evaluate(() => new Promise(done => requestAnimationFrame(() => done(true)))),
    new Promise(done => setTimeout(() => done(false), 5000)),
  ]);
  assert.ok(answered, `the page stopped answering after ${what}`);
  assert.deepEqual(page.velnariErrors, [], `after ${what}`);
}

// Qt's popup menus are windows of their own in the page: the one that opened.
async function waitForMenu(page, before, what) {
  return until(`the context menu of ${what}`, async () => {
    const windows = await qtWindows(page);
    return windows.length > before.length && windows[windows.length - 1];
  });
}

// Opens a context menu with `open`, then chooses the menu's last entry from the keyboard
// (Up from no entry), or closes it with Escape.
async function contextMenu(page, what, open, { choose = false } = {}) {
  const before = await qtWindows(page);
  await open();
  await waitForMenu(page, before, what);
  await expectAnswering(page, what);
  await page.keyboard.press(choose ? 'ArrowUp' : 'Escape');
  if (choose)
    await page.keyboard.press('Enter');
  await until(`the menu of ${what} to close`, async () => (await qtWindows(page)).length === before.length);
  await expectAnswering(page, `the menu of ${what}`);
}

// A run in the 定值 mode, whose list has more lines than the result panel shows.
async function valueRun(page) {
  await flows.click(page, Layout.button.开始);
  await flows.waitForSetupPanel(page);
  await flows.click(page, Layout.button.定值);
  await page.mouse.click(148, 172);  // 综合's minimum: 0 lists every day
  await page.keyboard.press('Control+a');
  await page.keyboard.type('0');
  await flows.click(page, Layout.testButton);
  await flows.waitForRun(page);
  await flows.click(page, Layout.button.列表);
  await flows.waitForMemo(page);
}

async function contextMenus({ open }) {
  const page = await open();
  await loadToGreeting(page, url);
  await closeGreeting(page);

  // The birthday picker (the Menu key and Shift+F10 give no context menu in a headless
  // browser; test_contextmenus opens that one too). The picker's last entry, Step down, takes a year off: its year is drawn anew.
  await flows.click(page, Layout.button.开始);
  await flows.waitForSetupPanel(page);
  const year = { x: 104, y: 132, width: 40, height: 18 };
  const before = await screenshot(page);
  await contextMenu(page, 'the birthday picker', () => page.mouse.click(...Layout.birthdayYear, { button: 'right' }),
    { choose: true });
  await until('the picker to step down', async () => differingPixels(before, await screenshot(page), year) > 20);
  await page.keyboard.press('Escape');
  await flows.waitForSetupPanel(page, false);

  // The result list's scroll bar and its text.
  await valueRun(page);
  const memo = Layout.memo;
  await contextMenu(page, "the list's scroll bar",
    () => page.mouse.click(memo.x + memo.width - 6, memo.y + memo.height / 2, { button: 'right' }));
  await contextMenu(page, "the list's text", () => page.mouse.click(memo.x + 40, memo.y + 40, { button: 'right' }));

  // Help's scroll bars: the last entry of the upright one, Scroll down, moves the text.
  await flows.click(page, Layout.button.帮助);
  const help = await waitForWindow(page, '帮助');
  const text = { x: help.x + 10, y: help.y + 40, width: help.width - 40, height: help.height - 80 };
  const unscrolled = await screenshot(page);
  await contextMenu(page, "Help's upright scroll bar",
    () => page.mouse.click(help.x + help.width - 8, help.y + help.height / 2, { button: 'right' }), { choose: true });
  await until('Help to scroll', async () => differingPixels(unscrolled, await screenshot(page), text) > 200);
  await contextMenu(page, "Help's level scroll bar",
    () => page.mouse.click(help.x + help.width / 2, help.y + help.height - 8, { button: 'right' }));
}

// Selected text dragged in Help and in the result list: no drag starts, and the page goes on.
async function textDrags({ open }) {
  const page = await open();
  await loadToGreeting(page, url);
  await closeGreeting(page);
  const dragSelection = async (what, [x0, y0], [x1, y1]) => {
    await page.mouse.move(x0, y0);
    await page.mouse.down();
    await page.mouse.move(x1, y1, { steps: 6 });
    await page.mouse.up();
    // From the middle of the selection, well away.
    await page.mouse.move((x0 + x1) / 2, (y0 + y1) / 2);
    await page.mouse.down();
    await page.mouse.move(x1 + 150, y1 + 60, { steps: 10 });
    await page.mouse.up();
    await expectAnswering(page, `a drag of selected text in ${what}`);
  };
  await page.keyboard.press('F1');
  const help = await waitForWindow(page, '帮助');
  await dragSelection('Help', [help.x + 30, help.y + 60], [help.x + 300, help.y + 120]);
  await page.keyboard.press('Escape');
  await waitForWindowGone(page, '帮助');
  await valueRun(page);
  const memo = Layout.memo;
  await dragSelection('the result list', [memo.x + 10, memo.y + 20], [memo.x + 150, memo.y + 80]);
  await flows.click(page, Layout.closeList);
  await expectAnswering(page, 'closing the list');
}

// 开始, 定值, the 综合 box emptied, 测试: the chart is drawn, then the standard error box
// says why the list could not be made; closed, the program goes on (another run).
async function emptyMinimum({ open }) {
  const page = await open();
  await loadToGreeting(page, url);
  await closeGreeting(page);
  await flows.click(page, Layout.button.开始);
  await flows.waitForSetupPanel(page);
  await flows.click(page, Layout.button.定值);
  await page.mouse.click(148, 172);
  await page.keyboard.press('Control+a');
  await page.keyboard.press('Backspace');
  await flows.click(page, Layout.testButton);
  const box = await waitForWindow(page, GREETING_TITLE);
  assert.ok(box.width > 100 && box.width < 600, `the error box: ${JSON.stringify(box)}`);
  await expectAnswering(page, 'the error box');
  await page.keyboard.press('Enter');
  await waitForWindowGone(page, GREETING_TITLE);
  await flows.waitForRun(page);
  // 下月 lists again with the box still empty: the same box, and the month goes on.
  await flows.click(page, Layout.button.下月);
  await waitForWindow(page, GREETING_TITLE);
  await page.keyboard.press('Enter');
  await waitForWindowGone(page, GREETING_TITLE);
  await flows.waitForRun(page);
  await expectAnswering(page, 'a second listing with the box empty');
}

// 1920x500 at scale 2, 1.25 (where Help's height in pixels is no whole number), then the
// same size at scale 1 (a zoom, or a screen of another density): the main window and Help
// drawn whole at the new scale, not squeezed, the hint following the pointer. Chromium
// only: Firefox's WebDriver BiDi has no change of scale for a page.
async function scaleChange({ open }) {
  const page = await open({ width: 1920, height: 500, scale: 1 });
  await loadToGreeting(page, url);
  await closeGreeting(page);
  await page.keyboard.press('F1');
  await waitForWindow(page, '帮助');
  const cdp = await page.context().newCDPSession(page);
  const shot = async () => {
    const png = Buffer.from((await cdp.send('Page.captureScreenshot', { format: 'png' })).data, 'base64');
    const image = decodePng(png);
    image.png = png;
    return image;
  };
  await page.waitForTimeout(500);
  const first = await shot();
  for (const scale of [2, 1.25, 1]) {
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 1920, height: 500, deviceScaleFactor: scale, mobile: false });
    await until(`the windows drawn at scale ${scale}`, async () => {
      const { dpr, wrong } = await wrongCanvases(page);
      return dpr === scale && !wrong.length;
    });
  }
  // Back at scale 1, the main window beside Help looks as it did before: drawn whole at its
  // size, nothing left at half size in a corner (Help's own place may change by a pixel).
  const beside = { x: 800, y: 0, width: 1120, height: 500 };
  let differing;
  await until('the page to look as before the changes', async () => {
    const now = await shot();
    differing = differingPixels(first, now, beside);
    return differing < 0.002 * beside.width * beside.height;
  }).catch(e => { throw new Error(`${e.message}: ${differing} pixels differ`); });
  // The hint in the status bar follows the pointer onto the chart.
  await page.keyboard.press('Escape');
  await waitForWindowGone(page, '帮助');
  const closed = await shot();
  await page.mouse.move(1200, 300);
  await page.mouse.move(1210, 310);
  await until('the hint to follow the pointer', async () =>
    differingPixels(closed, await shot(), { x: 120, y: 482, width: 470, height: 16 }) > 50);
  await expectAnswering(page, 'the change of scale');
}

// Clicks and typing in the boxes of the set-up panel and the list at the edge of a small
// page: the page never scrolls, and the main window stays at 0,0.
async function noScroll({ open }) {
  const page = await open({ width: 420, height: 330 });
  await loadToGreeting(page, url);
  await closeGreeting(page);
  const expectInPlace = async what => {
    const seen = await page.evaluate(() => {
      const host = document.querySelector('#qt-shadow-container');
      const all = [document.scrollingElement, document.body, document.getElementById('screen'),
        ...host.shadowRoot.querySelectorAll('*')];
      return { x: window.scrollX, y: window.scrollY, scrolled: all.filter(e => e.scrollTop || e.scrollLeft).length };
    });
    assert.deepEqual(seen, { x: 0, y: 0, scrolled: 0 }, `the page scrolled after ${what}`);
    const main = (await qtWindows(page))[0];
    assert.ok(Math.abs(main.x) < 1 && Math.abs(main.y) < 1, `the main window at ${main.x},${main.y} after ${what}`);
  };
  await flows.click(page, Layout.button.开始);
  await flows.waitForSetupPanel(page);
  await flows.click(page, Layout.button.定值);
  for (const [x, y] of [[148, 172], [220, 172], [292, 172], [366, 172], [350, 97], [296, 302], [120, 140]]) {
    await page.mouse.click(x, y);
    await page.keyboard.type('1');
    await page.waitForTimeout(100);
    await expectInPlace(`a click at ${x},${y}`);
  }
}

// Help, used and closed, leaves nothing that slows the page. About's home page link opens
// the home page in a tab of its own (the test answers for the site: the machine has no
// network), and its mail link the mail program. The person then comes back to the
// program's tab, where the pointer is taken as quickly as before the links: within ten
// times the fresh page's time (and half a second, for a busy machine). Driven on behind
// the new tab instead, Chromium gave the page one frame a second at times, and every
// pointer move waited for it.
async function aboutLinks({ open }) {
  const page = await open();
  const home = 'https://velnari.example/';
  await page.context().route(`${home}**`, route =>
    route.fulfill({ contentType: 'text/html; charset=utf-8', body: '<title>Velnari</title>' }));
  await loadToGreeting(page, url);
  await closeGreeting(page);
  const rest = [300, page.velnariSize.height - 8];  // where closeGreeting left the pointer
  const quickest = () => quickestPointerMove(page, rest);
  const fresh = await quickest();
  // Help used first, as the fault was first told: opened, its text scrolled, closed.
  await page.keyboard.press('F1');
  const help = await waitForWindow(page, '帮助');
  await page.mouse.move(help.x + help.width / 2, help.y + help.height / 2);
  for (let turn = 0; turn < 5; ++turn)
    await page.mouse.wheel(0, 120);
  await page.keyboard.press('Escape');
  await waitForWindowGone(page, '帮助');
  await page.mouse.move(...rest);
  const afterHelp = await quickest();
  assert.ok(afterHelp <= Math.max(10 * fresh, 500), `a pointer move takes ${afterHelp} ms after Help, ${fresh} ms before`);
  await flows.click(page, Layout.button.关于);
  const about = await waitForWindow(page, '关于------');
  // The links' labels, at 104,82 and 104,104 inside the window (below its title bar).
  const opened = page.context().waitForEvent('page', { timeout: STEP_TIMEOUT });
  await page.mouse.click(about.x + 4 + 150, about.y + 26 + 89);
  const tab = await opened;
  await tab.waitForLoadState();
  assert.equal(tab.url(), home, 'the home page link');
  await page.mouse.click(about.x + 4 + 150, about.y + 26 + 111);
  await page.waitForTimeout(1000);
  await page.mouse.move(...rest);
  const behind = await quickest();
  await backToPage(page);
  const back = await quickest();
  console.log(`        a pointer move: ${fresh} ms fresh, ${afterHelp} ms after Help, ${behind} ms behind the links' tabs, ` +
    `${back} ms back on the page`);
  assert.ok(back <= Math.max(10 * fresh, 500),
    `a pointer move takes ${back} ms after About's links, ${fresh} ms before`);
  await expectAnswering(page, "About's links");
}

async function main() {
  const browser = await launch();
  const pages = [];
  const open = async (options = {}) => {
    const { page } = await openPage(browser, options);
    pages.push(page);
    return page;
  };
  const checks = [
    ['context menus of pickers, scroll bars, the list and Help open and act without waiting', contextMenus],
    ['a drag of selected text in Help and the list leaves the page answering', textDrags],
    ['an empty minimum box: the error box, and the program goes on', emptyMinimum],
    ['a change of scale alone redraws every window', scaleChange, browserName === 'chromium'],
    ['clicks in boxes at the edge of a small page scroll nothing', noScroll],
    ["after Help and About's links (tabs of their own), the page takes the pointer as quickly", aboutLinks],
  ];
  // VELNARI_WEB_ONLY=TEXT runs only the checks whose names hold TEXT.
  const only = process.env.VELNARI_WEB_ONLY;
  let passed = 0, failed = 0;
  for (const [name, run, runs = true] of checks.filter(([name]) => !only || name.includes(only))) {
    if (!runs) {
      console.log(`skipped ${name} (not in ${browserName})`);
      continue;
    }
    const started = Date.now();
    try {
      let timer;
      await Promise.race([run({ open }), new Promise((_, reject) => {
        timer = setTimeout(() => reject(new Error('the check took longer than 90 s')), 90000);
      })]).finally(() => clearTimeout(timer));
      ++passed;
      console.log(`ok      ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      ++failed;
      console.log(`FAILED  ${name}: ${e.message.split('\n').join('\n        ')}`);
    }
    while (pages.length)
      await pages.pop().context().close().catch(() => {});
  }
  await browser.close();
  console.log(`${passed} passed, ${failed} failed`);
  return failed ? 1 : 0;
}

runChecks(main);
