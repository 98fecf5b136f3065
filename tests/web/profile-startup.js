// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// Where the program's own start goes in Chromium (a tool, not a test): loads a page, takes
// Chromium's CPU profile (DevTools' Profiler domain, sampled every 100 µs) until the
// greeting is drawn, and prints the functions that cost most from the program compiled
// (the page's mark `velnari-compiled`) to the greeting, by their own time and with what
// they call. Function names come with a build linked with --profiling-funcs
// (VELNARI_WEB_PROFILING=1 scripts/web.sh).
//   node profile-startup.js DIST [ROUNDS] [TOP]
'use strict';
const path = require('node:path');
const { launch, serve, openPage, waitForGreeting, LOAD_TIMEOUT } = require('./lib');

// One load's samples from the compiled program until the greeting is drawn, the browser's
// idle time left out: [[frame names, root first]], and how long they took (ms).
async function profile(browser, url) {
  const { context, page } = await openPage(browser);
  try {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
    await cdp.send('Profiler.start');
    await page.goto(url, { timeout: LOAD_TIMEOUT });
    await waitForGreeting(page);
    const { profile } = await cdp.send('Profiler.stop');
    const since = await page.evaluate(() => performance.now() - performance.getEntriesByName('velnari-compiled')[0].startTime);
    const nodes = new Map(profile.nodes.map(n => [n.id, n]));
    const parent = new Map();
    for (const n of profile.nodes)
      for (const c of n.children || [])
        parent.set(c, n.id);
    // The profile's clock is not the page's: its end is taken as the page's "now" at stop.
    // The greeting is seen drawn a little after it was; what follows it is idle.
    let t = profile.startTime;
    const times = profile.timeDeltas.map(d => (t += d));
    const from = profile.endTime - since * 1000;
    const stacks = [];
    let busy = 0;
    profile.samples.forEach((id, i) => {
      if (times[i] < from || nodes.get(id).callFrame.functionName === '(idle)')
        return;
      const names = [];
      for (let n = id; n !== undefined; n = parent.get(n)) {
        const f = nodes.get(n).callFrame;
        names.unshift(f.functionName || `(${f.url.split('/').pop() || 'anonymous'})`);
      }
      stacks.push(names);
      busy += profile.timeDeltas[i] / 1000;
    });
    return { stacks, ms: busy };
  } finally {
    await context.close();
  }
}

async function main() {
  const dist = path.resolve(process.argv[2] || '');
  const rounds = Number(process.argv[3] || 3);
  const top = Number(process.argv[4] || 25);
  if (!process.argv[2]) {
    console.error('usage: node profile-startup.js DIST [ROUNDS] [TOP]');
    return 2;
  }
  const server = await serve(dist);
  const browser = await launch();
  const self = new Map(), total = new Map();
  const trees = { n: 0, children: new Map() };
  let samples = 0, ms = 0;
  try {
    await profile(browser, server.url);  // Chromium's own start is no page's
    for (let round = 0; round < rounds; ++round) {
      const result = await profile(browser, server.url);
      ms += result.ms;
      samples += result.stacks.length;
      for (const names of result.stacks) {
        let node = trees;
        for (const name of names) {
          if (!node.children.has(name))
            node.children.set(name, { n: 0, children: new Map() });
          node = node.children.get(name);
          node.n++;
        }
        const leaf = names[names.length - 1];
        self.set(leaf, (self.get(leaf) || 0) + 1);
        for (const name of new Set(names))
          total.set(name, (total.get(name) || 0) + 1);
      }
    }
  } finally {
    await browser.close();
    await server.stop();
  }
  const share = n => `${(100 * n / samples).toFixed(1).padStart(5)} %`;
  // On a busy machine the samples come further apart than asked, and the busy time grows
  // with the time the page waited for a core.
  console.log(`profile-startup: ${rounds} loads, from the compiled program to the greeting ` +
    `${(samples / rounds).toFixed(0)} samples a load, ${(ms / rounds).toFixed(0)} ms busy`);
  for (const [title, counts] of [['own time', self], ['with what it calls', total]]) {
    console.log(`-- ${title}`);
    for (const [name, n] of [...counts].sort((x, y) => y[1] - x[1]).slice(0, top))
      console.log(`${share(n)}  ${name.slice(0, 150)}`);
  }
  if (process.env.VELNARI_PROFILE_TREE)
    printTree(trees, samples, Number(process.env.VELNARI_PROFILE_TREE));
  return 0;
}

// The calls top-down, each at least `percent` of the samples.
function printTree(tree, samples, percent) {
  const walk = (node, depth) => {
    for (const [name, child] of [...node.children].sort((x, y) => y[1].n - x[1].n)) {
      if (100 * child.n / samples < percent)
        continue;
      console.log(`${(100 * child.n / samples).toFixed(1).padStart(5)} % ${' '.repeat(depth)}${name.slice(0, 120)}`);
      walk(child, depth + 1);
    }
  };
  walk(tree, 0);
}

main().then(code => process.exit(code), e => {
  console.error(e);
  process.exit(1);
});
