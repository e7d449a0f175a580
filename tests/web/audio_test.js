#!/usr/bin/env node
// The browser's sound with real touches: silent on the title, the music made by the mixer on
// the audio thread once the first tap reaches the main menu, the device closed in the background
// and the music back from where it would have got to, a click heard at a tap in play, and no
// warning about a deprecated audio node; and where a page is offered no worklets, the browser's
// buffer sources playing the same. Exits 77 (skipped) where Chromium or playwright-core is missing.
// Usage: node tests/web/audio_test.js BUILD_WEB_DIR
'use strict';
const fs = require('fs');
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

const hide = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

// Where `at` seconds of a loop of `length` lies from `expected`, the shorter way round.
const apart = (at, expected, length) => {
  const off = Math.abs(at - (expected % length));
  return Math.min(off, length - off);
};

// A fresh page on the title of a phone (the background closes the sound there), with what it
// warns about audio gathered.
async function phonePage(ctx, url, init) {
  const page = await ctx.newPage();
  page.warnings = [];
  page.on('console', (m) => {
    if (m.type() !== 'log' && /audio|ScriptProcessor|sound/i.test(m.text())) page.warnings.push(m.text());
  });
  await page.addInitScript(watchDeprecations);
  if (init) await page.addInitScript(init);
  await open(page, `${url}?cpu=ARM`);
  return page;
}

async function quiet(page) {
  const deprecations = await page.evaluate(() => window.__deprecations);
  const all = page.warnings.concat(deprecations.filter((d) => /audio|ScriptProcessor/i.test(d)));
  if (all.length) throw new Error(`warnings about audio: ${all.join(' | ')}`);
  if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);
}

// A page that is offered no worklets (as over plain http on a network address); the buffer
// sources it starts are recorded.
function withoutWorklets() {
  Object.defineProperty(BaseAudioContext.prototype, 'audioWorklet', { configurable: true, get: () => undefined });
  window.__sources = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (when, offset, duration) {
    window.__sources.push({ loop: this.loop, offset: offset || 0, length: this.buffer.duration, at: Date.now() });
    return start.apply(this, arguments);
  };
}

let failures = 0;
async function check(name, fn) {
  try {
    await fn();
    console.log(`ok   ${name}`);
  } catch (e) {
    failures++;
    console.log(`FAIL ${name}: ${e.message}`);
  }
}

(async () => {
  const { child, url } = await serve();
  try {
    const ctx = await browser();
    await check('the mixer on the audio thread: music, the background, a click, no warning', async () => {
      const page = await phonePage(ctx, url);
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

      // The background: volume 0 closes the device; back, the music is where it would have got to.
      const before = await report(page, 'no music before the background', (s) => s.playing);
      await hide(page, true);
      await until(page, 'expect volume 0', 5);
      await report(page, 'the device stayed open in the background', (s) => s.state === 'suspended');
      await page.waitForTimeout(2000);
      await hide(page, false);
      await holds(page, 'expect volume 1');
      const back = await report(page, 'no music after the background',
        (s) => s.state === 'running' && s.playing && s.reportedAt > before.reportedAt && s.musicFrames > 0);
      const expected = before.musicAt + (back.reportedWall - before.reportedWall) / 1000;
      if (apart(back.musicAt, expected, back.musicLength) > 0.6) {
        throw new Error(`the music came back at ${back.musicAt.toFixed(2)} s, not at ${(expected % back.musicLength).toFixed(2)} s`);
      }

      // A tap in play clicks, through the same mixer, the music going on beside it.
      await touch(page, 'new_game_btn');
      await until(page, 'expect scene scene01');
      await until(page, 'expect fps 15', 60);  // the intro has ended
      const played = (await sound(page)).effects;
      await touch(page, 'hs_Back');
      await report(page, 'no click heard at the tap', (s) => s.effects > played && s.playing);
      await quiet(page);
      await page.close();
    });

    await check('without worklets the buffer sources loop the music, and it comes back in place', async () => {
      const page = await phonePage(ctx, url, withoutWorklets);
      await touch(page, 'title_screen');
      await until(page, 'expect scene main_screen');
      const loops = () => page.evaluate(() => window.__sources.filter((s) => s.loop));
      const wait = async (n, what) => {
        const end = Date.now() + 10000;
        for (;;) {
          const l = await loops();
          if (l.length >= n) return l[n - 1];
          if (Date.now() > end) throw new Error(what);
          await page.waitForTimeout(100);
        }
      };
      const first = await wait(1, 'no looping music started');
      await page.waitForTimeout(1000);
      await hide(page, true);
      await until(page, 'expect volume 0', 5);
      await page.waitForTimeout(2000);
      await hide(page, false);
      const again = await wait(2, 'the music did not start again after the background');
      const expected = first.offset + (again.at - first.at) / 1000;
      if (apart(again.offset, expected, again.length) > 0.6) {
        throw new Error(`the music came back at ${again.offset.toFixed(2)} s, not at ${(expected % again.length).toFixed(2)} s`);
      }
      await quiet(page);
      await page.close();
    });
    await ctx.close();
  } finally {
    child.kill();
    for (const d of profiles) fs.rmSync(d, { recursive: true, force: true });
  }
  process.exit(failures ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
