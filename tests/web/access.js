// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
//
// The page as a screen reader meets it in Chromium: the accessibility tree that Chromium
// gives screen readers (DevTools' Accessibility.getFullAXTree), driven by keys alone as a
// blind user does. The greeting as a dialog with its text and 确定 focused; the
// focused control after each key (Tab through the main window, 定值 by arrow, the set-up
// panel by Alt+N); the set-up panel's controls by role, name, state and value (each
// radio group its own, the check boxes, the date pickers with their dates, the value boxes
// with their values); after a run, a month step and a refused year step what the live
// regions hold, the focus left where it was; the result list line by line. Run by
// check.sh:  node access.js URL [SITE]     Prints one line a check and "N passed, N failed".
// Built with a kit of the project's recipe (share/velnari-kit.txt), Qt's own text box must
// take no focus from the controls' elements as the focus moves between controls that take
// no typing; with the pinned kit that check says it skips.
'use strict';
const fs = require('node:fs');
const path = require('node:path');
const { assert, root, launch, openPage, loadToGreeting, until, keepFailureShot, runCheckList, runChecks } = require('./lib');

const url = process.argv[2];
const site = path.resolve(process.argv[3] || path.join(root, 'build-web/dist'));
if (!url) {
  console.error('usage: node access.js URL [SITE]');
  process.exit(2);
}

// The Qt kit the site was built with (its build folder beside it names it), and whether
// it is one of the project's own recipe that mends Qt's text input: such a kit carries
// share/velnari-kit.txt. Null where the build says nothing of its kit.
function kitOfSite() {
  try {
    const cache = fs.readFileSync(path.join(site, '..', 'build', 'CMakeCache.txt'), 'utf8');
    const dir = /^Qt6_DIR:PATH=(.*)\/lib\/cmake\/Qt6$/m.exec(cache);
    return dir && { dir: dir[1], mended: fs.existsSync(path.join(dir[1], 'share', 'velnari-kit.txt')) };
  } catch (e) {
    return null;
  }
}

// The tree as { nodes, byId, focused, find(role, name) }: roles, names, values and states
// as Chromium exposes them.
async function tree(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const byId = new Map(nodes.map(n => [n.nodeId, n]));
  const prop = (n, name) => {
    const p = (n.properties || []).find(q => q.name === name);
    return p && p.value.value;
  };
  const shown = n => ({
    role: n.role && n.role.value, name: (n.name && n.name.value) || '', value: n.value && n.value.value,
    checked: prop(n, 'checked'), disabled: !!prop(n, 'disabled'), valuetext: prop(n, 'valuetext'),
    selected: prop(n, 'selected'), node: n,
  });
  const live = nodes.filter(n => !n.ignored).map(shown);
  const kids = n => (n.childIds || []).map(id => byId.get(id)).filter(Boolean);
  return {
    all: live,
    kids: n => kids(n).map(shown),
    parent: n => byId.get(n.parentId),
    focused: live.find(n => prop(n.node, 'focused') && n.role !== 'RootWebArea'),
    find: (role, name) => live.find(n => n.role === role && (name instanceof RegExp ? name.test(n.name) : n.name === name)),
    text: n => {
      const words = [];
      const walk = m => { if (m.role && m.role.value === 'StaticText') words.push(m.name.value); kids(m).forEach(walk); };
      walk(n.node || n);
      return words.join('\n');
    },
  };
}

const pause = ms => new Promise(done => setTimeout(done, ms));

async function main() {
  const browser = await launch();
  const { page } = await openPage(browser);
  const cdp = await page.context().newCDPSession(page);
  const now = await (async () => { await loadToGreeting(page, url); return page.evaluate(() => [new Date().getFullYear(), new Date().getMonth() + 1]); })();
  const [year, month] = now;
  const liveText = which => page.evaluate(id => (document.getElementById(id) || {}).textContent || '', `velnari-${which}`);
  // The focused node once it is the one `expected` names (role and name), or the last seen.
  const focusAfter = async (keys, role, name) => {
    for (const key of keys)
      await page.keyboard.press(key);
    let last;
    try {
      await until(`the focus on ${role} ${name}`, async () => {
        last = (await tree(cdp)).focused;
        return last && last.role === role && (name instanceof RegExp ? name.test(last.name) : last.name === name);
      }, 5000);
    } catch (e) {
      throw new Error(`after ${keys.join(' ')} the focus is on ${last ? `${last.role} "${last.name}"` : 'nothing'}, not ${role} ${name}`);
    }
    return last;
  };
  const checks = [
    ['the greeting: a dialog with its text, 确定 focused', async () => {
      await focusAfter([], 'button', '确定');
      const t = await tree(cdp);
      const dialog = t.find('dialog', 'Velnari测试');
      assert.ok(dialog, 'no dialog named Velnari测试');
      assert.match(t.text(dialog), /该测试版，有许多错误及不足/);
      assert.ok(!t.find('button', 'Enable Screen Reader'), 'Qt\'s English switch is still in the tree');
    }],
    ['keys: Return, Tab, Tab, Right, Alt+N move the focus as on the desktop', async () => {
      await focusAfter(['Enter'], 'button', '开始');
      await focusAfter(['Tab'], 'button', '列表');
      const standard = await focusAfter(['Tab'], 'radio', '标准');
      assert.equal(standard.checked, 'true', '标准 is not checked');
      const value = await focusAfter(['ArrowRight'], 'radio', '定值');
      await until('定值 checked', async () => (await tree(cdp)).find('radio', '定值').checked === 'true', 3000);
      assert.ok(value);
      await focusAfter(['Alt+n'], 'spinbutton', '被测人一生日');
    }],
    ['the set-up panel: radio groups, check boxes, date pickers and value boxes', async () => {
      const t = await tree(cdp);
      // Each radio group holds its own buttons only.
      const groupOf = name => {
        const radio = t.find('radio', name);
        assert.ok(radio, `no radio button ${name}`);
        const group = t.parent(radio.node);
        assert.equal(group.role.value, 'radiogroup', `${name} is in no radio group`);
        return t.kids(group).filter(k => k.role === 'radio').map(k => `${k.name}=${k.checked}`);
      };
      assert.deepEqual(groupOf('个人测试'), ['个人测试=true', '组合测试=false']);
      assert.deepEqual(groupOf('定值'), ['标准=false', '定值=true', '日期=false']);
      assert.deepEqual(groupOf('月'), ['年=false', '月=true']);
      // DevTools leaves a spin button's value text empty whatever the page gives (its
      // screen-reader side has it: Orca speaks the date); it is read from the node's element.
      const valueText = async node => {
        const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: node.node.backendDOMNodeId });
        const { result } = await cdp.send('Runtime.callFunctionOn', {
          objectId: object.objectId, functionDeclaration: 'function () { return this.getAttribute("aria-valuetext"); }',
          returnByValue: true });
        return result.value || '';
      };
      const date = new RegExp(`^${year}/${month}/\\d{1,2}$`);
      for (const name of ['被测人一生日', '被测人二生日', '指定日期']) {
        const picker = t.find('spinbutton', name);
        assert.ok(picker, `no date picker ${name}`);
        assert.match(await valueText(picker), date, `${name} tells no date`);
      }
      assert.equal(t.find('spinbutton', '被测人二生日').disabled, true, 'person 2 is not disabled in a single test');
      for (const [name, value] of [['被测人一综合定值', '35'], ['被测人一智力定值', '0'], ['被测人一体力定值', '0'], ['被测人一情绪定值', '0']]) {
        const box = t.find('textbox', name);
        assert.ok(box, `no value box ${name}`);
        assert.equal(box.value, value, `${name}`);
        assert.equal(box.disabled, false, `${name} is disabled in a value test`);
      }
      const boxes = t.all.filter(n => n.role === 'checkbox').map(n => n.name);
      for (const name of ['显示综合（1）曲线', '显示智力（1）曲线', '显示体力（1）曲线', '显示情绪（1）曲线', '临界值曲线（总是显示）'])
        assert.ok(boxes.includes(name), `no check box ${name} (${boxes.join(', ')})`);
    }],
    ['a run, a month step and a refused year step in the live regions; the focus stays', async () => {
      // Ten years back on the 1st of next month: the year steps reach the birth month.
      const next = month === 12 ? [year + 1, 1] : [year, month + 1];
      const birth = [year - 10, next[1]];
      await page.keyboard.type(`${birth[0]}${String(birth[1]).padStart(2, '0')}01`, { delay: 40 });
      await page.keyboard.press('Enter');
      await until('the run in the polite region', async () => (await liveText('polite')).startsWith(`测试：${year}年${month}月\n您出生了`));
      assert.match(await liveText('polite'), /\n您出生了\d+天\n1:\d+-\d+-\d+综合1=-?\d+/);
      const focus = (await tree(cdp)).focused;
      assert.ok(focus, 'nothing focused after the run');
      await page.keyboard.press('PageDown');
      await until('the month step in the polite region', async () => (await liveText('polite')) === `测试：${next[0]}年${next[1]}月`);
      assert.equal((await tree(cdp)).focused.name, focus.name, 'the step moved the focus');
      for (let k = 0; k <= next[0] - birth[0]; ++k)
        await page.keyboard.press('Alt+PageUp');
      await until('the refusal in the assertive region', async () => (await liveText('assertive')) === `测试：${birth[0]}年${next[1]}月\n警告提示：无法退到上一年！`);
      // Refused once more: the warning comes again as a message of its own.
      await page.evaluate(() => { document.getElementById('velnari-assertive').firstChild.dataset.heard = 'yes'; });
      await pause(500);
      await page.keyboard.press('Alt+PageUp');
      const again = await until('the refusal again', () => page.evaluate(() => {
        const message = document.getElementById('velnari-assertive').firstChild;
        return message && !message.dataset.heard && message.textContent;
      }));
      assert.match(again, /警告提示：无法退到上一年！$/);
    }],
    ['the result list by Ctrl+L, line by line with Down', async () => {
      const list = await focusAfter(['Control+l'], 'listbox', '测试结果');
      const t = await tree(cdp);
      const lines = t.kids(list.node).filter(k => k.role === 'option');
      assert.ok(lines.length > 10, `the list has ${lines.length} lines`);
      const selected = () => tree(cdp).then(u => u.kids(u.find('listbox', '测试结果').node).find(k => k.selected));
      assert.match((await selected()).name, /^1:\d+-\d+-\d+综合1=-?\d+$/);
      await page.keyboard.press('ArrowDown');
      await until('the next line', async () => /^ +智力1=-?\d+$/.test(((await selected()) || {}).name || ''), 3000);
      await page.keyboard.press('ArrowDown');
      await until('the line after', async () => /^ +体力1=-?\d+$/.test(((await selected()) || {}).name || ''), 3000);
    }],
    ['Qt\'s text box takes no focus while the focus moves between controls that take no typing', async () => {
      const kit = kitOfSite();
      if (!kit || !kit.mended)
        return `skipped: ${kit ? `the kit ${kit.dir} has no share/velnari-kit.txt` : 'no kit named by the build'}` +
               ' (the pinned kit, whose Qt focuses its text box at every focus change; the page disables the box)';
      // A page of its own, the page's own guard undone: Qt alone decides whether its box
      // takes the focus as the keys move it from the greeting to 开始, 列表, 标准 and 定值.
      const { context, page: own } = await openPage(browser);
      try {
        await loadToGreeting(own, url);
        await own.evaluate(() => {
          const box = [...document.body.children].find(e => e.tagName === 'INPUT' && e.type === 'text');
          box.disabled = false;
          window.velnariBoxFocused = 0;
          box.addEventListener('focus', () => ++window.velnariBoxFocused);
        });
        for (const key of ['Enter', 'Tab', 'Tab', 'ArrowRight']) {
          await own.keyboard.press(key);
          await pause(300);
        }
        assert.equal(await own.evaluate(() => window.velnariBoxFocused), 0, 'Qt focused its text box');
      } finally {
        await context.close();
      }
    }],
    ['no uncaught error and no console error', async () => {
      assert.deepEqual(page.velnariErrors, []);
    }],
  ];
  const failed = await runCheckList(checks, { failed: name => keepFailureShot(page, `access ${name}`) });
  await browser.close();
  return failed === 0 ? 0 : 1;
}

runChecks(main);
