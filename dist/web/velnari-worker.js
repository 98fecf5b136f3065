const BUILD = 'unlisted';
// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The page's service worker: after one visit the page starts without the network. It
// keeps exactly the files velnari-files.js lists (made by dist/web/files.py with the
// build's name, which also stands on the first line above), in one cache named after the
// build, each fetched with its SHA-256 as integrity. A new build installs beside the old
// one: the old worker goes on serving the old cache until the new worker has every file
// of its own list, whole and matching; then the page offers a reload (or the next visit
// takes it), and the new worker drops the old cache. Nothing else is stored.
'use strict';
self.importScripts('velnari-files.js');
const listed = self.velnariFiles;
// A worker and a list of two builds (a site half copied) never go together.
if (!listed || listed.build !== BUILD)
  throw new Error(`velnari-worker.js of build ${BUILD} got the list of build ${listed && listed.build}`);

const PREFIX = 'velnari-';
const CACHE = PREFIX + BUILD;
const scope = new URL(self.registration.scope);
const byUrl = new Map(listed.files.map(file => [new URL(file.url, scope).href, file]));
const PAGE = new URL('index.html', scope).href;

// One file, whole and as listed. The copy the page itself has just received (the
// browser's HTTP cache) serves where it matches, so that a first visit downloads nothing
// twice; a stale one fails its integrity and is fetched anew.
async function fetchListed(url, file) {
  try {
    return await fetch(url, { integrity: file.integrity, cache: 'force-cache' });
  } catch (e) {
    return fetch(url, { integrity: file.integrity, cache: 'reload' });
  }
}

self.addEventListener('install', event => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all([...byUrl].map(async ([url, file]) => {
      if (await cache.match(url))
        return;
      const response = await fetchListed(url, file);
      if (!response.ok)
        throw new Error(`${file.url}: ${response.status}`);
      await cache.put(url, response);
    }));
    // The first build takes the page at once; a later one waits for the page's word or
    // for its next visit.
    if (!self.registration.active)
      await self.skipWaiting();
  })());
});

self.addEventListener('activate', event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name !== CACHE)
        await caches.delete(name);
    await self.clients.claim();
  })());
});

// The page's 重新载入 of a new build.
self.addEventListener('message', event => {
  if (event.data === 'take-over')
    self.skipWaiting();
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET')
    return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  let key = url.href;
  if (request.mode === 'navigate' && key === scope.href)
    key = PAGE;
  if (!byUrl.has(key))
    return;  // not the program's: the network, as without a worker
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    return (await cache.match(key)) || fetch(request);
  })());
});
