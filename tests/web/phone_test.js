#!/usr/bin/env node
// The page on a phone's screen: the first touch asks for full screen (and a landscape lock)
// and still acts, whatever the browser answers; the screen is kept awake while the game shows
// and let go in the background; the loading bar and the word to turn the phone lie beside the
// art, never over it. Exits 77 (skipped) where Chromium or playwright-core is missing.
// Usage: node tests/web/phone_test.js BUILD_WEB_DIR
'use strict';
const fs = require('fs');
const { serve, browser, until, holds, touch, open, profiles } = require('./harness');

let failures = 0, passed = 0;
const log = (...a) => console.log(...a);

async function check(name, fn) {
  const t0 = Date.now();
  try {
    await fn();
    passed++;
    log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failures++;
    log(`FAIL ${name}: ${e.message}`);
  }
}

// How the browser answers the request for full screen, recorded with the landscape lock.
function answering(mode) {
  window.asked = { full: 0, lock: 0 };
  const real = Element.prototype.requestFullscreen;
  if (mode === 'absent') {
    delete Element.prototype.requestFullscreen;
    Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
  } else {
    Element.prototype.requestFullscreen = function (o) {
      window.asked.full++;
      if (mode === 'throws') throw new TypeError('full screen is not for this page');
      if (mode === 'refuses') return Promise.reject(new DOMException('refused', 'NotAllowedError'));
      return real ? real.call(this, o) : Promise.resolve();
    };
  }
  if (screen.orientation) {
    screen.orientation.lock = () => {
      window.asked.lock++;
      return Promise.reject(new DOMException('no lock here', 'NotSupportedError'));
    };
  }
}

// A screen wake lock that says how many are held, and lets the system take one away.
function wakeLocks() {
  const held = new Set();
  window.locks = { asked: 0, held: () => held.size, drop: () => [...held].forEach((l) => l.release()) };
  Object.defineProperty(navigator, 'wakeLock', { configurable: true, value: {
    request: async (type) => {
      if (type !== 'screen') throw new TypeError(type);
      window.locks.asked++;
      const lock = new EventTarget();
      lock.released = false;
      lock.release = async () => {
        if (lock.released) return;
        lock.released = true;
        held.delete(lock);
        lock.dispatchEvent(new Event('release'));
      };
      held.add(lock);
      return lock;
    },
  } });
}

const hide = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

// The brightest pixel of a part of the page as shown, in 0..255.
async function brightest(page, r) {
  const png = await page.screenshot({ clip: r, scale: 'css' });
  return page.evaluate(async (b64) => {
    const img = new Image();
    img.src = `data:image/png;base64,${b64}`;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let max = 0;
    for (let i = 0; i < d.length; i += 4) max = Math.max(max, d[i], d[i + 1], d[i + 2]);
    return max;
  }, png.toString('base64'));
}

(async () => {
  const { child, url } = await serve();
  const ctx = await browser();
  try {
    await check('the first touch asks for full screen once and still acts, whatever the answer', async () => {
      const cases = [
        { mode: 'grants', by: 'touch', asked: 1 },
        { mode: 'refuses', by: 'touch', asked: 1 },
        { mode: 'throws', by: 'touch', asked: 1 },
        { mode: 'absent', by: 'touch', asked: 0 },
        { mode: 'grants', by: 'mouse', asked: 0 },  // a desktop keeps its window
      ];
      for (const c of cases) {
        const page = await ctx.newPage();
        await page.addInitScript(answering, c.mode);
        await open(page, url);
        const tap = async (name) => {
          const at = await page.evaluate((n) => window.stardoor.locate(n), name);
          if (c.by === 'mouse') await page.mouse.click(at.x, at.y);
          else await page.touchscreen.tap(at.x, at.y);
        };
        await tap('title_screen');
        const where = `${c.mode} by ${c.by}`;
        await until(page, 'expect scene main_screen').catch((e) => { throw new Error(`${where}: ${e.message}`); });
        await holds(page, 'expect taps 1');
        await tap('new_game_btn');  // the second tap: never asked again
        await until(page, 'expect scene scene01');
        const asked = await page.evaluate(() => window.asked);
        if (asked.full !== c.asked) throw new Error(`${where}: asked for full screen ${asked.full} times`);
        const full = await page.evaluate(() => !!document.fullscreenElement);
        if (c.mode === 'grants' && c.by === 'touch') {
          if (!full) throw new Error('full screen was granted but the page is not in it');
          if (asked.lock !== 1) throw new Error(`in full screen, the landscape lock asked ${asked.lock} times`);
        }
        if (page.errors.length) throw new Error(`${where}: page errors: ${page.errors.join('; ')}`);
        await page.close();
      }
    });

    await check('the screen is kept awake while the game shows, let go in the background', async () => {
      const page = await ctx.newPage();
      await page.addInitScript(wakeLocks);
      await open(page, url);
      const held = () => page.evaluate(() => window.locks.held());
      const steps = [
        ['the title', async () => {}, 1],
        ['hidden', () => hide(page, true), 0],
        ['shown again', () => hide(page, false), 1],
        ['shown twice', () => hide(page, false), 1],
        ['taken by the system', () => page.evaluate(() => window.locks.drop()), 0],
        ['shown after that', async () => { await hide(page, true); await hide(page, false); }, 1],
        ['a tap with one held', () => touch(page, 'title_screen'), 1],
      ];
      for (const [what, act, want] of steps) {
        await act();
        const end = Date.now() + 3000;
        while ((await held()) !== want && Date.now() < end) await page.waitForTimeout(50);
        const got = await held();
        if (got !== want) throw new Error(`${what}: ${got} wake locks held, not ${want}`);
      }
      if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);
      await page.close();
    });

    await check('the loading bar and the word to turn the phone keep off the art', async () => {
      const page = await ctx.newPage();
      await open(page, url);
      if ((await page.getByRole('img', { name: /Stardoor/ }).count()) !== 1) throw new Error('the canvas has no accessible name');
      const cases = [
        { w: 844, h: 390, bar: 'beside', turn: false },
        { w: 390, h: 844, bar: 'below', turn: true },
        { w: 1024, h: 768, bar: 'below', turn: false },
        { w: 960, h: 540, bar: 'nowhere', turn: false },
      ];
      for (const c of cases) {
        const where = `${c.w}x${c.h}`;
        await page.setViewportSize({ width: c.w, height: c.h });
        await page.waitForFunction(([w, h]) => innerWidth === w && innerHeight === h, [c.w, c.h]);
        await page.waitForTimeout(400);  // the program draws at the new size
        const got = await page.evaluate(() => {
          const box = (id) => {
            const b = document.getElementById(id).getBoundingClientRect();
            return { x: b.x, y: b.y, width: b.width, height: b.height };
          };
          const bar = document.getElementById('loading');
          return {
            bar: bar.classList.contains('nowhere') ? 'nowhere' : bar.classList.contains('upright') ? 'beside' : 'below',
            turn: !document.getElementById('turn').hidden,
            boxes: { loading: box('loading'), turn: box('turn') },
          };
        });
        if (got.bar !== c.bar) throw new Error(`${where}: the bar is ${got.bar}, not ${c.bar}`);
        if (got.turn !== c.turn) throw new Error(`${where}: the word to turn the phone is ${got.turn ? '' : 'not '}shown`);
        // Beneath what is shown beside the stage, the page is black: no art.
        await page.evaluate(() => { for (const id of ['loading', 'turn']) document.getElementById(id).style.visibility = 'hidden'; });
        for (const id of ['loading', 'turn']) {
          if ((id === 'loading' && got.bar === 'nowhere') || (id === 'turn' && !got.turn)) continue;
          const r = got.boxes[id];
          const light = await brightest(page, r);
          if (light > 8) throw new Error(`${where}: art under the ${id} element (brightest ${light})`);
        }
        await page.evaluate(() => { for (const id of ['loading', 'turn']) document.getElementById(id).style.visibility = ''; });
      }
      if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);
      await page.close();
    });
  } finally {
    await ctx.close().catch(() => {});
    child.kill();
    for (const d of profiles) fs.rmSync(d, { recursive: true, force: true });
  }
  console.log(`${passed} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
