// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Starts the program with Qt's loader, tells how much of it has arrived, and says in Chinese
// what went wrong when it cannot. Keeps the screen reader's mirror of the program (below). Registers the service worker that keeps the site for
// offline use, and offers a new build once the worker has it ready.
'use strict';

// What a screen reader reads of the program (src/desktop_webaccess.cpp gives the windows as
// AccessMirror describes them): each window's controls as elements of their web roles,
// laid out under its canvas, unseen (the look stays Qt's), with the browser's focus on
// the program's focused control. Keys typed there reach the program as on its canvas
// (they rise to Qt's window), the clipboard's events go on to the canvas, and Qt's own
// hidden "Enable Screen Reader" button is taken out of the way. The program's
// announcements go to two live regions, the urgent ones to the assertive one; each
// message is a new element, so the same text twice is heard twice.
const velnariAccess = (() => {
  const elements = new Map();   // node id -> element
  let focusId = '';
  const regions = {};
  const style = '.velnari-mirror { position: absolute; inset: 0; opacity: 0; pointer-events: none; overflow: hidden; }' +
    '.velnari-mirror * { position: absolute; margin: 0; padding: 0; border: 0; overflow: hidden; white-space: pre; }' +
    '.velnari-mirror [role="option"] { position: static; }';

  function shadow() {
    const host = document.querySelector('#qt-shadow-container');
    return host && host.shadowRoot;
  }

  function region(urgent) {
    const key = urgent ? 'assertive' : 'polite';
    if (!regions[key]) {
      const live = document.createElement('div');
      live.id = 'velnari-' + key;
      live.setAttribute('aria-live', key);
      live.setAttribute('aria-atomic', 'false');
      live.style.cssText = 'position: fixed; left: 0; top: 0; width: 1px; height: 1px; overflow: hidden; clip-path: inset(50%); white-space: pre-line;';
      document.body.appendChild(live);
      regions[key] = live;
    }
    return regions[key];
  }

  function announce(text, urgent) {
    const live = region(urgent);
    // One text, its lines kept: a screen reader reads it whole and in order.
    const message = document.createElement('div');
    message.textContent = String(text);
    live.replaceChildren(message);
  }

  function set(element, name, value) {
    if (value === undefined || value === null || value === '' || value === false)
      element.removeAttribute(name);
    else if (element.getAttribute(name) !== String(value))
      element.setAttribute(name, String(value));
  }

  function elementFor(node, root) {
    let element = elements.get(node.id);
    if (!element || element.dataset.role !== node.role || !root.contains(element)) {
      element = document.createElement('div');
      element.id = 'velnari-' + node.id;
      element.dataset.role = node.role;
      elements.set(node.id, element);
    }
    return element;
  }

  // One node and what lies under it, placed relative to its parent at (px, py).
  function render(node, root, px, py, seen) {
    const element = elementFor(node, root);
    seen.add(node.id);
    // A message box is a dialog to a screen reader: Chromium hands an alert dialog to Orca as
    // an alert, which Orca reads whole as it appears and then once more with the focused
    // button; Firefox hands it over as a dialog, read once with the focus. As a dialog it
    // is read once, with the focus, in both.
    const role = node.role === 'text' ? '' : node.role === 'alertdialog' ? 'dialog' : node.role;
    set(element, 'role', role);
    const named = role && !['radiogroup', 'toolbar'].includes(role) || node.name;
    set(element, 'aria-label', named ? node.name : '');
    set(element, 'aria-description', node.desc);
    set(element, 'aria-disabled', node.disabled ? 'true' : '');
    set(element, 'aria-checked', 'checked' in node ? String(node.checked) : '');
    set(element, 'aria-pressed', 'pressed' in node ? String(node.pressed) : '');
    set(element, 'aria-readonly', node.readonly ? 'true' : '');
    set(element, 'tabindex', node.focusable || node.id === focusId ? '-1' : '');
    const x = node.x || 0, y = node.y || 0;
    if (node.width !== undefined)
      element.style.cssText = `left: ${x - px}px; top: ${y - py}px; width: ${node.width}px; height: ${node.height}px;`;
    if (node.role === 'spinbutton') {
      set(element, 'aria-valuetext', node.value);
      set(element, 'aria-valuenow', node.now);
    }
    let text = null;  // what the element holds as its own text
    if (node.role === 'text')
      text = node.name;
    else if (node.role === 'textbox' || node.role === 'combobox')
      text = node.value;
    if (text !== null) {
      if (element.textContent !== text)
        element.textContent = text;
    } else if (node.lines) {
      const focused = node.id === focusId;
      // The list, line by line; the caret's line is the active one.
      const options = [...element.children];
      node.lines.forEach((line, i) => {
        let option = options[i];
        if (!option) {
          option = document.createElement('div');
          option.setAttribute('role', 'option');
          option.id = element.id + '-' + i;
          element.appendChild(option);
        }
        const shown = line.trim() ? line : ' ';
        if (option.textContent !== shown)
          option.textContent = shown;
        // Only the focused list has a line of its own: a screen reader takes a line
        // selected elsewhere for the focus.
        set(option, 'aria-selected', i === node.active && focused ? 'true' : '');
      });
      options.slice(node.lines.length).forEach(option => option.remove());
      set(element, 'aria-activedescendant', node.lines.length && focused ? element.id + '-' + node.active : '');
    }
    if (node.kids)
      place(element, node.kids.map(kid =>
        render(kid, root, node.width !== undefined ? x : px, node.width !== undefined ? y : py, seen)));
    if (text === null && !node.lines) {
      // Children in the program's order; those of earlier mirrors that are gone go.
      const wanted = new Set((node.kids || []).map(kid => 'velnari-' + kid.id));
      for (const child of [...element.children])
        if (!wanted.has(child.id))
          child.remove();
    }
    // A message box is described by its texts, which a screen reader reads with it where the
    // focus comes from outside the box; its buttons too, for where the screen reader was
    // inside the box already (Orca reading the page in Firefox as its load ends).
    if (node.role === 'alertdialog' || node.role === 'dialog') {
      const texts = [...element.querySelectorAll('[data-role="text"]')].map(e => e.id).join(' ');
      set(element, 'aria-describedby', texts);
      if (node.role === 'alertdialog')
        for (const button of element.querySelectorAll('[data-role="button"]'))
          set(button, 'aria-describedby', texts);
    }
    return element;
  }

  // The children in the program's order; an element already in its place is not moved (a
  // moved element is a new one to a screen reader, which then reads its surroundings anew).
  function place(parent, children) {
    let cursor = parent.firstElementChild;
    for (const child of children) {
      if (child === cursor)
        cursor = cursor.nextElementSibling;
      else
        parent.insertBefore(child, cursor);
    }
  }

  function windowBox(win) {
    const root = shadow();
    const window = root && root.querySelector('#qt-window-' + win);
    return window && window.querySelector('.qt-window-a11y-container');
  }

  function mirror(json) {
    const data = JSON.parse(json);
    focusId = data.focus;
    const root = shadow();
    if (!root)
      return;
    if (!root.querySelector('style.velnari-mirror-style')) {
      const sheet = document.createElement('style');
      sheet.className = 'velnari-mirror-style';
      sheet.textContent = style;
      root.appendChild(sheet);
      watchFocus(root);
      // Qt's text box takes the focus from the controls' elements whenever a control that
      // takes typing gets the program's focus; with a keyboard, the keys reach the program
      // through the elements as well. A finger types into the box (the phone's keyboard).
      const box = [...document.body.children].find(e => e.tagName === 'INPUT' && e.type === 'text');
      if (box && !matchMedia('(pointer: coarse)').matches) {
        box.disabled = true;
        box.setAttribute('aria-hidden', 'true');
      }
    }
    const seen = new Set();
    const boxes = new Set();
    for (const win of data.windows) {
      const box = windowBox(win.win);
      if (!box)
        continue;
      boxes.add(box);
      for (const button of box.querySelectorAll(':scope > button'))
        button.hidden = true;  // Qt's own switch, in English
      let top = box.querySelector(':scope > .velnari-mirror');
      if (!top) {
        top = document.createElement('div');
        top.className = 'velnari-mirror';
        top.setAttribute('role', 'application');
        top.tabIndex = -1;
        forwardClipboard(top);
        box.appendChild(top);
      }
      set(top, 'aria-label', win.name);
      // A dialog is one element of its role; the controls of any other window are a
      // toolbar's, which a screen reader passes every key to (a web page's controls of
      // other roles it reads in its own browse mode, taking arrows and letters for itself).
      const kids = [win.role ? { ...win, x: 0, y: 0 } : { id: win.id + 't', role: 'toolbar', kids: win.kids }];
      const wanted = new Set(kids.map(kid => 'velnari-' + kid.id));
      place(top, kids.map(kid => render(kid, top, 0, 0, seen)));
      for (const child of [...top.children])
        if (!wanted.has(child.id))
          child.remove();
    }
    for (const old of root.querySelectorAll('.velnari-mirror'))
      if (!boxes.has(old.parentNode))
        old.remove();
    for (const id of [...elements.keys()])
      if (!seen.has(id))
        elements.delete(id);
    focusCurrent();
  }

  // The browser's focus on the program's focused control; false where there is none. By
  // touch the focus stays where the page's typing puts it (Qt's text box, the date entry,
  // the canvas): a phone's screen reader reads what the finger touches.
  const byTouch = matchMedia('(pointer: coarse)').matches;
  function focusCurrent() {
    if (byTouch)
      return false;
    const element = elements.get(focusId);
    const root = shadow();
    if (!element || !element.isConnected || !root) {
      // The keys must reach the program all the same: where the focus was lost with an
      // element that has gone, the active window's canvas takes it.
      if (root && !root.activeElement && (!document.activeElement || document.activeElement === document.body)) {
        const shown = [...root.querySelectorAll('.qt-window:not(.inactive)')].filter(w => w.style.display !== 'none');
        const canvas = shown.length && shown.pop().querySelector('canvas');
        if (canvas)
          canvas.focus({ preventScroll: true });
      }
      return false;
    }
    if (root.activeElement === element || hopping)
      return true;
    // An element of the page's own that has the focus keeps it (the date entry a finger
    // chooses a date with); the program's elements, Qt's text box and the body give it up.
    const active = document.activeElement;
    if (active && active !== document.body && active !== root.host && !(active.tagName === 'INPUT' && active.type === 'text'))
      return true;
    // Into another window, the focus passes its application element first: a screen reader
    // then passes the keys on (Orca's focus mode) for as long as the focus stays inside.
    const top = element.closest('.velnari-mirror');
    if (top && top !== lastTop) {
      lastTop = top;
      hopping = true;
      top.focus({ preventScroll: true });
      setTimeout(() => {
        hopping = false;
        focusCurrent();
      }, 60);
      return true;
    }
    element.focus({ preventScroll: true });
    return true;
  }
  let lastTop = null;
  let hopping = false;

  // Qt puts the browser's focus on a window's canvas or its text box now and then (a click,
  // a window shown); with the mirror it goes back to the focused control, as long as a
  // finger is not typing into the text box.
  function watchFocus(root) {
    const back = event => {
      const target = event.target;
      const canvas = target && target.tagName === 'CANVAS';
      const box = target && target.tagName === 'INPUT' && target.type === 'text' && target.parentNode === document.body;
      if ((canvas || box && !matchMedia('(pointer: coarse)').matches) && elements.has(focusId))
        setTimeout(focusCurrent);
    };
    root.addEventListener('focusin', back, true);
    document.addEventListener('focusin', back, true);
    // An element that goes with its window (a message box closed) leaves the focus to the
    // page's body, where keys reach nothing: the focus comes back to the program, and a key
    // that came meanwhile goes on to it.
    const lost = () => document.body.dataset.state === 'running' &&
      (!document.activeElement || document.activeElement === document.body);
    document.addEventListener('focusout', event => {
      if (!event.relatedTarget)
        setTimeout(() => lost() && focusCurrent());
    }, true);
    for (const type of ['keydown', 'keyup']) {
      document.addEventListener(type, event => {
        if (!lost())
          return;
        focusCurrent();
        const target = root.activeElement;
        if (!target)
          return;
        const again = new KeyboardEvent(type, {
          key: event.key, code: event.code, location: event.location, repeat: event.repeat,
          ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey,
          bubbles: true, cancelable: true, composed: true });
        target.dispatchEvent(again);
        if (again.defaultPrevented)
          event.preventDefault();
      }, true);
    }
  }

  // Copying and pasting with the keys happen on the focused element: Qt takes them on its
  // canvas.
  function forwardClipboard(top) {
    for (const type of ['copy', 'cut', 'paste']) {
      top.addEventListener(type, event => {
        const canvas = top.closest('.qt-window-canvas-container');
        const target = canvas && canvas.querySelector('canvas');
        if (!target)
          return;
        const copy = new ClipboardEvent(type, { clipboardData: event.clipboardData, bubbles: false, cancelable: true });
        target.dispatchEvent(copy);
        if (copy.defaultPrevented)
          event.preventDefault();
      });
    }
  }

  // The regions are there before their first message: a screen reader takes a region
  // made with its text for page content, not for news.
  const on = document.body.dataset.screenReader !== 'off';
  if (on) {
    region(false);
    region(true);
  }
  return { on, mirror, announce, focusCurrent };
})();
window.velnariAccess = velnariAccess;
const velnariPage = (() => {
  const notice = document.getElementById('notice');
  const screen = document.getElementById('screen');
  const spinner = document.getElementById('spinner');
  const message = document.getElementById('message');
  const again = document.getElementById('again');
  const progress = document.getElementById('progress');
  const programBytes = Number(document.body.dataset.programBytes) || 0;
  let stopped = false;

  function say(text, offerReload) {
    stopped = true;
    screen.hidden = true;
    notice.hidden = false;
    spinner.hidden = true;
    progress.hidden = true;
    message.textContent = text;
    again.hidden = !offerReload;
    document.body.dataset.state = 'stopped';
  }

  function failed(what) {
    say('无法载入程序文件（' + what + '）。请检查网络连接，然后重新载入本页。', true);
  }

  function canRunWebAssembly() {
    try {
      if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
        return false;
      // The smallest module there is: the magic number and the version.
      const module = new WebAssembly.Module(Uint8Array.of(0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00));
      return module instanceof WebAssembly.Module;
    } catch (e) {
      return false;
    }
  }

  const megabytes = bytes => (bytes / 1e6).toFixed(1) + ' MB';

  // How far the program has come: its bytes as they arrive (decoded, against its size),
  // then its start.
  function received(bytes) {
    if (stopped)
      return;
    if (programBytes > 0) {
      progress.hidden = false;
      progress.max = programBytes;
      progress.value = Math.min(bytes, programBytes);
      message.textContent = '正在载入程序：已收到 ' + megabytes(bytes) + '，共 ' + megabytes(programBytes) +
        '（' + Math.min(100, Math.floor(100 * bytes / programBytes)) + '%）';
    } else {
      message.textContent = '正在载入程序：已收到 ' + megabytes(bytes);
    }
  }

  function starting() {
    if (stopped)
      return;
    progress.hidden = true;
    message.textContent = '正在启动……';
    document.body.dataset.state = 'starting';
  }

  // velnari.wasm, compiled while it arrives, its bytes counted on the way.
  async function loadProgram() {
    const response = await fetch('velnari.wasm');
    if (!response.ok)
      throw new Error('velnari.wasm: ' + response.status);
    let counted = response;
    if (response.body && typeof TransformStream === 'function') {
      let bytes = 0;
      received(0);
      const counter = new TransformStream({
        transform(chunk, controller) {
          bytes += chunk.byteLength;
          received(bytes);
          controller.enqueue(chunk);
        },
        flush() { starting(); },
      });
      counted = new Response(response.body.pipeThrough(counter), { headers: { 'Content-Type': 'application/wasm' } });
    }
    const module = await WebAssembly.compileStreaming(counted);
    starting();
    performance.mark('velnari-compiled');  // for the start-up benchmark
    return module;
  }

  // The worker that keeps the site for offline use (a secure page only: https, or
  // 127.0.0.1 / localhost). A new build it has made ready is offered with a reload;
  // otherwise the next visit takes it.
  function keepOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext)
      return;
    const offer = document.getElementById('update');
    const take = document.getElementById('take-update');
    const offerWhenReady = worker => {
      if (!worker || !navigator.serviceWorker.controller)
        return;  // the first build: nothing to offer
      const ready = () => {
        offer.hidden = false;
        document.body.dataset.update = 'ready';
        take.onclick = () => worker.postMessage('take-over');
      };
      if (worker.state === 'installed')
        ready();
      else
        worker.addEventListener('statechange', () => { if (worker.state === 'installed') ready(); });
    };
    let reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (document.body.dataset.update === 'ready' && !reloading) {
        reloading = true;
        location.reload();
      }
    });
    navigator.serviceWorker.register('velnari-worker.js', { updateViaCache: 'none' }).then(registration => {
      offerWhenReady(registration.waiting || registration.installing);
      registration.addEventListener('updatefound', () => offerWhenReady(registration.installing));
    }, e => console.warn('velnari-worker.js: ' + e.message));
  }

  // A change of the device scale alone (a browser zoom, a window moved to a screen of
  // another density) changes no element's size, so nothing tells Qt's screen of it: the
  // page does, and Qt draws its windows anew at the new scale. Browsers tell of the change
  // through a media query, not always (Chromium's emulation does not): a look once a
  // second catches the rest.
  function followScale(instance) {
    if (typeof instance.qtResizeAllScreens !== 'function')
      return;
    let known = window.devicePixelRatio;
    const check = () => {
      if (window.devicePixelRatio === known)
        return;
      known = window.devicePixelRatio;
      instance.qtResizeAllScreens(null);
      // The program's windows that do not fill the screen are drawn anew by the program.
      if (typeof instance.velnariScaleChanged === 'function')
        instance.velnariScaleChanged();
      watch();
    };
    let query;
    const watch = () => {
      if (query)
        query.removeEventListener('change', check);
      query = window.matchMedia && window.matchMedia(`(resolution: ${known}dppx)`);
      if (query)
        query.addEventListener('change', check);
    };
    watch();
    window.addEventListener('resize', check);
    setInterval(check, 1000);
  }

  // The page never scrolls: the browser still scrolls an element into view when it takes
  // the focus (Qt's text input, placed at the control being typed in, at the page's edge
  // too), whatever the overflow, and the windows would stay off their place. Scrolls do
  // not cross into Qt's shadow tree, so it is watched too.
  function keepInPlace(root) {
    root.addEventListener('scroll', event => {
      const target = event.target === document ? document.scrollingElement : event.target;
      if (target && (target.scrollTop || target.scrollLeft)) {
        target.scrollTop = 0;
        target.scrollLeft = 0;
      }
    }, { capture: true, passive: true });
  }
  keepInPlace(document);
  // Qt leaves a window's canvas to size itself as a flex item: its height stretched to the
  // window, its width then taken from its aspect ratio in pixels. Where the window's height
  // times the device scale is no whole number (a zoom of 125 %, a window of odd height at
  // 150 %), the pixels are rounded and the picture comes out narrower than its window,
  // squeezed and blurred. The canvas fills its window instead.
  const canvasFillsWindow = '.qt-window-canvas-container > canvas { flex: none; width: 100%; height: 100%; }';

  let qtKept = false;
  function keepQtInPlace() {
    const host = document.querySelector('#qt-shadow-container');
    if (qtKept || !host || !host.shadowRoot)
      return;
    keepInPlace(host.shadowRoot);
    const style = document.createElement('style');
    style.textContent = canvasFillsWindow;
    host.shadowRoot.appendChild(style);
    qtKept = true;
  }

  // The program's last window has closed (退出): the page says so and offers a new start.
  window.addEventListener('velnari-closed', () => say('Velnari测试已退出。重新载入本页即可再次使用。', true));

  async function start() {
    if (stopped)
      return;
    if (!canRunWebAssembly()) {
      say('您的浏览器无法运行 WebAssembly，因此不能打开 Velnari测试。' +
          '请使用新版的 Chrome、Edge、Firefox 或 Safari，或在浏览器设置中允许 WebAssembly。', false);
      return;
    }
    if (typeof window.velnari_entry !== 'function' || typeof window.qtLoad !== 'function') {
      failed(typeof window.qtLoad !== 'function' ? 'qtloader.js' : 'velnari.js');
      return;
    }
    document.body.dataset.state = 'loading';
    const program = loadProgram();
    program.catch(() => {});  // answered by qtLoad below
    try {
      const instance = await qtLoad({
        qt: {
          module: program,
          entryFunction: window.velnari_entry,
          containerElements: [screen],
          onLoaded: () => {
            keepQtInPlace();
            notice.hidden = true;
            screen.hidden = false;
            document.body.dataset.state = 'running';
            setTimeout(keepOffline);  // once the program has made its windows
          },
          onExit: exit => {
            if (exit && exit.crashed)
              say('程序出错，已停止运行' + (exit.text ? '（' + exit.text + '）' : '') + '。请重新载入本页。', true);
            else
              say('Velnari测试已退出。重新载入本页即可再次使用。', true);
          },
        },
      });
      keepQtInPlace();  // Qt's screen is there by now, if it was not when the page showed it
      followScale(instance);
    } catch (e) {
      console.error(e);
      failed('velnari.wasm');
    }
  }

  return { start, failed };
})();
