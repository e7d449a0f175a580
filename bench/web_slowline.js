#!/usr/bin/env node
// The browser build on a mid phone's slow line (docs/PERFORMANCE.md): headless Chromium with
// the network at 1.6 Mbit/s down, 750 kbit/s up and 150 ms latency, and the CPU slowed 4 times,
// from an empty profile, for three displays. Each display plays two runs:
//  - a new game: the title (the light picture and the program's own), a tap on it the moment it
//    shows, the main menu, NEW GAME, the intro, then ten screen changes by taps on ways, each
//    tap sent as soon as the screen before it shows; a tap whose effect never comes is dropped;
//    after the ten, the renderer's and the GPU process's resident memory;
//  - a saved game far into the world: CONTINUE GAME from the main menu, and how long that screen,
//    not fetched yet, takes to open.
// Usage: node bench/web_slowline.js [build/web] [only-this-display]   (after ./play web or ./test)
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const webDir = path.resolve(process.argv[2] || 'build/web');
const only = process.argv[3] || '';
const common = require('./web_common');

const LINE = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const DISPLAYS = [
  { name: 'phone upright 390x844 @3', viewport: { width: 390, height: 844 }, scale: 3 },
  { name: 'phone sideways 844x390 @3', viewport: { width: 844, height: 390 }, scale: 3 },
  { name: 'desktop 1920x1080 @1', viewport: { width: 1920, height: 1080 }, scale: 1 },
];
// Ten screen changes a new game allows with no item: the way's name, the screen it opens.
const WALK = [['hs_cu_Letter', 'cu_Letter'], ['hs_Back', 'scene01'], ['hs_s01_ExitRight', 'scene03'],
  ['hs_cu_Boulder', 'cu_Boulder'], ['hs_Back', 'scene03'], ['hs_Back', 'scene01'],
  ['hs_s01_ExitLeft', 'scene02'], ['hs_s02_Exit', 'scene10'], ['hs_Back', 'scene02'], ['hs_Back', 'scene01']];
const FAR = 'scene08';  // a saved game there: late in the background's order, far from the start

const serve = () => common.serve(webDir);

// A saved game on FAR (as the browser's screens test makes one), written by the desktop program from the game's own tables.
function savedGame() {
  const program = path.join(webDir, '..', 'stardoor');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-slowline-'));
  try {
    fs.mkdirSync(path.join(dir, 'store'));
    fs.writeFileSync(path.join(dir, 'start.play'), ['given screen scene03', 'given item copperkey access',
      'given item frog used', 'given puzzle p01 solved', 'given puzzle p11 solved', 'given inventory lever head', ''].join('\n'));
    execFileSync(program, ['--headless', '--script', path.join(dir, 'start.play'), '--store-dir', path.join(dir, 'store')]);
    const game = JSON.parse(fs.readFileSync(path.join(dir, 'store', 'KQRD2.json'), 'utf8'));
    return JSON.stringify({ ...game, save_current_scene: FAR });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Resident memory (MB) of the browser's renderer and GPU processes, found under its profile.
function processMemory(profile) {
  const procs = [];
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      // Chromium rewrites its arguments as one line: read them as one text.
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replace(/\0/g, ' ');
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      procs.push({ pid: Number(pid), ppid, cmd });
    } catch (e) { /* gone */ }
  }
  const root = procs.find((p) => p.cmd.includes(`--user-data-dir=${profile} `) && !p.cmd.includes('--type='));
  if (!root) return null;
  const mine = new Set([root.pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const p of procs) if (!mine.has(p.pid) && mine.has(p.ppid)) { mine.add(p.pid); grew = true; }
  }
  const rss = (pid) => {
    const m = fs.readFileSync(`/proc/${pid}/status`, 'utf8').match(/VmRSS:\s+(\d+)/);
    return m ? Number(m[1]) / 1024 : 0;
  };
  const out = { renderer: 0, gpu: 0 };
  for (const p of procs) {
    if (!mine.has(p.pid)) continue;
    if (p.cmd.includes('--type=renderer')) out.renderer = Math.max(out.renderer, rss(p.pid));
    if (p.cmd.includes('--type=gpu-process')) out.gpu = Math.max(out.gpu, rss(p.pid));
  }
  return out;
}

async function open(display, slow = true) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-slowline-'));
  const ctx = await common.launch(profile, display.viewport, display.scale, { isMobile: false });
  const page = ctx.pages()[0] || await ctx.newPage();
  const cdp = await ctx.newCDPSession(page);
  if (slow) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', LINE);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  }
  const close = async () => {
    await ctx.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { ctx, page, profile, close };
}

const since = (page) => page.evaluate(() => performance.now());
const expect = (page, line) => page.evaluate((l) => window.stardoor.expect(l), line);
async function until(page, line, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (await expect(page, line) === '') return true;
    await page.waitForTimeout(100);
  }
  return false;
}
// The first moment a tap on the title can be made: the light picture if the page has one.
async function titleShown(page) {
  await page.waitForFunction(() => window.stardoor && (window.stardoor.stats.lightMs != null || window.stardoor.stats.titleMs !== null),
    null, { timeout: 120000, polling: 50 });
}
async function tapAt(page, name) {
  for (const end = Date.now() + 120000; Date.now() < end;) {
    const at = await page.evaluate((n) => window.stardoor.locate ? window.stardoor.locate(n) : null, name).catch(() => null);
    if (at) return page.touchscreen.tap(at.x, at.y);
    await page.waitForTimeout(50);
  }
  throw new Error(`${name} never showed`);
}
// The title is tapped where the page shows it: before the program runs, the middle of the stage.
async function tapTitle(page) {
  const started = await page.evaluate(() => window.stardoor.stats.titleMs !== null);
  if (started) return tapAt(page, 'title_screen');
  const box = await page.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  return page.touchscreen.tap(box.w / 2, box.h / 2);
}

// A tap, then its effect within `seconds`; tapped again (and counted dropped) where it never came.
// The time counts from the first tap.
async function step(page, tally, tap, line, seconds = 45) {
  const t = await since(page);
  for (let tries = 0; tries < 3; tries++) {
    await tap();
    tally.taps++;
    if (await until(page, line, seconds)) return (await since(page)) - t;
    tally.dropped++;
  }
  throw new Error(`${line}: not after three taps`);
}

async function newGame(url, display) {
  const { page, profile, close } = await open(display);
  const tally = { taps: 0, dropped: 0 };
  const r = { display: display.name };
  try {
    await page.goto(url);
    await titleShown(page);
    const s = await page.evaluate(() => window.stardoor.stats);
    r.lightTitleS = s.lightMs != null ? s.lightMs / 1000 : null;
    r.tapAtS = (await since(page)) / 1000;
    r.menuAfterTapS = (await step(page, tally, () => tapTitle(page), 'expect scene main_screen', 90)) / 1000;
    const f = await page.evaluate(() => window.stardoor.stats);
    r.titleS = f.titleMs / 1000;
    r.beforeTitleMB = (await page.evaluate(() => window.stardoor.figures())).before.total / 1e6;
    r.newGameS = (await step(page, tally, () => tapAt(page, 'new_game_btn'), 'expect scene scene01', 90)) / 1000;
    await until(page, 'expect fps 15', 90);  // the intro has ended
    r.screensS = [];
    for (const [way, screen] of WALK) r.screensS.push((await step(page, tally, () => tapAt(page, way), `expect scene ${screen}`)) / 1000);
    await page.waitForTimeout(3000);
    r.memory = processMemory(profile);
    r.memory.wasm = await page.evaluate(() => window.Module.HEAP8.length / 1048576);
    r.taps = tally.taps;
    r.dropped = tally.dropped;
  } finally {
    await close();
  }
  return r;
}

async function farScreen(url, display, save) {
  const { page, close } = await open(display);
  const tally = { taps: 0, dropped: 0 };
  try {
    await page.goto(`${url}files.json`);
    await page.evaluate((s) => localStorage.setItem('KQRD2', s), save);
    await page.goto(url);
    await titleShown(page);
    await until(page, 'expect ready yes', 120);  // only the screen's own time is counted here
    await step(page, tally, () => tapTitle(page), 'expect scene main_screen', 90);
    const opened = await step(page, tally, () => tapAt(page, 'load_game_btn'), `expect scene ${FAR}`, 90);
    return { farOpenS: opened / 1000, dropped: tally.dropped };
  } finally {
    await close();
  }
}

(async () => {
  const save = savedGame();
  const { child, url } = await serve();
  const out = [];
  try {
    for (const d of DISPLAYS) {
      if (only && !d.name.includes(only)) continue;
      const r = await newGame(url, d);
      Object.assign(r, await farScreen(url, d, save).then((f) => ({ farOpenS: f.farOpenS, dropped: r.dropped + f.dropped })));
      out.push(r);
      const n = (v) => (v == null ? '-' : v.toFixed(1));
      console.log(`${r.display}: light title ${n(r.lightTitleS)} s, title ${n(r.titleS)} s (${r.beforeTitleMB.toFixed(2)} MB before it); ` +
        `tapped at ${n(r.tapAtS)} s, main menu ${n(r.menuAfterTapS)} s after; new game ${n(r.newGameS)} s; ` +
        `screens ${r.screensS.map(n).join(' ')} s; ${FAR} not fetched yet ${n(r.farOpenS)} s; ` +
        `dropped taps ${r.dropped} of ${r.taps}; after ten screens renderer ${n(r.memory && r.memory.renderer)} MB, ` +
        `GPU process ${n(r.memory && r.memory.gpu)} MB (the program's memory ${n(r.memory && r.memory.wasm)} MB)`);
    }
  } finally {
    child.kill();
  }
  if (process.env.STARDOOR_WEB_FIGURES) fs.writeFileSync(process.env.STARDOOR_WEB_FIGURES, JSON.stringify(out, null, 1));
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
