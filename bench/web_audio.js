#!/usr/bin/env node
// Steady sound in the browser (docs/PERFORMANCE.md): headless Chromium plays the title, the main
// menu (its music starts), a new game through the intro and ten screen changes as fast as the
// screens come, with real touches, at full speed and with the CPU slowed 4 times (the DevTools
// throttling). It reads how long the sound went without being made: for the mixer on the audio
// thread, the longest wait between its calls (its own report); for an audio node on the page's
// thread, the waits between its callbacks (recorded by an init script). Also the page thread's
// longest task, which the sound must outlast, and any console warning about audio.
// Usage: node bench/web_audio.js [build/web] [RATES, default 1,4]   (after ./play web or ./test)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const webDir = path.resolve(process.argv[2] || 'build/web');
const rates = (process.argv[3] || '1,4').split(',').map(Number);
const common = require('./web_common');

// Ten screen changes from the first location, each tap as soon as the last screen shows: five
// screens entered for the first time (their art decoded on the page's thread) and back again.
const walk = [
  ['hs_s01_ExitLeft', 'scene02'], ['hs_s02_Exit', 'scene10'], ['hs_Back', 'scene02'], ['hs_Back', 'scene01'],
  ['hs_s01_ExitRight', 'scene03'], ['hs_s03_Exit', 'scene04'], ['hs_Back', 'scene03'], ['hs_Back', 'scene01'],
  ['hs_s01_ExitLeft', 'scene02'], ['hs_Back', 'scene01'],
];

const serve = () => common.serve(webDir);

// Runs in the page before its scripts: the callbacks of a page-thread audio node, and long tasks.
function instrument() {
  window.__audio = { calls: [], buffer: 0, rate: 0, longest: 0, longTasks: 0 };
  const make = AudioContext.prototype.createScriptProcessor;
  if (make) {
    AudioContext.prototype.createScriptProcessor = function (...args) {
      const node = make.apply(this, args);
      window.__audio.buffer = node.bufferSize;
      window.__audio.rate = this.sampleRate;
      node.addEventListener('audioprocess', () => window.__audio.calls.push(performance.now()));
      return node;
    };
  }
  window.__deprecations = [];
  if (window.ReportingObserver) {
    new ReportingObserver((reports) => {
      for (const r of reports) window.__deprecations.push(r.body.message || r.body.id);
    }, { types: ['deprecation'], buffered: true }).observe();
  }
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) {
      window.__audio.longest = Math.max(window.__audio.longest, e.duration);
      if (e.duration > 100) window.__audio.longTasks++;
    }
  }).observe({ type: 'longtask', buffered: true });
}

async function run(url, rate) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-bench-'));
  const ctx = await common.launch(dir, { width: 844, height: 390 }, 2);
  const page = await ctx.newPage();
  const warnings = [];
  page.on('console', (m) => {
    if (/audio|ScriptProcessor/i.test(m.text()) && m.type() !== 'log') warnings.push(m.text());
  });
  await page.addInitScript(instrument);
  const cdp = await ctx.newCDPSession(page);
  const until = async (line, seconds) => {
    const end = Date.now() + seconds * 1000;
    for (let last = ''; ;) {
      last = await page.evaluate((l) => window.stardoor.expect(l), line);
      if (last === '') return;
      if (Date.now() > end) throw new Error(`${line}: ${last}`);
      await page.waitForTimeout(30);
    }
  };
  const tap = async (name) => {
    const at = await page.evaluate((n) => window.stardoor.locate(n), name);
    if (!at) throw new Error(`no visible ${name}`);
    await page.touchscreen.tap(at.x, at.y);
  };
  await page.goto(url);
  await page.waitForFunction(() => window.stardoor && window.stardoor.stats.titleMs !== null, null, { timeout: 120000 });
  await until('expect ready yes', 120);
  if (rate > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  const t0 = Date.now();
  await tap('title_screen');
  await until('expect scene main_screen', 120);
  await tap('new_game_btn');
  await until('expect scene scene01', 120);
  await until('expect fps 15', 180);  // the intro has ended
  for (const [name, screen] of walk) {
    await tap(name);
    await until(`expect scene ${screen}`, 120);
  }
  await page.waitForTimeout(1000);
  const seconds = (Date.now() - t0) / 1000;
  const got = await page.evaluate(() => ({
    page: window.__audio,
    deprecations: window.__deprecations,
    mixer: window.Module && Module.stardoorSound ? { ...Module.stardoorSound.stats } : null,
    latency: window.Module && Module.stardoorSound && Module.stardoorSound.latency ? Module.stardoorSound.latency() : null,
  }));
  await ctx.close();
  fs.rmSync(dir, { recursive: true, force: true });
  const r = { rate, seconds, warnings: [...new Set(warnings.concat(got.deprecations))], longestTaskMs: got.page.longest, longTasksOver100: got.page.longTasks };
  if (got.mixer) {
    Object.assign(r, { path: 'audio worklet', bufferMs: got.latency, maxGapMs: got.mixer.maxGapMs,
      over50: got.mixer.gapsOver50, over100: got.mixer.gapsOver100, over150: got.mixer.gapsOver150,
      lateMs: got.mixer.lateMs, musicSeconds: got.mixer.musicFrames / got.mixer.sampleRate });
  } else {
    const { calls, buffer, rate: sr } = got.page;
    const bufferMs = (1000 * buffer) / sr;
    const gaps = calls.slice(1).map((t, i) => t - calls[i]);
    const stalls = gaps.filter((g) => g > bufferMs * 1.5);
    // The same reckoning as the mixer's: how much later than due a callback came, by the sound
    // made before it (one buffer a callback).
    let earliest = Infinity, lateMs = 0;
    calls.forEach((t, i) => {
      const late = t - calls[0] - i * bufferMs;
      earliest = Math.min(earliest, late);
      lateMs = Math.max(lateMs, late - earliest);
    });
    Object.assign(r, { path: 'script processor (page thread)', bufferMs, lateMs, maxGapMs: Math.max(0, ...gaps),
      overBuffer: stalls.length, over100: gaps.filter((g) => g > 100).length, over150: gaps.filter((g) => g > 150).length,
      stallsMs: stalls.map((g) => Math.round(g)) });
  }
  return r;
}

(async () => {
  const { child, url } = await serve();
  const out = [];
  try {
    for (const rate of rates) out.push(await run(url, rate));
  } finally {
    child.kill();
  }
  for (const r of out) {
    console.log(`CPU ${r.rate}x slower, ${r.path}: ${r.seconds.toFixed(0)} s from the first tap, buffer ${r.bufferMs == null ? '?' : r.bufferMs.toFixed(1)} ms`);
    console.log(`  latest call after it was due ${r.lateMs.toFixed(0)} ms (${r.lateMs <= r.bufferMs ? 'within' : 'beyond'} the buffer)`);
    console.log(`  longest wait between sound calls ${r.maxGapMs.toFixed(0)} ms; over 100 ms: ${r.over100}, over 150 ms: ${r.over150}` +
      (r.stallsMs ? `; ${r.overBuffer} over 1.5 buffers: ${r.stallsMs.join(' ')}` : `; over 50 ms: ${r.over50}`));
    console.log(`  page thread: longest task ${r.longestTaskMs.toFixed(0)} ms, ${r.longTasksOver100} tasks over 100 ms`);
    console.log(`  audio warnings: ${r.warnings.length ? r.warnings.join(' | ') : 'none'}`);
  }
  if (process.env.STARDOOR_WEB_FIGURES) fs.writeFileSync(process.env.STARDOOR_WEB_FIGURES, JSON.stringify(out, null, 1));
})();
