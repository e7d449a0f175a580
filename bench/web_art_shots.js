#!/usr/bin/env node
// Screenshots of the browser build on a phone at density 3, held upright (390 x 844) and
// sideways (844 x 390), and at 1920 x 1080: the title, the main menu and a few screens reached
// by continuing a saved game, so that two builds' art can be compared picture by picture.
// Usage: node bench/web_art_shots.js BUILD_WEB_DIR OUT_DIR [PROGRAM]
//   PROGRAM (default: BUILD_WEB_DIR/../stardoor) writes the saved games from given lines.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const webDir = path.resolve(process.argv[2] || 'build/web');
const outDir = path.resolve(process.argv[3] || 'shots');
const program = path.resolve(process.argv[4] || path.join(webDir, '..', 'stardoor'));
const common = require('./web_common');

const viewports = [
  ['upright', { width: 390, height: 844 }, 3],
  ['sideways', { width: 844, height: 390 }, 3],
  ['desktop', { width: 1920, height: 1080 }, 1],
];
const screens = ['scene03', 'scene06', 'scene08', 'puzzle13', 'cu_Map'];

// A saved game on `screen`, written by the desktop program so that it follows the game's tables.
function savedGame(screen) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-shots-'));
  try {
    fs.mkdirSync(path.join(dir, 'store'));
    const puzzle = /^puzzle(\d\d)$/.exec(screen);
    fs.writeFileSync(path.join(dir, 'start.play'), [
      'given item copperkey access', 'given puzzle p01 solved', 'given puzzle p11 solved',
      ...(puzzle ? [`given puzzle p${puzzle[1]} access`] : []), `given screen ${screen}`, '',
    ].join('\n'));
    execFileSync(program, ['--headless', '--script', path.join(dir, 'start.play'), '--store-dir', path.join(dir, 'store')]);
    return fs.readFileSync(path.join(dir, 'store', 'KQRD2.json'), 'utf8');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

const serve = () => common.serve(webDir);

async function until(page, line, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  let last = '';
  while (Date.now() < end) {
    last = await page.evaluate((l) => window.stardoor.expect(l), line);
    if (last === '') return;
    await page.waitForTimeout(50);
  }
  throw new Error(`${line}: ${last}`);
}

async function tap(page, name) {
  const at = await page.evaluate((n) => window.stardoor.locate(n), name);
  if (!at) throw new Error(`no visible object named ${name}`);
  await page.touchscreen.tap(at.x, at.y);
}

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  const saves = Object.fromEntries(screens.map((s) => [s, savedGame(s)]));
  const { child, url } = await serve();
  try {
    for (const [name, viewport, scale] of viewports) {
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-shots-profile-'));
      const ctx = await common.launch(dir, viewport, scale);
      const page = await ctx.newPage();
      const start = async () => {
        await page.goto(url);
        await page.waitForFunction(() => window.stardoor && window.stardoor.stats.titleMs !== null, null, { timeout: 60000 });
        await until(page, 'expect ready yes');
      };
      // Still pictures only: the intro and the water move, so a shot waits for what it shows.
      const shot = async (what) => {
        await page.waitForTimeout(1500);
        await page.screenshot({ path: path.join(outDir, `${name}-${what}.png`) });
      };
      await start();
      await shot('title');
      await tap(page, 'title_screen');
      await until(page, 'expect scene main_screen');
      await shot('main_screen');
      for (const screen of screens) {
        await page.evaluate((s) => localStorage.setItem('KQRD2', s), saves[screen]);
        await start();
        await tap(page, 'title_screen');
        await until(page, 'expect scene main_screen');
        await tap(page, 'load_game_btn');
        await until(page, `expect scene ${screen}`);
        await shot(screen);
      }
      await ctx.close();
      fs.rmSync(dir, { recursive: true, force: true });
      console.log(`${name}: ${2 + screens.length} shots`);
    }
  } finally {
    child.kill();
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
