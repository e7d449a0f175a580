#!/usr/bin/env node
// The browser build as an installed game: after one visit it starts, plays and saves with the
// server gone and the browser offline; Chromium finds nothing missing to install it; a new
// version takes over cleanly, leaving no files of the old one. Exits 77 (skipped) where
// Chromium or playwright-core is missing.
// Usage: node tests/web/offline_test.js BUILD_WEB_DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { webDir, serve, browser, until, holds, touch, open, profiles } = require('./harness');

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

const controlled = (page, seconds = 30) =>
  page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller, null, { timeout: seconds * 1000 });

// The title after a navigation the page may follow with one of its own (a new version).
async function titleAgain(page) {
  for (let tries = 0; ; tries++) {
    try {
      await page.waitForFunction(() => window.stardoor && window.stardoor.stats.titleMs !== null, null, { timeout: 60000 });
      await until(page, 'expect ready yes');
      return;
    } catch (e) {
      if (tries >= 3 || !/context was destroyed|navigat/i.test(e.message)) {
        const notice = await page.evaluate(() => {
          const n = document.getElementById('notice');
          return n && !n.hidden ? n.textContent : '';
        }).catch(() => '');
        throw new Error(notice ? `${e.message} (the page says: ${notice})` : e.message);
      }
    }
  }
}

const cacheKeys = (page) => page.evaluate(async () => {
  const out = {};
  for (const name of await caches.keys()) {
    out[name] = (await (await caches.open(name)).keys()).map((r) => r.url.slice(location.origin.length + 1));
  }
  return out;
});

// Width and height from a PNG's header.
function pngSize(bytes) {
  const b = Buffer.from(bytes);
  if (b.length < 24 || b.toString('latin1', 1, 4) !== 'PNG') return null;
  return `${b.readUInt32BE(16)}x${b.readUInt32BE(20)}`;
}

(async () => {
  await check('after one visit the game starts, plays and saves with the network off', async () => {
    const server = await serve();
    const ctx = await browser();
    const page = await ctx.newPage();
    try {
      await open(page, server.url);
      await touch(page, 'title_screen');
      await until(page, 'expect scene main_screen');
      await touch(page, 'new_game_btn');
      await until(page, 'expect scene scene01');
      await holds(page, 'expect saved_scene scene01');
      // One complete visit: everything the background fetches has arrived.
      await page.waitForFunction(() => window.stardoor.stats.prefetchDone, null, { timeout: 150000 });
      await controlled(page);
    } finally {
      server.child.kill();  // gone for good, whatever the browser's offline switch covers
    }
    await ctx.setOffline(true);
    await page.reload();
    await titleAgain(page);
    await touch(page, 'title_screen');
    await until(page, 'expect scene main_screen');
    await holds(page, 'expect text lg_text CONTINUE GAME');
    await touch(page, 'load_game_btn');
    await until(page, 'expect scene scene01');
    await until(page, 'expect fps 15', 60);
    await touch(page, 'hs_s01_Lever');
    await until(page, 'expect pickup lever');
    await touch(page, 'pick_up_panel');
    await until(page, 'expect panels 0');
    await holds(page, 'expect inventory lever');
    const saved = JSON.parse(await page.evaluate(() => localStorage.getItem('KQRD2')));
    if (!saved.save_inventory_items_array.includes('lever')) throw new Error('the lever was not saved offline');
    if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);
    await ctx.close();
  });

  await check('the manifest and service worker pass the installability check', async () => {
    const server = await serve();
    const ctx = await browser();
    try {
      const page = await ctx.newPage();
      await open(page, server.url);
      await controlled(page);
      const cdp = await ctx.newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      const said = installabilityErrors.map((e) => e.errorId + (e.errorArguments || []).map((a) => ` ${a.name}=${a.value}`).join(''));
      log(`     installability errors: ${said.length ? said.join(', ') : 'none'}`);
      if (said.length) throw new Error(`not installable: ${said.join(', ')}`);
      const manifest = await cdp.send('Page.getAppManifest');
      if (manifest.errors.length) throw new Error(`manifest: ${manifest.errors.map((e) => e.message).join('; ')}`);
      const m = JSON.parse(manifest.data);
      const wanted = { display: 'fullscreen', orientation: 'landscape' };
      for (const [k, v] of Object.entries(wanted)) if (m[k] !== v) throw new Error(`manifest ${k}: ${m[k]}, not ${v}`);
      if (!m.icons.some((i) => i.purpose === 'maskable')) throw new Error('no maskable icon');
      // Every icon is the picture it says it is.
      for (const icon of m.icons) {
        const res = await page.request.get(new URL(icon.src, server.url).href);
        const size = res.ok() ? pngSize(await res.body()) : `HTTP ${res.status()}`;
        if (size !== icon.sizes) throw new Error(`${icon.src}: ${size}, not ${icon.sizes}`);
      }
      await ctx.close();
    } finally {
      server.child.kill();
    }
  });

  await check('a new version takes over for the next start and leaves nothing of the old', async () => {
    // A copy of the build, so that a second version can be made of it.
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-version-'));
    fs.cpSync(webDir, dir, { recursive: true, filter: (src) => !/\.(br|gz)$/.test(src) });
    const server = await serve(dir);
    try {
      const ctx = await browser();
      const page = await ctx.newPage();
      await open(page, server.url);
      await controlled(page);
      const before = await cacheKeys(page);
      const shells = (keys) => Object.keys(keys).filter((n) => n.startsWith('stardoor-shell-')).sort();
      if (shells(before).length !== 1) throw new Error(`shells after a first visit: ${shells(before)}`);
      // The second version lists a file this device keeps at another hash.
      const kept = (before.stardoor || []).map((u) => u.split('?')[0]).find((r) => !/^stardoor\./.test(r));
      if (!kept) throw new Error(`nothing kept in the page's cache: ${JSON.stringify(before)}`);
      const list = JSON.parse(fs.readFileSync(path.join(dir, 'files.json'), 'utf8'));
      const oldHash = list.files[kept].hash;
      list.files[kept].hash = 'a2a2a2a2a2a2';
      fs.writeFileSync(path.join(dir, 'files.json'), JSON.stringify(list));
      const sw = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8');
      fs.writeFileSync(path.join(dir, 'sw.js'), sw.replace(/^const VERSION = .*$/m, "const VERSION = 'second';"));

      // The new version installs while the old one plays, and takes over at once.
      await page.reload();
      await titleAgain(page);
      const took = await page.evaluate(async () => {
        const reg = await navigator.serviceWorker.getRegistration();
        await reg.update();
        for (let i = 0; i < 300; i++) {
          if (!reg.installing && !reg.waiting && (await caches.has('stardoor-shell-second'))) return true;
          await new Promise((r) => setTimeout(r, 100));
        }
        return false;
      });
      if (!took) throw new Error('the new version never took over');
      await holds(page, 'expect ready yes');  // the page that was playing plays on

      // The next start is the new version's, with only its own files kept.
      await page.reload();
      await titleAgain(page);
      const now = await page.evaluate(() => fetch('files.json').then((r) => r.json()));
      if (now.files[kept].hash !== 'a2a2a2a2a2a2') throw new Error('the next start is not the new version');
      const after = await cacheKeys(page);
      if (shells(after).join() !== 'stardoor-shell-second') throw new Error(`shells after the new version: ${shells(after)}`);
      if (!after.stardoor.includes(`${kept}?v=a2a2a2a2a2a2`)) throw new Error(`${kept} was not fetched at its new hash`);
      if (after.stardoor.includes(`${kept}?v=${oldHash}`)) throw new Error(`${kept} is still kept at its old hash`);
      if (page.errors.length) throw new Error(`page errors: ${page.errors.join('; ')}`);
      await ctx.close();
    } finally {
      server.child.kill();
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  for (const d of profiles) fs.rmSync(d, { recursive: true, force: true });
  console.log(`${passed} passed, ${failures} failed`);
  process.exit(failures ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
