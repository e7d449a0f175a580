#!/usr/bin/env node
// The browser's sound with real touches: silent on the title, the music made by the mixer on
// the audio thread once the first tap reaches the main menu, the device closed in the background
// and the music back from where it would have got to, a click heard at a tap in play, and no
// warning about a deprecated audio node. Exits 77 (skipped) where Chromium or playwright-core is missing.
// Usage: node tests/web/audio_test.js BUILD_WEB_DIR
'use strict';
const { serve, browser, until, holds, touch, open, profiles } = require('./harness');

// Before the page's scripts: deprecation reports, which newer browsers keep off the console.
function watchDeprecations() {
  window.__deprecations = [];
  if (!window.ReportingObserver) return;
  new ReportingObserver((reports) => {
    for (const r of reports) window.__deprecations.push(r.body.message || r.body.id || 'deprecated');
  }, { types: ['deprecation'], buffered: true }).observe();
}

const sound = (page) => page.evaluate(() => ({ ...Module.stardoorSound.stats }));

// Waits until the mixer's report satisfies `ok`, reporting the last one otherwise.
async function report(page, what, ok, seconds = 10) {
  const end = Date.now() + seconds * 1000;
  let s;
  do {
    s = await sound(page);
    if (ok(s)) return s;
    await page.waitForTimeout(100);
  } while (Date.now() < end);
  throw new Error(`${what}: ${JSON.stringify(s)}`);
}

(async () => {
  const { child, url } = await serve();
  let failed = false;
  try {
    const ctx = await browser();
    const page = await ctx.newPage();
    const warnings = [];
    page.on('console', (m) => {
      if (m.type() !== 'log' && /audio|ScriptProcessor|sound/i.test(m.text())) warnings.push(m.text());
    });
    await page.addInitScript(watchDeprecations);
    await open(page, `${url}?cpu=ARM`);

    // The title makes no sound: nothing is opened before the first tap.
    await page.waitForTimeout(500);
    if ((await sound(page)).state !== 'closed') throw new Error('the sound opened on the title');

    await touch(page, 'title_screen');
    await until(page, 'expect scene main_screen');
    const first = await report(page, 'no music from the mixer on the main menu',
      (s) => s.state === 'running' && s.playing && s.musicFrames > 0);
    await page.waitForTimeout(1000);
    const later = await sound(page);
    const made = (later.musicFrames - first.musicFrames) / later.sampleRate;
    if (!(made > 0.6)) throw new Error(`the music went on for ${made.toFixed(2)} s in a second`);
    console.log(`ok   the music plays through the mixer (${made.toFixed(2)} s a second)`);

    // The background: volume 0 closes the device; back, the music is where it would have got to.
    const hide = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const before = await report(page, 'no music before the background', (s) => s.playing);
    const hiddenAt = Date.now();
    await hide(true);
    await until(page, 'expect volume 0', 5);
    await report(page, 'the device stayed open in the background', (s) => s.state === 'suspended');
    await page.waitForTimeout(2000);
    await hide(false);
    await holds(page, 'expect volume 1');
    const back = await report(page, 'no music after the background',
      (s) => s.state === 'running' && s.playing && s.reportedAt > before.reportedAt && s.musicFrames > 0);
    const expected = (before.musicAt + (back.reportedWall - before.reportedWall) / 1000) % back.musicLength;
    const off = Math.abs(back.musicAt - expected);
    if (Math.min(off, back.musicLength - off) > 0.6) {
      throw new Error(`the music came back at ${back.musicAt.toFixed(2)} s, not at ${expected.toFixed(2)} s ` +
        `(${((Date.now() - hiddenAt) / 1000).toFixed(1)} s away)`);
    }
    console.log(`ok   back from the background at ${back.musicAt.toFixed(2)} s of the music, as if it had played on`);

    // A tap in play clicks, through the same mixer, the music going on beside it.
    await touch(page, 'new_game_btn');
    await until(page, 'expect scene scene01');
    await until(page, 'expect fps 15', 60);  // the intro has ended
    const played = (await sound(page)).effects;
    await touch(page, 'hs_Back');
    await report(page, 'no click heard at the tap', (s) => s.effects > played && s.playing);
    console.log('ok   a tap is heard');

    const deprecations = await page.evaluate(() => window.__deprecations);
    const all = warnings.concat(deprecations.filter((d) => /audio|ScriptProcessor/i.test(d)));
    if (all.length) throw new Error(`warnings about audio: ${all.join(' | ')}`);
    if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);
    console.log('ok   no warning about audio');
    await ctx.close();
  } catch (e) {
    failed = true;
    console.log(`FAIL ${e.message}`);
  } finally {
    child.kill();
    for (const d of profiles) require('fs').rmSync(d, { recursive: true, force: true });
  }
  process.exit(failed ? 1 : 0);
})();
