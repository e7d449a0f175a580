#!/usr/bin/env node
// Every screen the build has art for, entered in the browser: a saved game on that screen is
// placed in localStorage, the page reloaded and the game continued with real touches. Catches
// what only the browser can get wrong: a file the page does not serve, a screen whose entry
// stops the program there. Exits 77 (skipped) where Chromium or playwright-core is missing.
// Usage: node tests/web/screens_test.js BUILD_WEB_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const { webDir, serve, browser, until, touch, open, profiles } = require('./harness');

const fixture = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'play', 'shell_continue.store.json'), 'utf8'));
const screens = fs.readdirSync(path.join(webDir, 'art', 'screens'))
  .filter((f) => f.endsWith('.json'))
  .map((f) => f.replace(/\.json$/, ''))
  .filter((s) => s !== 'title' && s !== 'main_screen')
  .sort((a, b) => a.localeCompare(b, 'en', { numeric: true }));

(async () => {
  const { child, url } = await serve();
  let passed = 0, failed = 0;
  try {
    const ctx = await browser();
    let page = await ctx.newPage();
    await page.goto(`${url}files.json`);
    for (const screen of screens) {
      const t0 = Date.now();
      try {
        // A puzzle screen is saved only once its puzzle is open.
        const puzzle = /^puzzle(\d\d)$/.exec(screen);
        const puzzles = { ...fixture.save_puzzle_array };
        if (puzzle && puzzles[`p${puzzle[1]}`]?.[0] === 'no_access') puzzles[`p${puzzle[1]}`] = ['access'];
        const save = JSON.stringify({ ...fixture, save_current_scene: screen, save_puzzle_array: puzzles });
        await page.evaluate((s) => localStorage.setItem('KQRD2', s), save);
        await open(page, url);
        await touch(page, 'title_screen');
        await until(page, 'expect scene main_screen');
        await touch(page, 'load_game_btn');
        await until(page, `expect scene ${screen}`);
        if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);
        passed++;
        console.log(`ok   ${screen} (${((Date.now() - t0) / 1000).toFixed(1)} s)`);
      } catch (e) {
        failed++;
        console.log(`FAIL ${screen}: ${e.message}`);
        await page.close().catch(() => {});
        page = await ctx.newPage();  // a program stopped by one screen must not fail the next
        await page.goto(`${url}files.json`);
      }
    }
    await ctx.close();
  } finally {
    child.kill();
    for (const d of profiles) fs.rmSync(d, { recursive: true, force: true });
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
