// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Start-up benchmark (not a test: it measures and passes no judgement): how long a page
// takes from navigation until its first window is shown, for two pages built with the
// same kit and served the same way (serve.py, brotli) - Velnari against a bare Qt window.
// The loads alternate, A B A B ..., each in a fresh browser context (nothing cached).
//   node bench-startup.js DIST-A DIST-B [ROUNDS] [--phone]
//   e.g. node tests/web/bench-startup.js build-web/dist build-web/bare 5
// With --phone, as a phone on a mobile line: Chromium's CPU slowed four times and its
// network throttled (9 Mbit/s down, 1.5 Mbit/s up, 150 ms round trip); each round then
// also times a repeat visit in the same profile, once a page's service worker keeps the
// site (a page without one comes from the browser's HTTP cache).
// "Shown" is the first box drawn: a Qt window with a frame (a maximised main window has
// none) that is active - Velnari's greeting, the bare page's message box. Prints each time, the medians,
// their ratio, and the bytes each load transferred.
'use strict';
const path = require('node:path');
const { launch, serve, openPage, LOAD_TIMEOUT } = require('./lib');

const PHONE = { cpu: 4, latency: 150, down: 9e6 / 8, up: 1.5e6 / 8 };

// A first visit and, with `repeat`, a repeat visit: { ms, bytes } of each.
async function load(browser, url, { phone = false, repeat = false } = {}) {
  const { context, page } = await openPage(browser);
  try {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    if (phone) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: PHONE.cpu });
      await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: PHONE.latency,
        downloadThroughput: PHONE.down, uploadThroughput: PHONE.up, connectionType: 'cellular4g' });
    }
    const counter = { bytes: 0 };
    cdp.on('Network.loadingFinished', e => { counter.bytes += e.encodedDataLength; });
    const first = await visit(page, url, counter);
    if (!repeat)
      return first;
    // The worker's cache whole (where the page has a worker), then the same page again.
    await page.waitForFunction(async () => {
      if (!navigator.serviceWorker || !(await navigator.serviceWorker.getRegistration()))
        return true;
      const registration = await navigator.serviceWorker.getRegistration();
      return !!(registration.active && navigator.serviceWorker.controller);
    }, null, { polling: 250, timeout: LOAD_TIMEOUT });
    counter.bytes = 0;
    return { first, again: await visit(page, url, counter) };
  } finally {
    await context.close();
  }
}

// Milliseconds from navigation until the active window is drawn, and bytes transferred.
async function visit(page, url, counter) {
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
  // Where the page marks it: the program compiled, so that its own start can be told from
  // the download and the compilation.
  const compiled = await page.evaluate(() => {
    const mark = performance.getEntriesByName('velnari-compiled')[0];
    return mark ? mark.startTime : null;
  });
  await page.waitForLoadState('networkidle', { timeout: 30000 }).catch(() => {});
  return { ms: at, bytes: counter.bytes, start: compiled === null ? null : at - compiled };
}

const median = values => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function main() {
  const [a, b] = process.argv.slice(2, 4).map(folder => path.resolve(folder || ''));
  const options = process.argv.slice(4);
  const phone = options.includes('--phone');
  const rounds = Number(options.find(o => /^\d+$/.test(o)) || 5);
  if (!process.argv[3] || !(rounds >= 1)) {
    console.error('usage: node bench-startup.js DIST-A DIST-B [ROUNDS] [--phone]');
    return 2;
  }
  if (phone)
    return phoneRounds(a, b, rounds);
  const servers = [await serve(a), await serve(b)];
  const browser = await launch();
  const times = [[], []], bytes = [[], []], starts = [[], []];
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
        if (result.start !== null)
          starts[k].push(result.start);
        console.log(`  round ${round} ${'AB'[k]}: ${result.ms.toFixed(0)} ms, ${result.bytes} bytes` +
          (result.start === null ? '' : `, ${result.start.toFixed(0)} ms of it from the compiled program`));
      }
    }
  } finally {
    await browser.close();
    await Promise.all(servers.map(s => s.stop()));
  }
  const [ma, mb] = times.map(median);
  console.log(`bench-startup: median A ${ma.toFixed(0)} ms, B ${mb.toFixed(0)} ms, A/B ${(ma / mb).toFixed(2)}`);
  console.log(`bench-startup: bytes a load, A ${median(bytes[0])}, B ${median(bytes[1])}`);
  if (starts[0].length && starts[1].length)
    console.log(`bench-startup: from the compiled program to the window, median A ${median(starts[0]).toFixed(0)} ms, ` +
      `B ${median(starts[1]).toFixed(0)} ms, A/B ${(median(starts[0]) / median(starts[1])).toFixed(2)}`);
  return 0;
}

// First and repeat visits of both pages, slowed as a phone, alternating A B A B ...
async function phoneRounds(a, b, rounds) {
  const servers = [await serve(a), await serve(b)];
  const browser = await launch();
  const first = [[], []], again = [[], []], bytes = [[], []], againBytes = [[], []];
  try {
    console.log(`bench-startup --phone: ${rounds} rounds, CPU / ${PHONE.cpu}, ${PHONE.down * 8 / 1e6} Mbit/s down, ` +
      `${PHONE.latency} ms round trip; A = ${a}, B = ${b}`);
    for (const s of servers)
      await load(browser, s.url);
    for (let round = 1; round <= rounds; ++round) {
      for (const k of [0, 1]) {
        const result = await load(browser, servers[k].url, { phone: true, repeat: true });
        first[k].push(result.first.ms);
        again[k].push(result.again.ms);
        bytes[k].push(result.first.bytes);
        againBytes[k].push(result.again.bytes);
        console.log(`  round ${round} ${'AB'[k]}: first ${result.first.ms.toFixed(0)} ms (${result.first.bytes} bytes), ` +
          `repeat ${result.again.ms.toFixed(0)} ms (${result.again.bytes} bytes)`);
      }
    }
  } finally {
    await browser.close();
    await Promise.all(servers.map(s => s.stop()));
  }
  const m = values => median(values).toFixed(0);
  console.log(`bench-startup --phone: first visit median A ${m(first[0])} ms, B ${m(first[1])} ms, ` +
    `A/B ${(median(first[0]) / median(first[1])).toFixed(2)}`);
  console.log(`bench-startup --phone: repeat visit median A ${m(again[0])} ms, B ${m(again[1])} ms; ` +
    `A repeat/first ${(median(again[0]) / median(first[0])).toFixed(2)}`);
  console.log(`bench-startup --phone: bytes, first visit A ${median(bytes[0])}, B ${median(bytes[1])}; ` +
    `repeat visit A ${median(againBytes[0])}, B ${median(againBytes[1])}`);
  return 0;
}

main().then(code => process.exit(code), e => {
  console.error(e);
  process.exit(1);
});
