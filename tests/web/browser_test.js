#!/usr/bin/env node
// The browser build in headless Chromium, played with real touch events: a new game saved and
// continued after a reload, a damaged stored value, a browser that refuses storage, the page
// going to the background. Exits 77 (skipped) where Chromium or playwright-core is missing.
// Usage: node tests/web/browser_test.js BUILD_WEB_DIR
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

const storeText = (page) => page.evaluate(() => window.stardoor.storeFile('KQRD2.json'));
const stored = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);

(async () => {
  const { child, url } = await serve();
  try {
    await check('a new game, the lever, a reload and CONTINUE GAME', async () => {
      const ctx = await browser();
      const page = await ctx.newPage();
      await open(page, url);
      await holds(page, 'expect taps 0');
      await touch(page, 'title_screen');
      await until(page, 'expect scene main_screen');
      // One touch is one tap, never a second one from the mouse events a browser adds.
      await holds(page, 'expect taps 1');
      // The main menu's music opens the sound at the first tap, the one gesture that may.
      const audio = await page.waitForFunction(
        () => window.Module.stardoorSound && window.Module.stardoorSound.stats.state === 'running',
        null, { timeout: 5000 }).then(() => 'running',
        async () => page.evaluate(() => (window.Module.stardoorSound || { stats: {} }).stats.state));
      if (audio !== 'running') throw new Error(`sound after the first tap: ${audio}`);
      log(`     sound after the first tap: ${audio}`);
      await holds(page, 'expect visible load_game_btn no');
      if ((await stored(page, 'KQRD2')) !== null) throw new Error('a fresh page holds a saved game');
      await touch(page, 'new_game_btn');
      await until(page, 'expect scene scene01');
      await holds(page, 'expect fps 30');
      await until(page, 'expect fps 15', 60);  // the intro has ended
      await touch(page, 'hs_s01_Lever');
      await until(page, 'expect pickup lever');
      await touch(page, 'pick_up_panel');
      await until(page, 'expect panels 0');
      await holds(page, 'expect inventory lever');
      await holds(page, 'expect saved_scene scene01');
      const file = await storeText(page);
      const key = await stored(page, 'KQRD2');
      if (key !== file) throw new Error(`localStorage KQRD2 differs from the store file:\n${key}\n${file}`);
      if (!JSON.parse(key).save_inventory_items_array.includes('lever')) throw new Error('the lever was not saved');
      if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);

      // Once the background has fetched everything, a reload fetches nothing more.
      await page.waitForFunction(() => window.stardoor.stats.prefetchDone, null, { timeout: 120000 });
      // A water read at start-up and let go by the page since is brought back when its screen
      // shows it (the program stopped on a missing water page here), and play goes on.
      await touch(page, 'hs_s01_ExitLeft');
      await until(page, 'expect scene scene02');
      await touch(page, 'hs_Back');
      await until(page, 'expect scene scene01');
      await holds(page, 'expect saved_scene scene01');
      await page.reload();
      await page.waitForFunction(() => window.stardoor && window.stardoor.stats.titleMs !== null, null, { timeout: 60000 });
      await until(page, 'expect ready yes');
      await touch(page, 'title_screen');
      await until(page, 'expect scene main_screen');
      await holds(page, 'expect visible load_game_btn yes');
      await holds(page, 'expect text lg_text CONTINUE GAME');
      await touch(page, 'load_game_btn');
      await until(page, 'expect scene scene01');
      await holds(page, 'expect inventory lever');
      await holds(page, 'expect bar lever');
      // The second visit found everything in the page's cache.
      const again = await page.evaluate(() => window.stardoor.stats.network);
      if (again !== 0) throw new Error(`the second visit fetched ${again} bytes`);
      await ctx.close();
    });

    await check('a damaged stored value is no saved game and is kept aside', async () => {
      const ctx = await browser();
      const page = await ctx.newPage();
      const broken = '{"save_game_state": "saved", "save_current_sc';
      await page.goto(`${url}files.json`);
      await page.evaluate((b) => localStorage.setItem('KQRD2', b), broken);
      await open(page, `${url}?cpu=ARM`);
      await touch(page, 'title_screen');
      await until(page, 'expect scene main_screen');
      await holds(page, 'expect visible load_game_btn no');
      await holds(page, 'expect text lg_text ');
      if ((await stored(page, 'KQRD2')) !== null) throw new Error('the damaged value is still under KQRD2');
      if ((await stored(page, 'KQRD2.damaged-1')) !== broken) throw new Error('the damaged value was not kept aside');
      await touch(page, 'new_game_btn');
      await until(page, 'expect scene scene01');
      await holds(page, 'expect saved yes');
      if (JSON.parse(await stored(page, 'KQRD2')).save_current_scene !== 'scene01') throw new Error('no new save');
      // The page hidden and shown again: the background rule of a phone.
      const hide = (hidden) => page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      await hide(true);
      await until(page, 'expect fps 0.01', 5);
      await holds(page, 'expect volume 0');
      await hide(false);
      await until(page, 'expect fps 15', 5);
      await holds(page, 'expect volume 1');
      if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);
      await ctx.close();
    });

    await check('on a desktop the keys play and a held button shows the spots; a phone keeps its keys', async () => {
      const ctx = await browser();
      const page = await ctx.newPage();
      await open(page, `${url}?cpu=x86_64`);
      await touch(page, 'title_screen');
      await until(page, 'expect scene main_screen');
      await page.keyboard.press('Tab');
      await until(page, 'expect focus new_game_btn', 5);
      await page.keyboard.press('KeyA');
      await holds(page, 'expect focus new_game_btn');
      // Held still where a press taps nothing, the mouse button marks what can be tapped.
      const box = await page.evaluate(() => {
        const r = document.querySelector('canvas').getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height };
      });
      await page.mouse.move(box.x + box.w / 2, box.y + box.h * 0.04);
      await page.mouse.down();
      await until(page, 'expect glowing other', 5);
      await page.mouse.up();
      await holds(page, 'expect scene main_screen');
      if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);
      await ctx.close();

      const phone = await (await browser()).newPage();
      await open(phone, `${url}?cpu=ARM`);
      await touch(phone, 'title_screen');
      await until(phone, 'expect scene main_screen');
      await phone.keyboard.press('Tab');
      await holds(phone, 'expect scene main_screen');
      await holds(phone, 'expect focus none');
      if (phone.errors.length) throw new Error(`page errors: ${phone.errors.join('; ')}`);
      await phone.context().close();
    });

    await check('a browser that refuses storage plays on without saving', async () => {
      const ctx = await browser();
      await ctx.addInitScript(() => {
        Object.defineProperty(window, 'localStorage', {
          get() { throw new DOMException('storage refused', 'SecurityError'); },
        });
      });
      const page = await ctx.newPage();
      await open(page, url);
      // A mouse click is a tap too, and one.
      const at = await page.evaluate(() => window.stardoor.locate('title_screen'));
      await page.mouse.click(at.x, at.y);
      await until(page, 'expect scene main_screen');
      await holds(page, 'expect taps 1');
      await touch(page, 'new_game_btn');
      await until(page, 'expect scene scene01');
      await holds(page, 'expect saved yes');  // within the page's life
      if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);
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
