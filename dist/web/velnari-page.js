// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2001-2026 The Velnari developers
// Starts the program with Qt's loader, and says in Chinese what went wrong when it cannot.
'use strict';
const velnariPage = (() => {
  const notice = document.getElementById('notice');
  const screen = document.getElementById('screen');
  const spinner = document.getElementById('spinner');
  const message = document.getElementById('message');
  const again = document.getElementById('again');
  let stopped = false;

  function say(text, offerReload) {
    stopped = true;
    screen.hidden = true;
    notice.hidden = false;
    spinner.hidden = true;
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
  let qtKept = false;
  function keepQtInPlace() {
    const host = document.querySelector('#qt-shadow-container');
    if (qtKept || !host || !host.shadowRoot)
      return;
    keepInPlace(host.shadowRoot);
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
    try {
      const instance = await qtLoad({
        qt: {
          entryFunction: window.velnari_entry,
          containerElements: [screen],
          onLoaded: () => {
            keepQtInPlace();
            notice.hidden = true;
            screen.hidden = false;
            document.body.dataset.state = 'running';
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
