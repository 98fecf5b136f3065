// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The checks that use the program as its users do: the greeting, a test run from the
// keyboard, the toolbar by mouse, saving and copying, and what the browser keeps after.
// Each takes { open, url } (open: a fresh context and page, see checks.js) and throws on
// the first thing that is wrong.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const {
  assert, root, browserName, shots, qtWindows, until, waitForWindow, waitForWindowGone, loadToGreeting, closeGreeting,
  MAIN_TITLE, GREETING_TITLE, STEP_TIMEOUT, Layout, Colours, Curves, screenshot, decodePng,
  countColour, countColourful, differingPixels, differingText, distinctColours, waitForPicture,
  waitForCurve, download, dayNumber, dateOfDayNumber, rhythmOfAge,
} = require('./lib');

const RULE = '========================';
// Two drawings of one chart may differ in a few antialiased pixels where a partial
// repaint met the rest; another period or a missing curve differs in thousands.
const SAME_CHART = 200;

// Today in the page, as the program sees it: [year, month, day].
function today(page) {
  return page.evaluate(() => {
    const d = new Date();
    return [d.getFullYear(), d.getMonth() + 1, d.getDate()];
  });
}

function plotOf(page) {
  return Layout.plot(page.velnariSize.width, page.velnariSize.height);
}

async function click(page, [x, y]) {
  await page.mouse.click(x, y);
  // The pointer leaves for the status bar, so that no tooltip or hover stays in a picture.
  await page.mouse.move(300, page.velnariSize.height - 8);
}

// Curves drawn and the set-up panel gone.
function waitForRun(page) {
  return waitForPicture(page, 'the curves of a test run', image =>
    countColour(image, Layout.setupPanel, Colours.setupFace, 4) <= 4 &&
    Curves.every(([name, tol, least]) => countColour(image, plotOf(page), Colours[name], tol) >= least));
}

function waitForSetupPanel(page, shown = true) {
  return waitForPicture(page, `the set-up panel to ${shown ? 'open' : 'close'}`, image => {
    const n = countColour(image, Layout.setupPanel, Colours.setupFace, 4);
    return shown ? n >= 5000 : n <= 4;
  });
}

function waitForMemo(page) {
  return waitForPicture(page, 'the result list', image => countColour(image, Layout.memo, Colours.memo, 10) >= 10000);
}

// The keyboard's way through a test run: the set-up panel's key (Alt+N in a browser,
// which keeps Ctrl+N for a new window), the birthday typed into the focused picker, Return.
async function runFromKeyboard(page, birthday = '19850720') {
  await page.keyboard.press('Alt+n');
  await waitForSetupPanel(page);
  await page.keyboard.type(birthday, { delay: 40 });
  await page.keyboard.press('Enter');
  return waitForRun(page);
}

// Saves the result list (Ctrl+Shift+S): the downloaded file's name and text.
async function saveList(page) {
  const saved = await download(page, () => page.keyboard.press('Control+Shift+s'));
  return { name: saved.name, text: saved.data.toString('utf8') };
}

// The file a value listing of `year`/`month` gives (minimums 35, 0, 0, 0): the program's
// own arithmetic from its rules, day 0 being the last day of the month before.
function valueListing(year, month, birth) {
  const base = dayNumber(year, month, 1) - 1;
  const days = dayNumber(year, month + 1, 1) - dayNumber(year, month, 1);
  const lines = [];
  let entry = 1;
  for (let i = 0; i <= days; ++i) {
    const v = rhythmOfAge(base + i - birth);
    if (v.composite < 35 || v.intellectual < 0 || v.physical < 0 || v.emotional < 0)
      continue;
    const [y, m, d] = dateOfDayNumber(base + i);
    lines.push(`${entry++}:${y}-${m}-${d}综合1=${v.composite}`, `        智力1=${v.intellectual}`,
      `        体力1=${v.physical}`, `        情绪1=${v.emotional}`, RULE);
  }
  lines.push('  以下没有符合条件的数据');
  return lines.join('\n');
}

function dateListing([y, m, d], birth) {
  const v = rhythmOfAge(dayNumber(y, m, d) - birth);
  return `\n\n\n 指定日期${y}-${m}-${d}的数据\n${RULE}\n        综合1=${v.composite}\n` +
    `        智力1=${v.intellectual}\n        体力1=${v.physical}\n        情绪1=${v.emotional}`;
}

function listFile(age, memo) {
  return `您出生了${age}天\n${memo}\n`;
}

function expectPng(buffer, label, { minWidth, maxWidth }) {
  assert.ok(buffer.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])),
    `${label}: no PNG signature`);
  const image = decodePng(buffer);
  assert.ok(image.width >= minWidth && image.width <= maxWidth,
    `${label}: ${image.width} px wide, expected ${minWidth} to ${maxWidth}`);
  assert.ok(image.height >= image.width * 0.3 && image.height <= image.width,
    `${label}: ${image.width}x${image.height} is no chart's shape`);
  // A chart at twice the window's scale draws each curve with more pixels than a window.
  for (const [name, tol, least] of Curves) {
    const n = countColour(image, null, Colours[name], tol);
    assert.ok(n >= least * 2, `${label}: ${n} ${name} pixels, expected at least ${least * 2}`);
  }
  return image;
}

// a. The page loads, the greeting shows over the main window; Return leaves the main window.
async function greeting({ open, url }) {
  const page = await open();
  const box = await loadToGreeting(page, url);
  const windows = await qtWindows(page);
  assert.equal(windows.length, 2, `expected the main window and the greeting, have ${JSON.stringify(windows)}`);
  const [main, top] = windows;
  assert.match(main.title, MAIN_TITLE);
  assert.deepEqual([main.x, main.y, main.width, main.height], [0, 0, 1280, 800], 'the main window does not fill the page');
  assert.equal(top.title, GREETING_TITLE, 'the greeting is not the top window');
  assert.ok(top.active && !main.active, 'the greeting is not the active window over the main window');
  assert.ok(box.x > 200 && box.x + box.width < 1080 && box.y > 100 && box.y + box.height < 700,
    `the greeting is not in the page's middle: ${JSON.stringify(box)}`);
  const before = await screenshot(page);
  assert.ok(countColourful(before, Layout.toolbarIcons) >= 150, 'the toolbar behind the greeting has no icons');

  await closeGreeting(page);
  const after = await qtWindows(page);
  assert.equal(after.length, 1, `after Return: ${JSON.stringify(after)}`);
  assert.match(after[0].title, MAIN_TITLE);
  assert.ok(after[0].active, 'the main window is not active after the greeting');
  assert.deepEqual([after[0].x, after[0].y, after[0].width, after[0].height], [0, 0, 1280, 800]);
  // Where the greeting stood, the empty chart: no text left there.
  const inside = { x: box.x + 10, y: box.y + 30, width: box.width - 20, height: box.height - 40 };
  const shot = await waitForPicture(page, 'the greeting to be gone from the picture',
    image => countColour(image, inside, [0, 0, 0], 90) < 20);
  assert.equal(countColour(shot, plotOf(page), Colours.red, 24), 0, 'curves before any test');
}

// b. A test run from the keyboard draws the curves for the birthday typed.
async function keyboardRun({ open, url }) {
  const page = await open();
  await loadToGreeting(page, url);
  await closeGreeting(page);
  // Typed as on the desktop, digits only: the picker moves on to the next field of the
  // date once a field is whole (1985, 07), as Qt's date edits do.
  await runFromKeyboard(page, '19850720');
  const [y, m, d] = await today(page);
  // The list's age line tells the birthday the run took.
  await click(page, Layout.button.列表);
  await waitForMemo(page);
  const list = await saveList(page);
  assert.equal(list.name, `生物节律列表-${y}年${m}月.txt`);
  const age = /^您出生了(\d+)天\n/.exec(list.text);
  assert.ok(age, `no age line in the list: ${JSON.stringify(list.text)}`);
  const taken = dateOfDayNumber(dayNumber(y, m, d) - Number(age[1])).join('-');
  assert.equal(taken, '1985-7-20', `the birthday typed as 19850720 was taken as ${taken}`);
  assert.equal(list.text, listFile(Number(age[1]), '\n\n\n\n\n\n    按标准测试无列表项'));
}

// c. By mouse: a run, the list, the listings by value (定值) and by date (日期), the
// period steps, a curve hidden and shown again.
async function mouseTour({ open, url }) {
  const page = await open();
  await loadToGreeting(page, url);
  await closeGreeting(page);
  const [y, m, d] = await today(page);

  // 开始, person 1's birthday twelve years back with the picker's arrow key, 测试.
  await click(page, Layout.button.开始);
  await waitForSetupPanel(page);
  await click(page, Layout.birthdayYear);
  for (let k = 0; k < 12; ++k)
    await page.keyboard.press('ArrowDown');
  await click(page, Layout.testButton);
  await waitForRun(page);
  // QDate::addYears keeps 29 February in a leap year only.
  const birth = dayNumber(y - 12, m, m === 2 && d === 29 ? 28 : d);
  const age = dayNumber(y, m, d) - birth;

  // 列表: the standard run has nothing to list.
  await click(page, Layout.button.列表);
  await waitForMemo(page);
  assert.equal((await saveList(page)).text, listFile(age, '\n\n\n\n\n\n    按标准测试无列表项'), '列表');

  // A run in one of the set-up panel's listing modes; the list it shows, as saved.
  const listingOf = async mode => {
    await click(page, Layout.button.开始);
    await waitForSetupPanel(page);
    await click(page, Layout.button[mode]);
    await click(page, Layout.testButton);
    await waitForRun(page);
    await waitForMemo(page);
    return (await saveList(page)).text;
  };

  // 定值: the days of this month that reach the boxes' values (35, 0, 0, 0).
  const values = valueListing(y, m, birth);
  assert.equal(await listingOf('定值'), listFile(age, values), '定值 listing');
  console.log(`    定值 listing of ${y}-${m}: ${values.split(RULE).length - 1} days, as reckoned here`);

  // 日期: the values on the date picked, today unless changed.
  assert.equal(await listingOf('日期'), listFile(age, dateListing([y, m, d], birth)), '日期 listing');

  // The steps: each changes the period caption and the curves; its opposite brings both
  // back as they were. The saved list's name tells the period now shown.
  const plot = plotOf(page);
  const same = (a, b) => differingPixels(a, b, Layout.caption) === 0 && differingPixels(a, b, plot) <= SAME_CHART;
  const start = await screenshot(page);
  const steps = [['下月', '上月', m === 12 ? `${y + 1}年1月` : `${y}年${m + 1}月`],
    ['后年', '前年', `${y + 1}年${m}月`], ['上月', '下月', m === 1 ? `${y - 1}年12月` : `${y}年${m - 1}月`],
    ['前年', '后年', `${y - 1}年${m}月`]];
  for (const [step, back, period] of steps) {
    await click(page, Layout.button[step]);
    await waitForPicture(page, `${step} to change the caption and the curves`, image =>
      differingPixels(image, start, Layout.caption) > 50 && differingPixels(image, start, plot) > 1000);
    assert.equal((await saveList(page)).name, `生物节律列表-${period}.txt`, `the period after ${step}`);
    await click(page, Layout.button[back]);
    await waitForPicture(page, `${back} to bring back the period`, image => same(image, start));
  }

  // With the list closed, 智力（1）'s box hides the red curve, the others stay; ticked
  // again the curve is back where it was.
  await click(page, Layout.closeList);
  const chart = await waitForPicture(page, 'the result list to close',
    image => countColour(image, Layout.memo, Colours.memo, 10) === 0);
  await click(page, Layout.seriesBox(1, page.velnariSize.width));
  const hidden = await waitForCurve(page, 'red', false);
  for (const name of ['green', 'teal', 'fuchsia'])
    assert.ok(countColour(hidden, plot, Colours[name], 24) >= 40, `the ${name} curve went with the red one`);
  await click(page, Layout.seriesBox(1, page.velnariSize.width));
  await waitForCurve(page, 'red', true);
  await waitForPicture(page, 'the chart to be as it was before the curve was hidden', image => same(image, chart));
}

// Picks type `index` (0 PNG, 1 SVG, 2 PDF) from the save box's type list, by mouse.
async function pickType(page, box, index) {
  // The list's field, below the box's label.
  await page.mouse.click(box.x + box.width / 2, box.y + box.height - 66);
  const list = await until('the list of types', async () => (await qtWindows(page)).find(w => w.title === ''));
  const opened = Date.now();
  // As a hand does: onto the item (the list follows the pointer), then a click. Qt takes
  // a release within a double-click's time (400 ms) of the opening click, the pointer
  // still near it, as that click's own, so the click comes well after that time.
  await waitForPicture(page, 'the list of types to be drawn', image => distinctColours(image, list) >= 8);
  await page.mouse.move(list.x + list.width / 2, list.y + (index + 0.5) * list.height / 3, { steps: 4 });
  await page.waitForTimeout(Math.max(300, 800 - (Date.now() - opened)));
  await page.mouse.down();
  await page.mouse.up();
  await until('the list of types to close', async () => !(await qtWindows(page)).some(w => w.title === ''));
  await page.mouse.move(300, page.velnariSize.height - 8);
}

// Ctrl+S, PNG from the save box's type list, OK. Returns the box's window as it showed.
async function saveChartAsPng(page) {
  await page.keyboard.press('Control+s');
  const box = await waitForWindow(page, '保存图表');
  const inside = { x: box.x + 4, y: box.y + 30, width: box.width - 8, height: box.height - 34 };
  await waitForPicture(page, 'the save box to be drawn', image => countColour(image, inside, [0, 0, 0], 90) > 100);
  // PNG, then PDF shows another type, then PNG again shows what PNG showed: the same text
  // but for a few antialiased pixels (the field's shading follows the pointer), where
  // another type's text differs in hundreds.
  await pickType(page, box, 0);
  const png = await screenshot(page);
  await pickType(page, box, 2);
  await waitForPicture(page, 'PDF in the save box', image => differingText(image, png, inside) > 100);
  await pickType(page, box, 0);
  await waitForPicture(page, 'PNG back in the save box', image => differingText(image, png, inside) <= 20);
  // Return is the box's OK.
  await page.keyboard.press('Enter');
  await waitForWindowGone(page, '保存图表');
  return box;
}

// d. Ctrl+S, PNG, OK: a download of the chart as a PNG; Ctrl+P: the pages as a PDF.
async function saveDownload({ open, url }) {
  const page = await open();
  await loadToGreeting(page, url);
  await closeGreeting(page);
  await runFromKeyboard(page);
  const [y, m] = await today(page);
  const file = path.join(shots, 'downloads', `生物节律-${y}年${m}月.png`);
  fs.rmSync(file, { force: true });
  const saved = await download(page, () => saveChartAsPng(page), file);
  assert.equal(saved.name, path.basename(file));
  const image = expectPng(saved.data, 'the download', { minWidth: 1.5 * 1280, maxWidth: 2.5 * 1280 });
  console.log(`    download ${path.relative(root, file)}: ${image.width}x${image.height}`);
  // The print command: the pages as a PDF download, A4 across.
  const printed = await download(page, () => page.keyboard.press('Control+p'), file.replace(/\.png$/, '.pdf'));
  assert.equal(printed.name, `生物节律-${y}年${m}月.pdf`);
  const pdf = printed.data.toString('latin1');
  assert.ok(pdf.startsWith('%PDF-') && pdf.trimEnd().endsWith('%%EOF'), 'the print download is a whole PDF');
  const box = pdf.match(/\/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)/);
  assert.ok(box && Math.abs(box[1] - 842) < 1 && Math.abs(box[2] - 595) < 1, `the page: ${box && box[0]}`);
  console.log(`    print: ${printed.name}, ${printed.data.length} bytes, ${box[1]}x${box[2]} pt`);
}

// The program quits with 退出: the page says so in Chinese and offers to start again.
async function quit({ open, url }) {
  const page = await open();
  await loadToGreeting(page, url);
  await closeGreeting(page);
  await click(page, Layout.button.退出);
  await page.waitForFunction(() => document.body.dataset.state === 'stopped', null, { timeout: STEP_TIMEOUT });
  const seen = await page.evaluate(() => ({
    message: document.getElementById('message').textContent,
    reload: !document.getElementById('again').hidden,
    screen: !document.getElementById('screen').hidden,
  }));
  assert.ok(seen.message.startsWith('Velnari测试已退出'), `the message: ${seen.message}`);
  assert.ok(seen.reload && !seen.screen, `after 退出: ${JSON.stringify(seen)}`);
}

// The chart as a picture on the clipboard, with every curve on it.
async function expectCopiedChart(page) {
  const copied = await until('the chart on the clipboard', () => page.evaluate(async () => {
    try {
      for (const item of await navigator.clipboard.read())
        if (item.types.includes('image/png')) {
          const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
          let binary = '';
          for (let k = 0; k < bytes.length; k += 0x8000)
            binary += String.fromCharCode.apply(null, bytes.subarray(k, k + 0x8000));
          return btoa(binary);
        }
    } catch (e) {
      return null;
    }
    return null;
  }));
  const picture = decodePng(Buffer.from(copied, 'base64'));
  assert.ok(picture.width >= 1000, `the copied chart is ${picture.width} px wide`);
  for (const [name, tol, least] of Curves)
    assert.ok(countColour(picture, null, Colours[name], tol) >= least, `no ${name} curve on the copied chart`);
}

// f. After a run, a save and a copy the browser keeps nothing of the user's: only the
// program's own files, for offline use.
async function nothingStored({ open, url, site }) {
  const page = await open({ clipboard: true });
  await loadToGreeting(page, url);
  await closeGreeting(page);
  await runFromKeyboard(page);
  const [y, m] = await today(page);
  const saved = await download(page, () => saveChartAsPng(page));
  assert.equal(saved.name, `生物节律-${y}年${m}月.png`);
  expectPng(saved.data, 'the saved chart', { minWidth: 1.5 * 1280, maxWidth: 2.5 * 1280 });
  // Copied: the chart as a picture on the clipboard. Headless Firefox has no clipboard a
  // page can read back (what a page writes there reads as nothing): there the copy is
  // made, and only what it leaves behind is checked.
  await page.keyboard.press('Control+Shift+c');
  if (browserName === 'chromium')
    await expectCopiedChart(page);
  else
    await page.waitForTimeout(1000);

  // Kept: the site's own listed files in the worker's cache, and nothing else anywhere.
  const { listOf, untilKept, expectOnlyListed } = require('./offline');
  const list = listOf(site);
  await untilKept(page, list.build);
  await expectOnlyListed(page, list, 'after a run, a save and a copy');
}

module.exports = {
  greeting, keyboardRun, mouseTour, saveDownload, quit, nothingStored,
  runFromKeyboard, waitForSetupPanel, waitForRun, waitForMemo, click, plotOf,
};
