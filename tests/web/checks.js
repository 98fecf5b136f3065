// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Velnari's web page in a real browser, checked as its users meet it. Run by check.sh:
//   [VELNARI_BROWSER=firefox] node checks.js URL [SITE]
// URL is the page served by dist/web/serve.py from SITE (default build-web/dist); Chromium unless VELNARI_BROWSER says
// firefox. Each check has a fresh browser context of its own; screenshots go to
// build-web/shots/ (Firefox's to build-web/shots/firefox/). Prints one line a check and,
// last, "N passed, N failed"; exits non-zero on any failure.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {
  assert, root, browserName, shots, launch, openPage, qtWindows, waitForWindow, loadToGreeting, closeGreeting, Layout,
  screenshot, countColour, countColourful, distinctColours, waitForPicture, expectCurves, keepFailureShot, runChecks,
  LOAD_TIMEOUT,
} = require('./lib');
const flows = require('./flows');
const offline = require('./offline');

const url = process.argv[2];
const site = path.resolve(process.argv[3] || path.join(root, 'build-web/dist'));
if (!url) {
  console.error('usage: node checks.js URL [SITE]');
  process.exit(2);
}
// Within check.sh's own limit of five minutes, with time left to report.
const deadline = Date.now() + Number(process.env.VELNARI_WEB_CHECK_SECONDS || 260) * 1000;
const { FIRST_VISIT_LIMIT } = offline;

// g. The greeting, the main window after a run, the set-up panel and About at one size,
// each kept as a screenshot and judged a little.
async function screenshots({ open, url }, { width, height, scale }) {
  const folder = path.join(shots, `${width}x${height}${scale === 1 ? '' : `@${scale}`}`);
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder, { recursive: true });
  const page = await open({ width, height, scale });
  const plot = flows.plotOf(page);
  const judge = (image, name) => {
    const colours = distinctColours(image);
    assert.ok(colours >= 50, `${name}: ${colours} colours, a blank page`);
    const icons = countColourful(image, Layout.toolbarIcons) / (scale * scale);
    assert.ok(icons >= 150, `${name}: ${icons} coloured pixels in the toolbar's icons`);
    return image;
  };

  const box = await loadToGreeting(page, url);
  const greeting = judge(await screenshot(page, path.join(folder, '01-greeting.png')), '01-greeting');
  // The greeting's text: dark pixels on its light face.
  const text = countColour(greeting, { x: box.x + 10, y: box.y + 30, width: box.width - 20, height: box.height - 40 }, [0, 0, 0], 90);
  assert.ok(text >= 200 * scale * scale, `01-greeting: ${text} text pixels in the greeting`);

  await closeGreeting(page);
  await flows.runFromKeyboard(page);
  expectCurves(judge(await screenshot(page, path.join(folder, '02-tested.png')), '02-tested'), plot, '02-tested');

  await page.keyboard.press('Alt+n');
  await flows.waitForSetupPanel(page);
  judge(await screenshot(page, path.join(folder, '03-setup.png')), '03-setup');
  await page.keyboard.press('Escape');
  await flows.waitForSetupPanel(page, false);

  await flows.click(page, Layout.button.关于);
  const about = await waitForWindow(page, '关于------');
  const inside = { x: about.x + 4, y: about.y + 30, width: about.width - 8, height: about.height - 34 };
  await waitForPicture(page, 'About to be drawn', image => distinctColours(image, inside) >= 20);
  const image = judge(await screenshot(page, path.join(folder, '04-about.png')), '04-about');
  assert.ok(distinctColours(image, inside) >= 20, '04-about: the About box is blank');
}

// h. Without WebAssembly the page says so in Chinese and starts no Qt screen.
async function withoutWebAssembly({ url }) {
  const browser = await launch({ withoutWebAssembly: true });
  try {
    const { page } = await openPage(browser);
    await page.goto(url, { timeout: LOAD_TIMEOUT });
    await page.waitForFunction(() => document.body.dataset.state === 'stopped', null, { timeout: 30000 });
    const seen = await page.evaluate(() => ({
      wasm: typeof WebAssembly,
      message: document.getElementById('message').textContent,
      notice: !document.getElementById('notice').hidden,
      screen: !document.getElementById('screen').hidden,
      qt: !!document.querySelector('#qt-shadow-container'),
    }));
    assert.equal(seen.wasm, 'undefined', 'the browser still has WebAssembly: the check would prove nothing');
    assert.ok(seen.message.startsWith('您的浏览器无法运行 WebAssembly'), `the message: ${seen.message}`);
    assert.ok(seen.notice && !seen.screen && !seen.qt, `the page shows Qt's screen: ${JSON.stringify(seen)}`);
    assert.deepEqual(await qtWindows(page), []);
    await page.waitForTimeout(500);  // a page that went on loading would fail below
    assert.equal(await page.evaluate(() => document.body.dataset.state), 'stopped');
    await page.screenshot({ path: path.join(shots, 'page', 'no-webassembly.png') });
  } finally {
    await browser.close();
  }
}

// i. A program file that fails to load: the Chinese message that says so, and a reload button.
async function loadFailure({ open, url }) {
  for (const file of ['velnari.wasm', 'velnari.js']) {
    const page = await open({ expectErrors: true });
    await page.route(`**/${file}`, route => route.fulfill({ status: 404, contentType: 'text/plain', body: 'not here' }));
    await page.goto(url, { timeout: LOAD_TIMEOUT });
    await page.waitForFunction(() => document.body.dataset.state === 'stopped', null, { timeout: 60000 });
    const seen = await page.evaluate(() => ({
      message: document.getElementById('message').textContent,
      reload: !document.getElementById('again').hidden,
      screen: !document.getElementById('screen').hidden,
    }));
    assert.ok(seen.message.startsWith('无法载入程序文件'), `${file} missing: the message is ${seen.message}`);
    assert.ok(seen.message.includes(file), `${file} missing: the message names no file: ${seen.message}`);
    assert.ok(seen.reload && !seen.screen, `${file} missing: ${JSON.stringify(seen)}`);
    assert.deepEqual(await qtWindows(page), [], `${file} missing: Qt windows shown`);
    await page.screenshot({ path: path.join(shots, 'page', `without-${file}.png`) });
  }
}

// j. The loading indicator on a slow line: the program's bytes received against its size,
// rising, then 正在启动…… until the program runs. Chromium throttles its network (8 Mbit/s);
// Firefox loads at full speed, where fewer steps show.
async function loadingProgress({ open, url }) {
  const page = await open();
  await page.addInitScript(() => {
    window.velnariMessages = [];
    new MutationObserver(() => {
      const message = document.getElementById('message');
      if (message && window.velnariMessages[window.velnariMessages.length - 1] !== message.textContent)
        window.velnariMessages.push(message.textContent);
    }).observe(document, { subtree: true, childList: true, characterData: true });
  });
  if (browserName === 'chromium') {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40,
      downloadThroughput: 8e6 / 8, uploadThroughput: 1e6 / 8 });
  }
  await loadToGreeting(page, url);
  const messages = await page.evaluate(() => window.velnariMessages);
  const size = Number(await page.evaluate(() => document.body.dataset.programBytes));
  const total = (size / 1e6).toFixed(1);
  const steps = messages.map(text => /^正在载入程序：已收到 ([\d.]+) MB，共 ([\d.]+) MB（(\d+)%）$/.exec(text)).filter(Boolean);
  console.log(`    ${steps.length} steps of ${total} MB shown, then ${JSON.stringify(messages.slice(-1))}`);
  assert.ok(size > 1e6, `the page names the program's size as ${size}`);
  assert.ok(steps.length >= (browserName === 'chromium' ? 5 : 1), `the steps shown: ${JSON.stringify(messages)}`);
  for (const [, , of] of steps)
    assert.equal(of, total, 'a step names another size');
  const percents = steps.map(step => Number(step[3]));
  assert.deepEqual(percents, [...percents].sort((a, b) => a - b), 'the steps do not rise');
  assert.equal(messages[messages.length - 1], '正在启动……', 'the last word before the program runs');
}

// The requests of a first visit up to the greeting, each { url, transferred, brotli, how }:
// in Chromium as its network counts them (the DevTools protocol), elsewhere as the page
// itself sees them (Resource Timing: headers and bodies as they came).
async function firstVisitRequests(page, url) {
  if (browserName !== 'chromium') {
    await loadToGreeting(page, url);
    await page.waitForLoadState('networkidle', { timeout: 30000 });
    const all = await page.evaluate(() => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
      .map(e => ({ url: e.name, transferred: e.transferSize, encoded: e.encodedBodySize, decoded: e.decodedBodySize })));
    // Brotli makes the program a third of its size; gzip, nearly a half.
    return all.map(r => ({ ...r, brotli: r.encoded < 0.4 * r.decoded, how: `for ${r.decoded}` }));
  }
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  const requests = new Map();
  cdp.on('Network.responseReceived', e => {
    const r = requests.get(e.requestId) || {};
    const headers = Object.fromEntries(Object.entries(e.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    Object.assign(r, { url: e.response.url, encoding: headers['content-encoding'] || '' });
    requests.set(e.requestId, r);
  });
  cdp.on('Network.loadingFinished', e => {
    const r = requests.get(e.requestId) || {};
    r.transferred = e.encodedDataLength;
    requests.set(e.requestId, r);
  });
  await loadToGreeting(page, url);
  await page.waitForLoadState('networkidle', { timeout: 30000 });
  const all = [...requests.values()];
  const unfinished = all.filter(r => r.transferred === undefined);
  assert.deepEqual(unfinished.map(r => r.url), [], 'requests still open after the greeting');
  return all.map(r => ({ ...r, brotli: r.encoding === 'br', how: r.encoding || 'not compressed' }));
}

// The bytes a first visit transfers (brotli), up to the greeting.
async function firstVisitSize({ open, url }) {
  const all = await firstVisitRequests(await open(), url);
  const total = all.reduce((sum, r) => sum + r.transferred, 0);
  const wasm = all.find(r => /velnari\.wasm$/.test(r.url));
  assert.ok(wasm, 'no velnari.wasm among the requests');
  console.log(`    first visit: ${total} bytes transferred in ${all.length} requests; ` +
    `velnari.wasm ${wasm.transferred} bytes, ${wasm.how}`);
  assert.ok(wasm.brotli, 'velnari.wasm did not come brotli-compressed');
  assert.ok(total <= FIRST_VISIT_LIMIT, `a first visit transfers ${total} bytes, more than ${FIRST_VISIT_LIMIT}`);
}

async function main() {
  fs.rmSync(path.join(shots, 'failed'), { recursive: true, force: true });
  fs.mkdirSync(path.join(shots, 'page'), { recursive: true });
  const browser = await launch();
  // [check name, page, whether it must stay free of errors]: a page opened with
  // expectErrors (a file made to fail) answers for its errors itself.
  const pages = [];
  let current = '';
  const open = async (options = {}) => {
    const { page } = await openPage(browser, options);
    pages.push([current, page, !options.expectErrors]);
    return page;
  };
  const env = { open, url, site };
  const checks = [
    ['a. the greeting, then the main window', flows.greeting],
    ['b. a test run from the keyboard', flows.keyboardRun],
    ['c. list, listings, steps and curve boxes by mouse', flows.mouseTour],
    ['d. Ctrl+S as PNG and Ctrl+P: downloads of the chart and the PDF', flows.saveDownload],
    ['f. nothing stored after a run, a save and a copy but the listed files', flows.nothingStored],
    ['installable: the manifest, its icons, and Chromium\'s verdict', offline.installable],
    ['offline after one visit, then a rebuild taken whole', offline.offlineAndUpdate],
    ['g. screenshots at 1280x800', e => screenshots(e, { width: 1280, height: 800, scale: 1 })],
    ['g. screenshots at 1920x1080@2', e => screenshots(e, { width: 1920, height: 1080, scale: 2 })],
    ['h. without WebAssembly: the Chinese message', withoutWebAssembly],
    ['i. a program file missing: the Chinese message', loadFailure],
    ['j. the loading indicator: bytes received, then the start', loadingProgress],
    ['退出: the page says the program has ended', flows.quit],
    ['first visit: at most 4.0 MB transferred', firstVisitSize],
    ['e. no uncaught error and no console error in all the above', async () => {
      const errors = pages.filter(([, , clean]) => clean)
        .flatMap(([name, page]) => page.velnariErrors.map(text => `${name}: ${text}`));
      assert.deepEqual(errors, [], `errors:\n      ${errors.join('\n      ')}`);
    }],
  ];
  // VELNARI_WEB_ONLY=TEXT runs only the checks whose names hold TEXT (and e.), for a
  // developer at work on one.
  const only = process.env.VELNARI_WEB_ONLY;
  let passed = 0, failed = 0;
  for (const [name, run] of checks.filter(([name]) => !only || name.includes(only) || name.startsWith('e.'))) {
    current = name;
    const started = Date.now();
    try {
      if (Date.now() > deadline)
        throw new Error('not run: out of time');
      let timer;
      const limit = new Promise((_, reject) => {
        const ms = Math.max(1000, Math.min(150000, deadline - Date.now()));
        timer = setTimeout(() => reject(new Error(`the check took longer than ${ms / 1000} s`)), ms);
      });
      const running = run(env);
      running.catch(() => {});  // one that outlives its limit fails there, and only there
      try {
        await Promise.race([running, limit]);
      } finally {
        clearTimeout(timer);
      }
      ++passed;
      console.log(`ok      ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      ++failed;
      console.log(`FAILED  ${name}: ${e.message.split('\n').join('\n        ')}`);
      // What the check's last page showed, for whoever reads the failure.
      const last = pages.filter(([owner, page]) => owner === name && !page.isClosed()).pop();
      await keepFailureShot(last && last[1], name);
    }
    // Each check's pages end with it; their errors stay in `pages`.
    for (const [owner, page] of pages)
      if (owner === name && !page.isClosed())
        await page.context().close().catch(() => {});
  }
  await browser.close();
  console.log(`screenshots in ${path.relative(root, shots)}`);
  console.log(`${passed} passed, ${failed} failed`);
  return failed === 0 ? 0 : 1;
}

runChecks(main);
