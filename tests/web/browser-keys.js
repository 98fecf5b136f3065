// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Which keys a browser lets reach a page: each key pressed as a person presses it (a real X
// key event from xdotool, so that the browser's own shortcuts come first, which
// Playwright's keys skip) into a headed browser on the display of browser-keys.sh, a
// fresh browser a key. The page is a plain one that cancels every key it gets
// (PLAIN-URL), or the program after its greeting (SITE-URL, with --program), which shows
// what the program did: its focused control, its live regions, whether it has quit.
//   node browser-keys.js MODE URL [--program] KEY...
// MODE: chromium-tab, chromium-app (a window of its own, as the installed app runs),
// chromium-fullscreen (the browser's full screen, as F11 gives), firefox-tab. KEY in
// xdotool's names (ctrl+n, alt+Prior). Prints a line a key: whether the page got it, and
// what else happened (a new browser window, the browser gone).
'use strict';
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium, firefox } = require('playwright-core');

const [mode, url, ...rest] = process.argv.slice(2);
const program = rest[0] === '--program';
const keys = program ? rest.slice(1) : rest;
if (!['chromium-tab', 'chromium-app', 'chromium-fullscreen', 'firefox-tab'].includes(mode) || !url || !keys.length) {
  console.error('usage: node browser-keys.js chromium-tab|chromium-app|chromium-fullscreen|firefox-tab URL [--program] KEY...');
  process.exit(2);
}
const pause = ms => new Promise(done => setTimeout(done, ms));
const xdotool = (...args) => {
  try {
    return execFileSync('xdotool', args, { encoding: 'utf8' }).trim();
  } catch (e) {
    return '';  // xdotool search finds no window
  }
};
const browserWindows = () =>
  xdotool('search', '--onlyvisible', '--class', mode.startsWith('chromium') ? 'chromium' : 'firefox').split('\n').filter(Boolean).length;

// Debian's Chromium, on a DevTools port of its own, or Firefox ESR through Playwright.
async function openBrowser() {
  if (mode === 'firefox-tab') {
    const browser = await firefox.launch({ channel: 'moz-firefox-esr', executablePath: '/usr/bin/firefox-esr', headless: false, timeout: 60000 });
    const page = await (await browser.newContext({ viewport: null })).newPage();
    await page.goto(url);
    return { page, close: () => browser.close().catch(() => {}) };
  }
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velnari-keys-'));
  const args = ['--no-sandbox', '--disable-gpu', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--password-store=basic',
    '--disable-features=Translate', `--user-data-dir=${profile}`, '--remote-debugging-port=0',
    '--window-position=0,0', '--window-size=1280,800'];
  if (mode === 'chromium-fullscreen')
    args.push('--start-fullscreen');
  args.push(mode === 'chromium-app' ? `--app=${url}` : url);
  const child = spawn('/usr/bin/chromium', args, { stdio: 'ignore' });
  const gone = new Promise(done => child.once('exit', done));
  let port;
  for (let i = 0; i < 100 && !port; i++) {
    await pause(100);
    try {
      port = fs.readFileSync(path.join(profile, 'DevToolsActivePort'), 'utf8').split('\n')[0];
    } catch (e) {
      // not written yet
    }
  }
  const browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`);
  let page;
  for (let i = 0; i < 100 && !page; i++) {
    page = browser.contexts()[0].pages().find(p => p.url().startsWith(url));
    if (!page)
      await pause(100);
  }
  const close = async () => {
    await browser.close().catch(() => {});
    child.kill();
    await gone;
    try {
      fs.rmSync(profile, { recursive: true, force: true });
    } catch (e) {
      // Chromium's crash handler outlives it a while; browser-keys.sh clears its TMPDIR.
    }
  };
  return { page, close };
}

// What the page heard: its key downs, and whether it lost the focus.
function listen() {
  window.velnariKeysHeard = [];
  const plain = !document.querySelector('#screen');
  window.addEventListener('keydown', event => {
    window.velnariKeysHeard.push(event.code);
    if (plain)
      event.preventDefault();
  }, true);
}

function programState() {
  const root = document.querySelector('#qt-shadow-container').shadowRoot;
  const focus = root.activeElement && root.activeElement.getAttribute('aria-label');
  const live = ['polite', 'assertive'].map(w => (document.getElementById('velnari-' + w) || {}).textContent || '').join(' ').trim();
  return document.body.dataset.state === 'running' ? `focus ${focus}${live ? `, said ${live}` : ''}` : 'the program has quit';
}

async function pressOne(key) {
  const { page, close } = await openBrowser();
  try {
    await page.waitForLoadState('load');
    if (program)
      await page.waitForFunction(() => {
        const host = document.querySelector('#qt-shadow-container');
        const focus = host && host.shadowRoot.activeElement;
        return focus && focus.getAttribute('aria-label') === '确定';
      }, null, { timeout: 90000 });
    await page.evaluate(listen);
    xdotool('mousemove', '640', '400');
    await pause(500);
    if (program) {
      xdotool('key', 'Return');  // the greeting answered: the main window has the keys
      await pause(800);
    }
    const before = browserWindows();
    await page.evaluate(() => { window.velnariKeysHeard.length = 0; });
    xdotool('key', '--delay', '100', key);
    await pause(1200);
    const after = browserWindows();
    let heard, state = '';
    try {
      heard = (await page.evaluate(() => window.velnariKeysHeard)).some(code => !/^(Control|Alt|Shift)/.test(code));
      if (program)
        state = await page.evaluate(programState);
    } catch (e) {
      heard = false;
    }
    const browser = after > before ? 'a new browser window' : after === 0 ? 'the browser has quit' : '';
    console.log(`${mode}\t${key}\t${heard ? 'reaches the page' : 'never reaches the page'}\t${[browser, state].filter(Boolean).join('; ')}`);
  } finally {
    await close();
  }
}

(async () => {
  for (const key of keys)
    await pressOne(key);
  process.exit(0);
})().catch(e => {
  console.error(e);
  process.exit(1);
});
