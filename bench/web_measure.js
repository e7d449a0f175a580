#!/usr/bin/env node
// The browser build's figures in headless Chromium (docs/PERFORMANCE.md): bytes over the
// network before the title and in all, page load to the title, a second visit, and what frames
// cost on the page's thread, for a phone at density 3 held upright and sideways, and 1920 x 1080.
// Usage: node bench/web_measure.js [build/web]   (after ./play web or ./test)
//   STARDOOR_VIEWPORTS=WxH@D,... measures those instead (for example 960x540@1).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');

const webDir = path.resolve(process.argv[2] || 'build/web');
const common = require('./web_common');

const serve = () => common.serve(webDir);

async function run(url, viewport, scale) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-bench-'));
  const ctx = await common.launch(dir, viewport, scale);
  const page = await ctx.newPage();
  const title = async () => {
    await page.waitForFunction(() => window.stardoor && window.stardoor.stats.titleMs !== null, null, { timeout: 60000 });
    for (;;) {
      if (await page.evaluate(() => window.stardoor.expect('expect ready yes')) === '') break;
      await page.waitForTimeout(50);
    }
  };
  await page.goto(url);
  await title();
  const first = await page.evaluate(() => window.stardoor.figures());
  await page.waitForFunction(() => window.stardoor.stats.prefetchDone, null, { timeout: 300000 });
  const all = await page.evaluate(() => window.stardoor.figures());
  const tap = async (name) => {
    const at = await page.evaluate((n) => window.stardoor.locate(n), name);
    await page.touchscreen.tap(at.x, at.y);
  };
  await tap('title_screen');
  await page.waitForTimeout(6000);  // the main menu, still but for its music
  const menu = await page.evaluate(() => window.stardoor.frameCost());
  await page.reload();
  await title();
  const second = await page.evaluate(() => window.stardoor.figures());
  await ctx.close();
  fs.rmSync(dir, { recursive: true, force: true });
  return { first, all: all.all, second, menu };
}

(async () => {
  const { child, url } = await serve();
  const out = {};
  try {
    const list = process.env.STARDOOR_VIEWPORTS || '390x844@3,844x390@3,1920x1080@1';
    for (const v of list.split(',')) {
      const m = /^(\d+)x(\d+)@([\d.]+)$/.exec(v.trim());
      if (!m) throw new Error(`STARDOOR_VIEWPORTS: ${v} is not WxH@DENSITY`);
      out[v.trim()] = await run(url, { width: +m[1], height: +m[2] }, +m[3]);
    }
  } finally {
    child.kill();
  }
  const mb = (n) => `${(n / 1e6).toFixed(2)} MB`;
  for (const [name, r] of Object.entries(out)) {
    const b = r.first.before;
    console.log(`${name}: title at ${(r.first.titleMs / 1000).toFixed(2)} s, before it ${mb(b.total)} ` +
      `(wasm ${mb(b.wasm || 0)}, js ${mb(b.js || 0)}, art ${mb(b.art || 0)}, page ${mb(b.page || 0)})`);
    const a = r.all;
    console.log(`  in all ${mb(a.total)} (wasm ${mb(a.wasm || 0)}, js ${mb(a.js || 0)}, art ${mb(a.art || 0)}, ` +
      `fonts ${mb(a.fonts || 0)}, sounds ${mb(a.sounds || 0)})`);
    console.log(`  second visit: title at ${(r.second.titleMs / 1000).toFixed(2)} s, ${r.second.all.total} bytes`);
    const m = r.menu;
    console.log(`  main menu frames: median ${m.idleMedianMs.toFixed(2)} ms, max ${m.idleMaxMs.toFixed(2)} ms; ` +
      `a full redraw: median ${m.drawnMedianMs.toFixed(2)} ms, max ${m.drawnMaxMs.toFixed(2)} ms (${m.renderer})`);
  }
  if (process.env.STARDOOR_WEB_FIGURES) fs.writeFileSync(process.env.STARDOOR_WEB_FIGURES, JSON.stringify(out, null, 1));
})();
