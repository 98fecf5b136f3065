// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Starts the program with Qt's loader, tells how much of it has arrived, and says in Chinese
// what went wrong when it cannot. Registers the service worker that keeps the site for
// offline use, and offers a new build once the worker has it ready.
'use strict';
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
