// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The gestures a phone's user makes, by touch alone in Chromium's device emulation (the
// page and fingers of phone.js), at the sizes of SIZES: a swipe scrolls the result list
// and Help and runs on after the lift, selecting nothing; a tap on the chart shows the
// day's tip, in front of every window, until the next tap; a finger held still opens the
// chart's menu while it is down, and its lift runs no command; two fingers spread or
// closed zoom the curves in and out, moved together they move them. Run by check.sh:
//   node touch-gestures.js URL
// Screenshots go to build-web/shots/touch-WxH@S/. Prints one line a check and, last,
// "N passed, N failed"; exits non-zero on any failure.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { assert, shots, launch, until, qtWindows, waitForWindow, keepFailureShot, runChecks, runCheckList } = require('./lib');
const { uprightBar, widgets, widget, tap, drag, waitForWidget, tipStacking, openPhone, loadPastGreeting, keepShot } = require('./touchkit');

const url = process.argv[2];
const deadline = Date.now() + Number(process.env.VELNARI_WEB_CHECK_SECONDS || 260) * 1000;

// [width, height, device pixel ratio] in CSS pixels: phones upright and across, a tablet.
const SIZES = [[390, 844, 3], [360, 640, 2], [640, 360, 2], [844, 390, 3], [820, 1180, 2]];
// How long a finger is held still for the menu at most: phones answer within about half a
// second (the time taken is printed); the rest is for the page on a busy machine.
const HOLD_ANSWER = 3000;

// ---- fingers through the DevTools protocol ------------------------------------------

async function touch(page, type, points) {
  if (!page.velnariTouch)
    page.velnariTouch = await page.context().newCDPSession(page);
  await page.velnariTouch.send('Input.dispatchTouchEvent',
    { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
}

// The plot of the chart: where its curves are drawn (the probe's place of the chart's plot
// area, which lies lower where the marks' names take lines above it).
async function plotOf(page) {
  const chart = await widget(page, 'Chart1');
  assert.ok(Array.isArray(chart.plot), 'the chart tells no plot area');
  const [x, y, width, height] = chart.plot;
  const plot = { x: chart.x + x, y: chart.y + y, width, height };
  return (fx, fy) => [plot.x + plot.width * fx, plot.y + plot.height * fy];
}

async function chartDays(page) {
  const { days } = await widget(page, 'Chart1');
  assert.ok(Array.isArray(days), 'the chart tells no days');
  return days;
}

// The tip shown, if any: the tooltip window's text.
async function tipOf(page) {
  const tip = (await widgets(page)).find(w => w.class === 'QTipLabel');
  return tip || null;
}

// ---- one page a size, set up by taps; a failed check leaves a fresh page to the next --

function session(browser, size, pages) {
  let page = null;
  return {
    async page() {
      if (page && !page.isClosed())
        return page;
      page = await openPhone(browser, size);
      pages.push(page);
      await loadPastGreeting(page, url);
      // A run of the birthday the picker offers: the gestures need no date entry.
      await tap(page, 'SpeedBnNew');
      await waitForWidget(page, 'PanelLR');
      await tap(page, 'BnCeShi');
      await waitForWidget(page, 'PanelLR', false);
      return page;
    },
    drop() {
      if (page && !page.isClosed())
        page.context().close().catch(() => {});
      page = null;
    },
    folder: (() => {
      const folder = path.join(shots, `touch-${size[0]}x${size[1]}@${size[2]}`);
      fs.rmSync(folder, { recursive: true, force: true });
      fs.mkdirSync(folder, { recursive: true });
      return folder;
    })(),
  };
}

// ---- the checks -----------------------------------------------------------------------

// Taps on the chart after a first one on a day, each at a fraction of the plot's width
// across its middle, or OFF it (just above it, on the chart): after each, the tip of the
// day tapped is shown in front of every window and stays, or none is shown after a tap off
// the plot. The page raises the main window at every touch of it.
const OFF = 'off the plot';
const TIP_TAPS = [
  ['another day', [0.7]],
  ['the same day again', [0.3]],
  ['days to and fro', [0.7, 0.3, 0.7]],
  ['off the plot, then a day', [OFF, 0.5]],
];

// The tip once the page has settled after a tap: the day's, in front of every window, or
// none; `text`, when given, is the one it must show.
async function expectTip(page, tapped, shown, text) {
  const onPlot = tapped !== OFF;
  let last;
  const settled = async () => {
    last = await tipStacking(page);
    if (!onPlot)
      return !last;
    return last && last.placed && last.over.length === 0 && /^\d{4}-\d{1,2}-\d{1,2}\n/.test(last.text) &&
      (text === undefined || last.text === text);
  };
  const said = () => (last ? `the tip ${JSON.stringify(last.text.split('\n')[0])}${last.placed ? '' : ' in no window'}` +
    `${last.over.length ? ` behind ${last.over.join(', ')}` : ''}` : 'no tip');
  await until(`${onPlot ? 'the day\'s tip in front' : 'no tip'} after ${shown}`, settled, 5000).catch(e => {
    throw new Error(`${e.message}: ${said()}`);
  });
  // Still so a moment later: a tip on its way out goes 300 ms after it is told to.
  await page.waitForTimeout(600);
  assert.ok(await settled(), `after ${shown}, a moment later: ${said()}`);
  return last;
}

async function tapShowsTip(s, first) {
  const page = await s.page();
  const at = await plotOf(page);
  assert.equal(await tipOf(page), null, 'a tip before any tap');
  const place = at(0.3, 0.5);
  await page.touchscreen.tap(...place);
  const tip = await expectTip(page, 0.3, 'the first tap');
  // Beside the finger, or above it where the screen has no room below (a phone across).
  const { height } = page.velnariSize;
  assert.ok(Math.abs(tip.x - place[0]) < 60 &&
    (Math.abs(tip.y - place[1]) < 60 || (tip.y + tip.height <= place[1] + 20 && place[1] + 24 + tip.height > height)),
    `the tip at ${tip.x},${tip.y} ${tip.width}x${tip.height}, the tap at ${place}`);
  await keepShot(page, s.folder, '01-tip.png');
  // It stays past a tooltip's own time (ten seconds); once is enough.
  if (first) {
    await page.waitForTimeout(11000);
    assert.ok(await tipOf(page), 'the tip went before the next tap');
  }
  // The taps of each sequence, from the tip of a first tap at 0.3 across. What a tap does
  // to the tip does not hang on the screen's size: the other sizes take the first sequence
  // alone, where a tip shown again for another day must come in front of the window.
  const off = [at(0.5, 0)[0], at(0.5, 0)[1] - 6];
  const faults = [];
  for (const [name, taps] of first ? TIP_TAPS : TIP_TAPS.slice(0, 1)) {
    const texts = new Map([[0.3, tip.text]]);
    try {
      await page.touchscreen.tap(...off);
      await expectTip(page, OFF, 'a tap off the plot');
      await page.touchscreen.tap(...place);
      await expectTip(page, 0.3, 'a first tap', tip.text);
      for (const [k, tapped] of taps.entries()) {
        await page.touchscreen.tap(...(tapped === OFF ? off : at(tapped, 0.5)));
        const shown = await expectTip(page, tapped, `tap ${k + 1} (${tapped})`, texts.get(tapped));
        if (shown) {
          assert.ok(![...texts].some(([across, text]) => across !== tapped && text === shown.text),
            `tap ${k + 1} (${tapped}) shows another day's tip: ${JSON.stringify(shown.text.split('\n')[0])}`);
          texts.set(tapped, shown.text);
        }
      }
    } catch (e) {
      faults.push(`${name}: ${e.message}`);
    }
    if (name === TIP_TAPS[0][0])
      await keepShot(page, s.folder, '01-tip-next.png');
  }
  assert.ok(faults.length === 0, faults.join('; '));
  // A drag leaves no tip.
  await drag(page, [[at(0.8, 0.5), at(0.3, 0.5)]]);
  await until('the tip to go with a drag', async () => !(await tipOf(page)));
}

async function pinchZooms(s) {
  const page = await s.page();
  const at = await plotOf(page);
  const [min, max] = await chartDays(page);
  const span = ([a, b]) => b - a;
  // Spread: in.
  await drag(page, [[at(0.4, 0.5), at(0.1, 0.5)], [at(0.6, 0.5), at(0.9, 0.5)]]);
  const zoomed = await until('the spread to zoom in', async () => {
    const days = await chartDays(page);
    return span(days) < (max - min) / 2 && days;
  }, 5000);
  await keepShot(page, s.folder, '02-pinched.png');
  // Closed: out as far as the full view.
  await drag(page, [[at(0.1, 0.5), at(0.45, 0.5)], [at(0.9, 0.5), at(0.55, 0.5)]]);
  await until(`the closing to zoom out to ${min}..${max} (zoomed ${zoomed})`, async () => {
    const days = await chartDays(page);
    return days[0] === min && days[1] === max;
  }, 5000);
  // Moved together: the same span, later days.
  await drag(page, [[at(0.6, 0.4), at(0.3, 0.4)], [at(0.6, 0.7), at(0.3, 0.7)]]);
  const moved = await until('two fingers together to move the curves', async () => {
    const days = await chartDays(page);
    return days[0] > min + 1 && days;
  }, 5000);
  assert.ok(Math.abs(span(moved) - (max - min)) < 0.01, `moving zoomed: ${moved} from ${min}..${max}`);
  // One finger to the left: the full view.
  await drag(page, [[at(0.6, 0.5), at(0.2, 0.5)]]);
  await until('the full view again', async () => {
    const days = await chartDays(page);
    return days[0] === min && days[1] === max;
  });
}

async function longPress(s) {
  const page = await s.page();
  const at = await plotOf(page);
  const place = at(0.5, 0.5);
  await touch(page, 'touchStart', [place]);
  const down = Date.now();
  let menu;
  try {
    menu = await until('the menu while the finger is down', async () =>
      (await widgets(page)).find(w => w.class === 'QMenu'), HOLD_ANSWER, 50);
  } finally {
    await touch(page, 'touchEnd', []);
  }
  const answered = Date.now() - down;
  await keepShot(page, s.folder, '03-held.png');
  // The lift under the menu ran none of its commands: the menu stays, no box opens.
  await page.waitForTimeout(600);
  const shown = await widgets(page);
  assert.ok(shown.some(w => w.class === 'QMenu'), 'the lift closed the menu');
  assert.ok(!(await qtWindows(page)).some(w => /保存|打印/.test(w.title)), 'the lift ran a command');
  const save = menu.items.find(item => item.text.replace(/&/g, '').startsWith('保存图表'));
  assert.ok(save, `no save command in the menu: ${menu.items.map(i => i.text).join(', ')}`);
  // A tap on a command runs it.
  await page.touchscreen.tap(save.x + save.width / 2, save.y + save.height / 2);
  await waitForWindow(page, '保存图表');
  const cancel = (await widgets(page)).find(w => w.window === '保存图表' && w.class === 'QPushButton' && w.text.includes('取消'));
  assert.ok(cancel, 'the save box has no 取消');
  await tap(page, cancel);
  await until('the save box to close', async () => !(await qtWindows(page)).some(w => w.title === '保存图表'));
  return `menu ${answered} ms after the finger came down`;
}

// A quick swipe up over the text view `memo`, the finger lifted as it moves, as a flick
// is: the bar's value at the lift, read by the page itself as the lift comes in, before
// the program has seen it (a read over the protocol afterwards may come when a short
// run-on has ended already), how long the finger had been still before it (see flickUp),
// and where the text comes to rest.
async function swipeUp(page, memo) {
  const start = uprightBar(await widgets(page), memo);
  const x = memo.x + (memo.width - start.width) / 2;
  const from = memo.y + memo.height * 0.8, to = memo.y + memo.height * 0.3;
  await page.evaluate(bar => {
    const seen = window.velnariSwipe = { moved: null, lifted: null, still: null };
    const moved = () => { seen.moved = performance.now(); };
    const lifted = () => {
      seen.still = seen.moved === null ? null : performance.now() - seen.moved;
      seen.lifted = JSON.parse(window.velnariWidgets()).find(w => w.class === 'QScrollBar' &&
        w.window === bar.window && w.x === bar.x && w.y === bar.y && w.height === bar.height).value;
      window.removeEventListener('pointermove', moved, true);
      window.removeEventListener('pointerup', lifted, true);
    };
    window.addEventListener('pointermove', moved, true);
    window.addEventListener('pointerup', lifted, true);
  }, start);
  const at = step => [[x, from + (to - from) * step]];
  await touch(page, 'touchStart', at(0));
  for (let k = 1; k <= 8; ++k) {
    await page.waitForTimeout(12);
    await touch(page, 'touchMove', at(k / 8));
  }
  await touch(page, 'touchEnd', []);
  const { lifted, still } = await until('the page to see the lift', () => page.evaluate(() =>
    window.velnariSwipe.lifted === null ? null : window.velnariSwipe));
  let rest = lifted;
  await until('the text to come to rest', async () => {
    const now = uprightBar(await widgets(page), memo).value;
    const settled = now === rest;
    rest = now;
    return settled && now !== lifted;
  }, 5000, 300).catch(() => {});
  return { start: start.value, lifted, rest, still, maximum: start.maximum };
}

// Swipes up over `memo` until one is a flick: a swipe whose lift the machine delayed so
// long that the finger stood still before it (see swipeUp) is tried again, three times at
// most, from where the text is. A phone's flick lifts within a frame of its last move
// (16 ms); Qt's scroller takes a finger still for longer as slowing down, and at 50 ms it
// keeps a fifth of the speed, too little to run on.
const STILL = 30;
async function flickUp(page, memo) {
  const first = uprightBar(await widgets(page), memo);
  assert.ok(first, 'no upright scroll bar in the text');
  assert.ok(first.maximum > 0, 'too little text to scroll');
  assert.equal(first.value, 0, 'the text is scrolled already');
  let scrolled;
  for (let k = 0; k < 3; ++k) {
    scrolled = await swipeUp(page, memo);
    if (scrolled.rest !== scrolled.lifted || !(scrolled.still >= STILL) || scrolled.rest >= scrolled.maximum)
      break;
  }
  return scrolled;
}

async function assertScrolled(page, name, window, scrolled) {
  const { start, lifted, rest, still, maximum } = scrolled;
  const memo = (await widgets(page)).find(w => w.name === 'Memo' && w.window === window);
  const faults = [];
  if (!(lifted > start))
    faults.push(`the swipe did not scroll ${name} (${start} to ${lifted} of ${maximum})`);
  else if (!(rest > lifted))
    faults.push(`${name} stopped with the finger (${lifted}, at rest ${rest} of ${maximum}; ` +
      `the finger still ${Math.round(still)} ms before the lift)`);
  if (memo.selected !== '')
    faults.push(`the swipe selected ${JSON.stringify(memo.selected.slice(0, 30))}…`);
  assert.ok(faults.length === 0, faults.join('; '));
  return `${name}: ${lifted} lines at the lift, ${rest} at rest (from ${start}; the finger still ${Math.round(still)} ms before the lift)`;
}

async function swipeList(s) {
  const page = await s.page();
  await tap(page, 'SpeedBnNew');
  await waitForWidget(page, 'PanelLR');
  await tap(page, 'SpeedBnDingZhi');
  // Every day of the month listed: its 综合 is at least -99, typed on the phone's keyboard
  // over the value the run left.
  const box = await until('综合（1）\'s box to be enabled', async () =>
    (await widgets(page)).find(w => w.name === 'EdZongHe1' && w.enabled));
  await tap(page, box);
  await until('the box to take the typing', async () => (await widget(page, 'EdZongHe1')).focus);
  await page.keyboard.press('End');
  for (let k = 0; k < 5; ++k)
    await page.keyboard.press('Backspace');
  await page.keyboard.type('-99');
  await until('the box to read -99', async () => (await widget(page, 'EdZongHe1')).text === '-99');
  await tap(page, 'BnCeShi');
  await waitForWidget(page, 'PanelMemo');
  const main = (await qtWindows(page))[0].title;
  const memo = (await widgets(page)).find(w => w.name === 'Memo' && w.window === main);
  const scrolled = await flickUp(page, memo);
  await keepShot(page, s.folder, '04-list-swiped.png');
  const said = await assertScrolled(page, 'the list', main, scrolled);
  await tap(page, 'Button3');
  await waitForWidget(page, 'PanelMemo', false);
  return said;
}

async function swipeHelp(s) {
  const page = await s.page();
  await tap(page, 'SpeedBnHelp');
  const help = await until('Help', async () => (await qtWindows(page)).find(w => w.title.includes('帮助')));
  const memo = (await widgets(page)).find(w => w.name === 'Memo' && w.window === help.title);
  assert.ok(memo, 'Help shows no text');
  const scrolled = await flickUp(page, memo);
  await keepShot(page, s.folder, '05-help-swiped.png');
  const said = await assertScrolled(page, 'Help', help.title, scrolled);
  s.drop();  // Help's own close is another check's
  return said;
}

async function main() {
  if (!url) {
    console.error('usage: node touch-gestures.js URL');
    return 2;
  }
  const browser = await launch();
  const pages = [];
  const checks = [];
  SIZES.forEach((size, k) => {
    const name = `${size[0]}x${size[1]}@${size[2]}`;
    let s;
    const on = (tag, run) => async () => {
      const current = s = s || session(browser, size, pages);
      try {
        return await run(current);
      } catch (e) {
        await keepFailureShot(pages.filter(p => !p.isClosed()).pop(), `touch-${name}-${tag}`);
        current.drop();
        throw e;
      }
    };
    checks.push([`${name}: a tap on the chart shows the day's tip until the next tap`, on('tip', x => tapShowsTip(x, k === 0))]);
    checks.push([`${name}: two fingers spread zoom in, closed zoom out, together move`, on('pinch', pinchZooms)]);
    checks.push([`${name}: a finger held still opens the menu while down, its lift runs nothing`, on('hold', longPress)]);
    checks.push([`${name}: a swipe scrolls the result list on past the lift, selecting nothing`, on('list', swipeList)]);
    checks.push([`${name}: a swipe scrolls Help on past the lift, selecting nothing`, on('help', async x => {
      try {
        return await swipeHelp(x);
      } finally {
        x.drop();
        s = null;
      }
    })]);
  });
  checks.push(['no uncaught error and no console error in all the above', async () => {
    const errors = pages.flatMap(page => page.velnariErrors);
    assert.deepEqual(errors, [], `errors:\n      ${errors.join('\n      ')}`);
  }]);
  const failed = await runCheckList(checks, { only: process.env.VELNARI_TOUCH_ONLY, deadline });
  for (const page of pages)
    if (!page.isClosed())
      await page.context().close().catch(() => {});
  await browser.close();
  return failed === 0 ? 0 : 1;
}

runChecks(main);
