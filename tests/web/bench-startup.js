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
// their ratio, and the bytes each load transferred: as the page counts them, and as the
// server sent them once the page's service worker has kept the site (the worker fetches
// what the page did not get whole; a page without a worker sends what the page asked).
// Each first visit is also split into the download (until the program's last byte), the
// compiling that remains after it (until the page's mark `velnari-compiled`) and the
// program's own start (from there to the box).
'use strict';
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launch, serve, openPage, LOAD_TIMEOUT } = require('./lib');

const PHONE = { cpu: 4, latency: 150, down: 9e6 / 8, up: 1.5e6 / 8 };

// A server of `folder` that counts what it sends: { url, stop(), sent() }, where sent()
// gives the bytes sent since the last call.
async function countingServer(folder) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velnari-bench-'));
  const count = path.join(dir, 'count');
  const server = await serve(folder, { count });
  const sent = () => {
    if (!fs.existsSync(count))
      return 0;
    const lines = fs.readFileSync(count, 'utf8').split('\n').filter(Boolean);
    fs.rmSync(count);
    return lines.reduce((sum, line) => sum + Number(line.split('\t')[2]), 0);
  };
  const stop = async () => {
    await server.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  };
  return { url: server.url, sent, stop };
}

// Until the page's service worker, where it has one, controls the page: by then it has
// kept every listed file.
function untilKept(page) {
  return page.waitForFunction(async () => {
    const registration = navigator.serviceWorker && await navigator.serviceWorker.getRegistration();
    return !registration || !!(registration.active && navigator.serviceWorker.controller);
  }, null, { polling: 250, timeout: LOAD_TIMEOUT });
}

// A first visit and, with `repeat`, a repeat visit: { ms, bytes, start, download, compile }
// of each (see visit), and of the first visit `sent`, the bytes the server sent for it with
// the worker's copy.
async function load(browser, server, { phone = false, repeat = false } = {}) {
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
    server.sent();
    const first = await visit(page, server.url, counter);
    await untilKept(page);
    first.sent = server.sent();
    if (!repeat)
      return first;
    counter.bytes = 0;
    return { first, again: await visit(page, server.url, counter) };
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
  const { compiled, arrived } = await page.evaluate(() => {
    const mark = performance.getEntriesByName('velnari-compiled')[0];
    const wasm = performance.getEntriesByType('resource').find(e => new URL(e.name).pathname.endsWith('.wasm'));
    return { compiled: mark ? mark.startTime : null, arrived: wasm ? wasm.responseEnd : null };
  });
  await page.waitForLoadState('networkidle', { timeout: 30000 }).catch(() => {});
  const split = compiled !== null && arrived !== null;
  return { ms: at, bytes: counter.bytes, start: compiled === null ? null : at - compiled,
           download: split ? arrived : null, compile: split ? Math.max(0, compiled - arrived) : null };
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
  const servers = [await countingServer(a), await countingServer(b)];
  const browser = await launch();
  const results = [[], []];
  try {
    const names = [path.relative(process.cwd(), a) || a, path.relative(process.cwd(), b) || b];
    console.log(`bench-startup: ${rounds} rounds, A = ${names[0]}, B = ${names[1]}`);
    // One load of each before measuring: Chromium's own start-up is no page's.
    for (const s of servers)
      await load(browser, s);
    for (let round = 1; round <= rounds; ++round) {
      for (const k of [0, 1]) {
        const result = await load(browser, servers[k]);
        results[k].push(result);
        console.log(`  round ${round} ${'AB'[k]}: ${result.ms.toFixed(0)} ms, ${result.bytes} bytes ` +
          `(${result.sent} with the worker's copy)${splitText(result)}`);
      }
    }
  } finally {
    await browser.close();
    await Promise.all(servers.map(s => s.stop()));
  }
  const [ma, mb] = results.map(r => medianOf(r, 'ms'));
  console.log(`bench-startup: median A ${ma.toFixed(0)} ms, B ${mb.toFixed(0)} ms, A/B ${(ma / mb).toFixed(2)}`);
  console.log(`bench-startup: bytes a load, A ${medianOf(results[0], 'bytes')}, B ${medianOf(results[1], 'bytes')}; ` +
    `with the worker's copy A ${medianOf(results[0], 'sent')}, B ${medianOf(results[1], 'sent')}`);
  const [sa, sb] = results.map(r => medianOf(r, 'start'));
  if (sa !== null && sb !== null)
    console.log(`bench-startup: from the compiled program to the window, median A ${sa.toFixed(0)} ms, ` +
      `B ${sb.toFixed(0)} ms, A/B ${(sa / sb).toFixed(2)}`);
  console.log(`bench-startup: download / compile / program, medians: A ${splitMedians(results[0])}; ` +
    `B ${splitMedians(results[1])}`);
  return 0;
}

// The median of a field over the results that have it (null if none has).
function medianOf(results, field) {
  const values = results.map(r => r[field]).filter(v => v !== null && v !== undefined);
  return values.length ? median(values) : null;
}

const ms = value => (value === null ? '-' : value.toFixed(0));
const splitText = r => (r.download === null ? '' :
  `; download ${ms(r.download)} / compile ${ms(r.compile)} / program ${ms(r.start)} ms`);
const splitMedians = results =>
  `${['download', 'compile', 'start'].map(field => ms(medianOf(results, field))).join(' / ')} ms`;

// First and repeat visits of both pages, slowed as a phone, alternating A B A B ...
async function phoneRounds(a, b, rounds) {
  const servers = [await countingServer(a), await countingServer(b)];
  const browser = await launch();
  const first = [[], []], again = [[], []];
  try {
    console.log(`bench-startup --phone: ${rounds} rounds, CPU / ${PHONE.cpu}, ${PHONE.down * 8 / 1e6} Mbit/s down, ` +
      `${PHONE.latency} ms round trip; A = ${a}, B = ${b}`);
    for (const s of servers)
      await load(browser, s);
    for (let round = 1; round <= rounds; ++round) {
      for (const k of [0, 1]) {
        const result = await load(browser, servers[k], { phone: true, repeat: true });
        first[k].push(result.first);
        again[k].push(result.again);
        console.log(`  round ${round} ${'AB'[k]}: first ${result.first.ms.toFixed(0)} ms (${result.first.bytes} bytes, ` +
          `${result.first.sent} with the worker's copy${splitText(result.first)}), ` +
          `repeat ${result.again.ms.toFixed(0)} ms (${result.again.bytes} bytes)`);
      }
    }
  } finally {
    await browser.close();
    await Promise.all(servers.map(s => s.stop()));
  }
  const [fa, fb] = first.map(r => medianOf(r, 'ms'));
  const [ra, rb] = again.map(r => medianOf(r, 'ms'));
  console.log(`bench-startup --phone: first visit median A ${ms(fa)} ms, B ${ms(fb)} ms, A/B ${(fa / fb).toFixed(2)}`);
  console.log(`bench-startup --phone: repeat visit median A ${ms(ra)} ms, B ${ms(rb)} ms; ` +
    `A repeat/first ${(ra / fa).toFixed(2)}`);
  console.log(`bench-startup --phone: bytes, first visit A ${medianOf(first[0], 'bytes')}, B ${medianOf(first[1], 'bytes')} ` +
    `(with the worker's copy A ${medianOf(first[0], 'sent')}, B ${medianOf(first[1], 'sent')}); ` +
    `repeat visit A ${medianOf(again[0], 'bytes')}, B ${medianOf(again[1], 'bytes')}`);
  console.log(`bench-startup --phone: first visit download / compile / program, medians: ` +
    `A ${splitMedians(first[0])}; B ${splitMedians(first[1])}`);
  return 0;
}

main().then(code => process.exit(code), e => {
  console.error(e);
  process.exit(1);
});
