#!/usr/bin/env node
// Every screen the build has art for, entered in the browser: a saved game on that screen is
// placed in localStorage, the page reloaded and the game continued with real touches. Catches
// what only the browser can get wrong: a file the page does not serve, a screen whose entry
// stops the program there. Exits 77 (skipped) where Chromium or playwright-core is missing.
// Usage: node tests/web/screens_test.js BUILD_WEB_DIR
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { webDir, serve, browser, until, touch, open, profiles } = require('./harness');

// The saved game, in the skeleton's cave with two items held, written by the desktop program
// from given lines so that it follows the game's own tables.
function savedGame() {
  const program = path.join(webDir, '..', 'stardoor');
  if (!fs.existsSync(program)) {
    console.log(`SKIPPED: no desktop program at ${program} to write the saved game`);
    process.exit(77);
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-screens-'));
  try {
    fs.mkdirSync(path.join(dir, 'store'));
    fs.writeFileSync(path.join(dir, 'start.play'), [
      'given screen scene03', 'given item copperkey access', 'given item frog used',
      'given puzzle p01 solved', 'given puzzle p11 solved', 'given inventory lever head', '',
    ].join('\n'));
    execFileSync(program, ['--headless', '--script', path.join(dir, 'start.play'),
      '--store-dir', path.join(dir, 'store')]);
    return JSON.parse(fs.readFileSync(path.join(dir, 'store', 'KQRD2.json'), 'utf8'));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const fixture = savedGame();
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
