// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Start-up benchmark (not a test: it measures and passes no judgement): how long a page
// takes from navigation until its first window is shown, for two pages built with the
// same kit and served the same way (serve.py, brotli) - Velnari against a bare Qt window.
// The loads alternate, A B A B ..., each in a fresh browser context (nothing cached).
//   node bench-startup.js DIST-A DIST-B [ROUNDS]
//   e.g. node tests/web/bench-startup.js build-web/dist build-web/bare 5
// "Shown" is the first box drawn: a Qt window with a frame (a maximised main window has
// none) that is active - Velnari's greeting, the bare page's message box. Prints each time, the medians,
// their ratio, and the bytes each load transferred.
'use strict';
const path = require('node:path');
const { launch, serve, openPage, LOAD_TIMEOUT } = require('./lib');

// Milliseconds from navigation until the active window is drawn, and bytes transferred.
async function load(browser, url) {
  const { context, page } = await openPage(browser);
  try {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    let bytes = 0;
    cdp.on('Network.loadingFinished', e => { bytes += e.encodedDataLength; });
    await page.goto(url, { timeout: LOAD_TIMEOUT });
    // Polled each frame, on the page's own clock from the navigation's start. The window's
    // element comes before its first paint: it counts as shown once its canvas has the
    // colours of a drawn box.
    const at = await page.waitForFunction(() => {
      const host = document.querySelector('#qt-shadow-container');
      const windows = host && host.shadowRoot ? [...host.shadowRoot.querySelectorAll('.qt-window')] : [];
      const active = windows.find(w => w.classList.contains('has-border') && !w.classList.contains('inactive') &&
        getComputedStyle(w).display !== 'none');
      const canvas = active && active.querySelector('canvas');
      const context = canvas && canvas.width > 0 && canvas.getContext('2d');
      if (!context)
        return false;
      const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
      const colours = new Set();
      for (let i = 0; i < data.length && colours.size < 8; i += 4)
        colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      return colours.size >= 8 && performance.now();
    }, null, { polling: 'raf', timeout: LOAD_TIMEOUT }).then(h => h.jsonValue());
    await page.waitForLoadState('networkidle', { timeout: 30000 }).catch(() => {});
    return { ms: at, bytes };
  } finally {
    await context.close();
  }
}

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function main() {
  const [a, b] = process.argv.slice(2, 4).map(folder => path.resolve(folder || ''));
  const rounds = Number(process.argv[4] || 5);
  if (!process.argv[3] || !(rounds >= 1)) {
    console.error('usage: node bench-startup.js DIST-A DIST-B [ROUNDS]');
    return 2;
  }
  const servers = [await serve(a), await serve(b)];
  const browser = await launch();
  const times = [[], []], bytes = [[], []];
  try {
    const names = [path.relative(process.cwd(), a) || a, path.relative(process.cwd(), b) || b];
    console.log(`bench-startup: ${rounds} rounds, A = ${names[0]}, B = ${names[1]}`);
    // One load of each before measuring: Chromium's own start-up is no page's.
    for (const s of servers)
      await load(browser, s.url);
    for (let round = 1; round <= rounds; ++round) {
      for (const k of [0, 1]) {
        const result = await load(browser, servers[k].url);
        times[k].push(result.ms);
        bytes[k].push(result.bytes);
        console.log(`  round ${round} ${'AB'[k]}: ${result.ms.toFixed(0)} ms, ${result.bytes} bytes`);
      }
    }
  } finally {
    await browser.close();
    await Promise.all(servers.map(s => s.stop()));
  }
  const [ma, mb] = times.map(median);
  console.log(`bench-startup: median A ${ma.toFixed(0)} ms, B ${mb.toFixed(0)} ms, A/B ${(ma / mb).toFixed(2)}`);
  console.log(`bench-startup: bytes a load, A ${median(bytes[0])}, B ${median(bytes[1])}`);
  return 0;
}

main().then(code => process.exit(code), e => {
  console.error(e);
  process.exit(1);
});
