// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The page as an app (checks.js runs these): installable, kept by its service worker for
// offline use, a new build taken whole, and nothing but the site's own listed files kept.
'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const {
  assert, root, browserName, shots, launchProfile, serve, until, loadToGreeting, waitForGreeting, closeGreeting, decodePng,
  expectCurves, screenshot, Layout, LOAD_TIMEOUT, STEP_TIMEOUT,
} = require('./lib');
const flows = require('./flows');

const FIRST_VISIT_LIMIT = 4000000;

// The list files.py made for the worker: { build, files: [{ url, integrity, size }] }.
function listOf(site) {
  const text = fs.readFileSync(path.join(site, 'velnari-files.js'), 'utf8');
  const start = text.indexOf('self.velnariFiles = ');
  assert.ok(start >= 0, 'velnari-files.js holds no list');
  return JSON.parse(text.slice(start + 'self.velnariFiles = '.length).trim().replace(/;$/, ''));
}

// Waits until the page is under the worker of `build`, its cache made whole.
async function untilKept(page, build) {
  await until(`the worker of build ${build}`, () => page.evaluate(async build => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !!(registration && registration.active && !registration.installing && navigator.serviceWorker.controller &&
      (await caches.keys()).includes('velnari-' + build));
  }, build).catch(() => false), LOAD_TIMEOUT);
}

// Everything the page has stored, each cache's entries with the SHA-256 of their bodies.
async function stored(page) {
  const found = await page.evaluate(async () => {
    const scope = (await navigator.serviceWorker.getRegistration()).scope;
    const base64 = buffer => btoa(String.fromCharCode(...new Uint8Array(buffer)));
    const cached = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      cached[name] = [];
      for (const request of await cache.keys()) {
        const body = await (await cache.match(request)).arrayBuffer();
        cached[name].push({ url: request.url.slice(scope.length),
          integrity: 'sha256-' + base64(await crypto.subtle.digest('SHA-256', body)) });
      }
      cached[name].sort((a, b) => a.url.localeCompare(b.url));
    }
    return {
      caches: cached,
      localStorage: Object.keys(localStorage),
      sessionStorage: Object.keys(sessionStorage),
      indexedDB: (await indexedDB.databases()).map(db => db.name),
      workers: (await navigator.serviceWorker.getRegistrations()).map(r => r.scope),
    };
  });
  found.cookies = (await page.context().cookies()).map(c => c.name);
  return found;
}

// What the cache of `list`'s build holds when it is whole.
const entries = list => list.files.map(({ url, integrity }) => ({ url, integrity }))
  .sort((a, b) => a.url.localeCompare(b.url));

// The page keeps the listed files of `list`'s build, byte for byte, and nothing else.
async function expectOnlyListed(page, list, label) {
  const seen = await stored(page);
  const listed = entries(list);
  assert.deepEqual(Object.keys(seen.caches), [`velnari-${list.build}`], `${label}: the caches`);
  assert.deepEqual(seen.caches[`velnari-${list.build}`], listed, `${label}: the cache's entries are not the listed files`);
  assert.equal(seen.workers.length, 1, `${label}: service workers ${seen.workers}`);
  for (const where of ['localStorage', 'sessionStorage', 'indexedDB', 'cookies'])
    assert.deepEqual(seen[where], [], `${label}: the page left something in ${where}`);
}

// A copy of the site to change and serve; gone when the process ends.
function siteCopy(site) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'velnari-site-'));
  fs.cpSync(site, copy, { recursive: true });
  process.on('exit', () => fs.rmSync(copy, { recursive: true, force: true }));
  return copy;
}

// A rebuild that changes one file of the page: velnari-page.js marks the page it runs in.
// Listed anew by files.py; the changed files' compressed copies go (the server then sends
// them as they are).
function rebuild(copy) {
  fs.appendFileSync(path.join(copy, 'velnari-page.js'), "document.documentElement.dataset.build = 'second';\n");
  execFileSync('python3', [path.join(root, 'dist/web/files.py'), copy], { stdio: 'ignore' });
  for (const file of ['index.html', 'velnari-page.js', 'velnari-files.js', 'velnari-worker.js'])
    for (const suffix of ['.br', '.gz'])
      fs.rmSync(path.join(copy, file + suffix), { force: true });
  return listOf(copy);
}

// What the server sent, from its count: { total, bodies: [{ path, encoding, bytes }] }.
function sent(countFile) {
  const bodies = fs.readFileSync(countFile, 'utf8').trim().split('\n').filter(Boolean).map(line => {
    const [file, encoding, bytes] = line.split('\t');
    return { path: file, encoding, bytes: Number(bytes) };
  });
  return { total: bodies.reduce((sum, b) => sum + b.bytes, 0), bodies };
}

// The first visit, the same page offline, then a rebuild taken on the next visit: all
// against one server of a copy of the site, stopped for the offline part and started
// again on the same port with the rebuild.
async function offlineAndUpdate({ open, site }) {
  const copy = siteCopy(site);
  const count = path.join(copy, '.count');
  let server = await serve(copy, { count });
  const port = Number(new URL(server.url).port);
  try {
    const first = listOf(copy);
    const page = await open();
    await loadToGreeting(page, server.url);
    await untilKept(page, first.build);
    await expectOnlyListed(page, first, 'after the first visit');
    // The whole first visit, the worker's fetches included, within the limit: the worker
    // keeps what the page received, so the program and its glue come once (a browser
    // may ask for an icon twice, for the tab and for the page).
    const visit = sent(count);
    for (const file of ['/velnari.wasm', '/velnari.js', '/qtloader.js'])
      assert.equal(visit.bodies.filter(b => b.path.endsWith(file)).length, 1, `${file} was not sent once`);
    const wasm = visit.bodies.find(b => b.path.endsWith('/velnari.wasm'));
    assert.ok(wasm && wasm.encoding === 'br', `velnari.wasm was sent as ${wasm && wasm.encoding}`);
    console.log(`    first visit with the worker's copy: ${visit.total} bytes in ${visit.bodies.length} bodies`);
    assert.ok(visit.total <= FIRST_VISIT_LIMIT, `a first visit sends ${visit.total} bytes, more than ${FIRST_VISIT_LIMIT}`);

    // No network: the reload reaches the greeting and a test run draws its curves.
    await server.stop();
    fs.rmSync(count, { force: true });
    await loadToGreeting(page, server.url);
    await closeGreeting(page);
    await flows.runFromKeyboard(page);
    const plot = Layout.plot(page.velnariSize.width, page.velnariSize.height);
    expectCurves(await screenshot(page, path.join(shots, 'page', 'offline-run.png')), plot, 'offline');
    await expectOnlyListed(page, first, 'offline');

    // A new build on the server: the next visit still runs the old build whole and offers
    // the new one; its 重新载入 runs the new build, from the new cache alone.
    const second = rebuild(copy);
    assert.notEqual(second.build, first.build, 'the rebuild kept the build name');
    server = await serve(copy, { port, count });
    await loadToGreeting(page, server.url);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.build), undefined,
      'the old worker served a file of the new build');
    await page.waitForFunction(() => document.body.dataset.update === 'ready' &&
      !document.getElementById('update').hidden, null, { timeout: LOAD_TIMEOUT });
    await page.screenshot({ path: path.join(shots, 'page', 'update-ready.png') });
    // Both builds' caches now, each whole: the old one serves until the page's word.
    const both = await stored(page);
    assert.deepEqual(Object.keys(both.caches).sort(), [`velnari-${first.build}`, `velnari-${second.build}`].sort(),
      'the caches with the new build ready');
    assert.deepEqual(both.caches[`velnari-${first.build}`], entries(first), 'the old cache, the new build ready');
    assert.deepEqual(both.caches[`velnari-${second.build}`], entries(second), 'the new cache, the new build ready');
    // The page reloads itself into the new build.
    await page.click('#take-update');
    await page.waitForFunction(() => document.documentElement.dataset.build === 'second', null, { timeout: LOAD_TIMEOUT });
    await waitForGreeting(page);
    assert.equal(await page.evaluate(() => document.documentElement.dataset.build), 'second');
    await untilKept(page, second.build);
    await expectOnlyListed(page, second, 'after the update');
  } finally {
    await server.stop();
  }
}

// Chromium's own verdict (the DevTools protocol), in a profile on disk as a person's is,
// and the manifest's icons as drawn.
async function installable({ site, url }) {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'velnari.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Velnari测试');
  assert.equal(manifest.lang, 'zh-CN');
  assert.equal(manifest.display, 'standalone');
  // Relative: wherever the folder is hosted, the app starts and ends there.
  assert.equal(manifest.start_url, './');
  assert.equal(manifest.scope, './');
  const icons = manifest.icons.filter(icon => icon.type === 'image/png').map(icon => {
    const image = decodePng(fs.readFileSync(path.join(site, icon.src)));
    assert.equal(`${image.width}x${image.height}`, icon.sizes, `${icon.src}: its size`);
    // The corner: clear for the plain icon's rounded square, the background for a
    // maskable one, which fills to the edges.
    const alpha = image.data[3];
    assert.equal(alpha, icon.purpose === 'maskable' ? 255 : 0, `${icon.src}: the corner's alpha`);
    return `${icon.sizes} ${icon.purpose}`;
  });
  assert.deepEqual(icons.sort(), ['192x192 any', '512x512 any', '512x512 maskable']);
  if (browserName !== 'chromium')
    return;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velnari-profile-'));
  const context = await launchProfile(profile);
  try {
    const page = context.pages()[0] || await context.newPage();
    page.velnariSize = { width: 1280, height: 720, scale: 1 };
    await loadToGreeting(page, url);
    await untilKept(page, listOf(site).build);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'Chromium finds the page not installable');
    const { url: manifestUrl, errors } = await cdp.send('Page.getAppManifest');
    assert.ok(manifestUrl.endsWith('/velnari.webmanifest'), `the manifest: ${manifestUrl}`);
    assert.deepEqual(errors, [], 'the manifest has errors');
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

module.exports = { offlineAndUpdate, installable, listOf, untilKept, expectOnlyListed, FIRST_VISIT_LIMIT, STEP_TIMEOUT };
