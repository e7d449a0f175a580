#!/usr/bin/env node
// The browser build on a slow network, played with real touches: a tap made before what it
// needs has arrived (the program, the game's start-up, the main menu's art) is acted on once it
// has, with the sign that something is coming shown meanwhile; and a run of the title, a new
// game and two screens over a slowed line drops no tap. Exits 77 (skipped) where Chromium or
// playwright-core is missing.
// Usage: node tests/web/slow_test.js BUILD_WEB_DIR
'use strict';
const fs = require('fs');
const { serve, browser, until, holds, touch, profiles } = require('./harness');

let failures = 0, passed = 0;
async function check(name, fn) {
  const t0 = Date.now();
  try {
    await fn();
    passed++;
    console.log(`ok   ${name} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
  } catch (e) {
    failures++;
    console.log(`FAIL ${name}: ${e.message}`);
  }
}

// Requests whose path matches are held until released: the network at a standstill for them.
async function holdBack(ctx, pattern) {
  const waiting = [];
  let open = false;
  await ctx.route((u) => pattern.test(new URL(u).pathname), (route) => {
    if (open) return route.continue();
    waiting.push(route);
  });
  return {
    seen: () => waiting.length,
    release: () => {
      open = true;
      for (const r of waiting.splice(0)) r.continue();
    },
  };
}

const stats = (page) => page.evaluate(() => window.stardoor && window.stardoor.stats);
// Seen on the page: laid out, with a size.
const signShown = (page) => page.evaluate(() => {
  const r = document.getElementById('sign').getBoundingClientRect();
  return r.width > 0 && r.height > 0;
});
async function tapMiddle(page) {
  const s = await page.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  await page.touchscreen.tap(s.w / 2, s.h / 2);
}
async function waitFor(page, what, fn, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await fn()) return;
    await page.waitForTimeout(50);
  }
  throw new Error(`never: ${what}`);
}

(async () => {
  const { child, url } = await serve();
  try {
    // Each case holds back what its tap needs, taps, sees the sign and no effect yet, lets the
    // files come and sees the tap acted on: the main menu, after exactly one tap.
    const cases = [
      { name: 'on the light title, before the program has come', hold: /stardoor\.(wasm|js)$/,
        ready: async (page) => waitFor(page, 'the light title', async () => (await stats(page))?.lightMs != null) },
      // Asking the program whether it is ready would wait behind the held start-up itself:
      // that the press was held for the game to be ready is read after, from the page.
      { name: 'on the title, before the game is ready (its start-up reading the bar and the menus)', hold: /^\/art\/symbols\//,
        ready: async (page) => waitFor(page, 'the title', async () => (await stats(page))?.titleMs != null),
        after: async (page) => {
          if (!(await stats(page)).heldTaps) throw new Error('the press was not held for the game to be ready');
        } },
      { name: "on the title, before the main menu's art has come", hold: /\/art\/screens\/main_screen/,
        ready: async (page) => {
          await waitFor(page, 'the title', async () => (await stats(page))?.titleMs != null);
          await until(page, 'expect ready yes', 60);
        } },
    ];
    for (const c of cases) {
      await check(`a tap ${c.name} is acted on once it has come`, async () => {
        const ctx = await browser();
        const held = await holdBack(ctx, c.hold);
        const page = await ctx.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        await page.goto(url);
        await c.ready(page);
        await tapMiddle(page);
        await page.waitForTimeout(800);
        if (!held.seen()) throw new Error('nothing was held back: the case tests nothing');
        if (!(await signShown(page))) throw new Error('no sign after 0.8 s of waiting');
        held.release();
        await until(page, 'expect scene main_screen', 60);
        await holds(page, 'expect taps 1');
        if (c.after) await c.after(page);
        if (await signShown(page)) throw new Error('the sign stayed once the tap was answered');
        if (errors.length) throw new Error(`page errors: ${errors.join('; ')}`);
        await ctx.close();
      });
    }

    await check('over a slowed line no tap is dropped: the title, a new game and two screens', async () => {
      const ctx = await browser();
      const page = await ctx.newPage();
      const cdp = await ctx.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions',
        { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 });
      const errors = [];
      page.on('pageerror', (e) => errors.push(e.message));
      await page.goto(url);
      // Each tap goes in the moment its screen shows, never waiting for the rest of the art.
      await waitFor(page, 'the light title', async () => (await stats(page))?.lightMs != null);
      await tapMiddle(page);
      await until(page, 'expect scene main_screen', 120);
      await holds(page, 'expect taps 1');
      await touch(page, 'new_game_btn');
      await until(page, 'expect scene scene01', 60);
      await holds(page, 'expect taps 2');
      await until(page, 'expect fps 15', 90);  // the intro has ended
      await touch(page, 'hs_cu_Letter');
      await until(page, 'expect scene cu_Letter', 60);
      await touch(page, 'hs_Back');
      await until(page, 'expect scene scene01', 60);
      await holds(page, 'expect taps 4');
      if (errors.length) throw new Error(`page errors: ${errors.join('; ')}`);
      await ctx.close();
    });
  } finally {
    child.kill();
    for (const d of profiles) fs.rmSync(d, { recursive: true, force: true });
  }
  console.log(`${passed} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
