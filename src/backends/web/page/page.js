// The page's side of the browser build: fetches the program and the cooked files (each once,
// kept in the page's own cache), schedules frames by the game's rate, hands taps and app events
// in, and mirrors the store folder to localStorage. On a phone: full screen from the first
// tap, the screen kept awake while the game shows, a word to turn the phone when upright, and a
// service worker (in a secure context) so that the game starts again with no network.
'use strict';

(() => {
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const notice = document.getElementById('notice');
  const turn = document.getElementById('turn');
  const light = document.getElementById('light');
  const sign = document.getElementById('sign');
  // lightMs: the title's light picture shown; titleMs: the program's own title drawn.
  const stats = { lightMs: null, titleMs: null, network: 0, files: 0, prefetchDone: false, signs: 0, heldTaps: 0 };
  light.addEventListener('load', () => { if (stats.lightMs === null) stats.lightMs = performance.now(); });
  light.addEventListener('error', () => light.remove());
  if (light.complete && light.naturalWidth) stats.lightMs = performance.now();
  const frameMs = [];
  if (performance.setResourceTimingBufferSize) performance.setResourceTimingBufferSize(5000);

  // ---- Files: the page's cache first, the network once ------------------------------------
  // What the program waits for, and the pages it reads next, go before anything else: while one
  // is on its way the background stops and what it had under way is put back (on a slow line
  // every byte it takes is a byte the player waits for). The background then goes by what the
  // game says comes next from the screen shown, then by the listing's order.
  let list = null;  // files.json: {files: {REL: {size, hash}}, order: [REL...], pages: {...}}
  let cache = null;
  const have = new Set();     // fetched in this page's life (in the page's cache, or in `kept`)
  const kept = new Map();     // bytes the program reads next, or fetched with no cache to keep them
  const local = new Set();    // in the program's file system now
  const inflight = new Map(); // REL -> {promise, control, wanted}
  const wanted = new Set();   // what the program waits for or reads next
  let soon = [];              // what the game says comes next, the likeliest first
  const retry = [];           // background fetches put back for a wanted one
  let resume = null, resumed = Promise.resolve();

  async function openCache() {
    try {
      if (self.caches) cache = await caches.open('stardoor');
    } catch (e) {
      cache = null;  // not a secure context, or storage refused: the HTTP cache serves
    }
  }

  function urlOf(rel) {
    const f = list && list.files[rel];
    return f ? `${rel}?v=${f.hash}` : rel;
  }

  async function fromCache(rel) {
    if (!cache) return null;
    try {
      const hit = await cache.match(urlOf(rel));
      if (hit) return new Uint8Array(await hit.arrayBuffer());
    } catch (e) { /* a broken cache entry is fetched again */ }
    return null;
  }

  async function fetchBytes(rel, signal) {
    const hit = await fromCache(rel);
    if (hit) return hit;
    const url = urlOf(rel);
    const res = await fetch(url, { signal });
    if (!res.ok) {
      const e = new Error(`${rel}: ${res.status}`);
      e.status = res.status;
      throw e;
    }
    const body = new Uint8Array(await res.arrayBuffer());
    stats.network += body.length;
    stats.files += 1;
    if (cache) {
      try {
        await cache.put(url, new Response(body, { headers: { 'Content-Type': res.headers.get('Content-Type') || '' } }));
      } catch (e) { /* quota: the next visit fetches it again */ }
    }
    return body;
  }

  // One fetch per file at a time; its bytes are held only by whoever waits for them.
  function get(rel, isWanted) {
    let f = inflight.get(rel);
    if (f) {
      f.wanted = f.wanted || isWanted;
      return f.promise;
    }
    const control = new AbortController();
    f = { control, wanted: isWanted };
    f.promise = fetchBytes(rel, control.signal).then((bytes) => {
      have.add(rel);
      progress();
      return bytes;
    });
    f.promise.then(() => inflight.delete(rel), () => inflight.delete(rel));
    inflight.set(rel, f);
    return f.promise;
  }

  function want(rel) {
    wanted.add(rel);
    if (!resume) resumed = new Promise((r) => { resume = r; });
    // A small file is let finish: it is through before its abort would give anything back.
    for (const [r, f] of inflight) if (!f.wanted && ((list.files[r] || {}).size || 0) > 64 << 10) f.control.abort();
    waiting();
  }
  function unwant(rel) {
    wanted.delete(rel);
    if (!wanted.size && resume) {
      const r = resume;
      resume = null;
      r();
    }
    waiting();
  }

  // The program needs these bytes now.
  async function need(rel) {
    if (kept.has(rel)) return kept.get(rel);
    const hit = await fromCache(rel);
    if (hit) return hit;
    const bytes = get(rel, true);  // marked wanted before the background is stopped
    want(rel);
    try {
      return await bytes;
    } finally {
      unwant(rel);
    }
  }

  // The program reads this next (a page of the manifest it is reading): fetched as if needed,
  // kept until it is read.
  function ahead(rel) {
    if (kept.has(rel) || local.has(rel) || wanted.has(rel) || (cache && have.has(rel))) return;
    const bytes = get(rel, true);
    want(rel);
    bytes.then((b) => { if (!local.has(rel)) kept.set(rel, b); }, () => {}).finally(() => unwant(rel));
  }

  // Which atlas pages the game will read for a manifest: the program says at which density
  // (texture pixels per stage unit) it reads art each time it asks for a file.
  let density = 2;
  function pagesOf(rel) {
    const p = list.pages[rel];
    if (!p) return [];
    // As the program picks: the smallest size at or above the density, else the full one.
    if (density <= 1 && p.half.length) return p.half;
    return density <= 1.5 && p.mid && p.mid.length ? p.mid : p.full;
  }

  // What a page that has a cache to read them back from lets go once the program has read
  // them: the atlas pages, decoded into textures by then and read again only at a next visit.
  const written = [];
  function letGo() {
    if (!cache) return;
    for (const rel of written.splice(0)) {
      if (!/\.(png|webp)$/.test(rel)) continue;
      try {
        Module.FS.unlink(`/data/${rel}`);
        local.delete(rel);
      } catch (e) { /* already gone */ }
    }
  }

  // The file gate: the program waits here (asyncify) until the file is in its file system.
  async function gate(path, scale) {
    if (scale > 0) density = scale;
    const rel = path.replace(/^\/data\//, '');
    if (!list.files[rel]) return;  // not ours: the program finds no file, as on a disk
    for (const page of pagesOf(rel)) ahead(page);  // read next: ask for them now
    for (let tries = 1; ; tries++) {
      try {
        const bytes = await need(rel);
        Module.FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        Module.FS.writeFile(path, bytes);
        kept.delete(rel);
        local.add(rel);
        written.push(rel);
        notice.hidden = true;
        return;
      } catch (e) {
        // A file the server does not have is the program's to report; a network that drops
        // out is waited for, since the game cannot go on without the file.
        if (e.status) {
          console.warn('stardoor:', e.message);
          return;
        }
        if (tries >= 2) {
          notice.textContent = 'Waiting for the network\u2026';
          notice.hidden = false;
        }
        await new Promise((r) => setTimeout(r, Math.min(5000, 500 * tries)));
      }
    }
  }

  // The game names the screens one tap away (their manifests); their pages follow each.
  function readSoon(text) {
    soon = [];
    for (const path of text.split('\n')) {
      const rel = path.replace(/^\/data\//, '');
      if (!list || !list.files[rel]) continue;
      soon.push(rel, ...pagesOf(rel));
    }
  }

  // ---- Progress ----------------------------------------------------------------------------
  let plan = [];
  function progress() {
    let total = 0, done = 0;
    for (const rel of plan) {
      const size = (list.files[rel] || {}).size || 0;
      total += size;
      if (have.has(rel) || local.has(rel)) done += size;
    }
    if (!total) return;
    const pc = ((100 * done) / total).toFixed(1);
    fill.style.width = loading.classList.contains('upright') ? '' : `${pc}%`;
    fill.style.height = loading.classList.contains('upright') ? `${pc}%` : '';
    loading.setAttribute('aria-valuenow', pc);
  }

  // ---- Around the stage: the bar and the word to turn the phone lie on the black bars beside
  // the letterboxed stage (as the program places it: centred at the largest scale that fits).
  const STAGE_W = 960, STAGE_H = 540;
  const touchScreen = () => navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
  function place() {
    const W = innerWidth, H = innerHeight;
    const k = Math.min(W / STAGE_W, H / STAGE_H);
    const sw = STAGE_W * k, sh = STAGE_H * k, sx = (W - sw) / 2, sy = (H - sh) / 2;
    const below = H - (sy + sh), beside = W - (sx + sw);
    const bar = loading.style;
    loading.classList.remove('nowhere', 'upright');
    if (below >= 12) {  // under the stage, across
      const w = Math.min(360, sw * 0.4);
      Object.assign(bar, { left: `${(W - w) / 2}px`, top: `${sy + sh + Math.min(8, below / 3)}px`, width: `${w}px`, height: '4px' });
    } else if (beside >= 12) {  // right of the stage, upright
      const h = Math.min(240, sh * 0.4);
      Object.assign(bar, { left: `${sx + sw + (beside - 4) / 2}px`, top: `${(H - h) / 2}px`, width: '4px', height: `${h}px` });
      loading.classList.add('upright');
    } else {
      loading.classList.add('nowhere');  // the stage fills the screen: no room off the art
    }
    progress();
    // Upright on a touch screen with room below the stage for the word.
    const room = below - 16;
    turn.hidden = !(H > W && touchScreen() && room >= 90);
    if (!turn.hidden) Object.assign(turn.style, { top: `${sy + sh + 16}px`, height: `${room}px` });
  }

  // ---- Full screen, landscape and an awake screen: all asked for, none insisted on ------------
  let screenAsked = false;
  function lockLandscape() {
    try {
      const o = screen.orientation;
      if (o && o.lock) o.lock('landscape').catch(() => {});
    } catch (e) { /* no lock on this browser */ }
  }
  // At the end of the first touch, which browsers count as the player's leave (the tap itself
  // went to the game at its start and acts whatever happens here).
  function askFullScreen(e) {
    if (screenAsked || e.pointerType === 'mouse') return;
    screenAsked = true;
    try {
      const el = document.documentElement;
      const req = el.requestFullscreen || el.webkitRequestFullscreen;
      const already = document.fullscreenElement || document.webkitFullscreenElement ||
        matchMedia('(display-mode: fullscreen)').matches;
      if (already || !req || document.fullscreenEnabled === false) {
        lockLandscape();
        return;
      }
      Promise.resolve(req.call(el, { navigationUI: 'hide' })).then(lockLandscape, () => {});
    } catch (err) { /* refused: the game plays in the page as it is */ }
  }

  let awake = false, wakeLock = null, wakeAsking = false;
  async function keepAwake() {
    if (!awake || document.hidden || wakeLock || wakeAsking || !navigator.wakeLock) return;
    wakeAsking = true;
    try {
      const lock = await navigator.wakeLock.request('screen');
      if (!awake || document.hidden) {
        lock.release().catch(() => {});
      } else {
        wakeLock = lock;
        lock.addEventListener('release', () => { if (wakeLock === lock) wakeLock = null; });
      }
    } catch (e) { /* refused (battery saver, no permission): the screen may dim */ }
    wakeAsking = false;
  }
  function letSleep() {
    const lock = wakeLock;
    wakeLock = null;
    if (lock) lock.release().catch(() => {});
  }

  // ---- The service worker ------------------------------------------------------------------
  const workers = isSecureContext && 'serviceWorker' in navigator && params.get('sw') !== 'off';
  function registerWorker() {
    if (!workers) return;  // plain http on a network address: the page plays without one
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch((e) => {
      console.warn('stardoor: no service worker:', e.message);
    });
  }

  function nextInBackground() {
    const free = (rel) => !have.has(rel) && !local.has(rel) && !kept.has(rel) && !inflight.has(rel);
    while (retry.length) {
      const rel = retry.shift();
      if (free(rel)) return rel;
    }
    for (const rel of soon) if (free(rel)) return rel;
    while (planned < plan.length) {
      const rel = plan[planned++];
      if (free(rel)) return rel;
    }
    return null;
  }
  let planned = 0;

  async function prefetch() {
    plan = [];
    for (const rel of list.order) {
      plan.push(rel);
      for (const page of pagesOf(rel)) plan.push(page);
    }
    progress();
    const worker = async () => {
      for (;;) {
        while (wanted.size) await resumed;
        const rel = nextInBackground();
        if (!rel) return;
        try {
          // Kept from an earlier visit: nothing to fetch, and no bytes to hold.
          if (cache && await cache.match(urlOf(rel)).catch(() => null)) {
            have.add(rel);
            progress();
            continue;
          }
          const bytes = await get(rel, false);
          if (!cache && !local.has(rel)) kept.set(rel, bytes);  // nowhere else to keep it
        } catch (e) {
          if (e.name === 'AbortError') retry.push(rel);  // put back for a wanted file
          /* otherwise fetched again when the game reads it */
        }
      }
    };
    await Promise.all([worker(), worker(), worker()]);
    stats.prefetchDone = true;
    loading.classList.add('done');
    loading.setAttribute('aria-valuenow', '100');
  }

  // ---- The store: /store mirrored to localStorage, one key per file --------------------------
  let storage = null;
  try {
    storage = window.localStorage;
    storage.getItem('KQRD2');
  } catch (e) {
    storage = null;  // storage refused: the game plays without keeping its saves
  }
  const keyOf = (file) => file.replace('.json', '');  // KQRD2.json.damaged-1 -> KQRD2.damaged-1
  const fileOf = (key) => key.replace(/^([A-Za-z0-9_]+)/, '$1.json');

  function restoreStore() {
    Module.FS.mkdirTree('/store');
    if (!storage) return;
    try {
      for (let i = 0; i < storage.length; i++) {
        const key = storage.key(i);
        if (!/^[A-Za-z0-9_]+(\.damaged-\d+)?$/.test(key)) continue;
        Module.FS.writeFile(`/store/${fileOf(key)}`, storage.getItem(key));
      }
    } catch (e) { /* what cannot be read is no saved game */ }
  }

  // The program hands over each store file it wrote or moved aside (the old name is then gone).
  function stored(path) {
    if (!storage || !path.startsWith('/store/')) return;
    const name = path.slice('/store/'.length);
    let text = null;
    try { text = Module.FS.readFile(path, { encoding: 'utf8' }); } catch (e) { /* gone */ }
    try {
      if (text === null) storage.removeItem(keyOf(name));
      else storage.setItem(keyOf(name), text);
    } catch (e) { /* quota or private mode: this save lives only as long as the page */ }
  }

  // ---- Calls into the program, one at a time (a call may wait for a file) ------------------
  // None before the program has drawn its title: a tap made on the light title waits here.
  let opened = null;
  let chain = new Promise((r) => { opened = r; });
  let lastCallMs = 0;  // how long the last call took, waits for files included
  let busy = false;    // a call is running (it may be waiting for a file)
  function call(name, ret, types, args) {
    const p = chain.then(async () => {
      const t = performance.now();
      busy = true;
      try {
        return await Module.ccall(name, ret, types, args, { async: true });
      } finally {
        busy = false;
        lastCallMs = performance.now() - t;
        if (name === 'stardoor_frame') {
          frameMs.push(lastCallMs);
          if (frameMs.length > 600) frameMs.splice(0, 300);
        }
        letGo();
        waiting();
      }
    });
    chain = p.catch((e) => console.error(e));
    return p;
  }

  // ---- The sign that something is coming: from 0.3 s of a tap waiting for its effect (held
  // until the game is ready, or behind a call that waits for its files) ------------------------
  let tapWaits = 0, held = false, tapped = false, signTimer = 0;
  function waiting() {
    const on = tapWaits > 0 || held || (tapped && busy && wanted.size > 0);
    if (!on) {
      clearTimeout(signTimer);
      signTimer = 0;
      sign.hidden = true;
    } else if (!signTimer && sign.hidden) {
      signTimer = setTimeout(() => {
        signTimer = 0;
        if (tapWaits > 0 || held || (tapped && busy && wanted.size > 0)) {
          sign.hidden = false;
          stats.signs++;
        }
      }, 300);
    }
  }

  // ---- Frames: a timeout at the game's rate; a hidden page's timers are slowed by the browser
  let fps = 15, last = 0, timer = 0, stopped = false;
  function schedule() {
    clearTimeout(timer);
    if (stopped) return;
    const wait = Math.max(0, last + 1000 / Math.max(fps, 0.001) - performance.now());
    timer = setTimeout(tick, wait);
  }
  async function tick() {
    const now = performance.now();
    const dt = (now - last) / 1000;
    last = now;
    const rate = await call('stardoor_frame', 'number', ['number'], [dt]);
    if (held) held = (await call('stardoor_holding', 'number', [], [])) === 1;
    if (rate === 0) {
      stopped = true;
      awake = false;
      letSleep();
      notice.textContent = 'The game has ended. Reload the page to play again.';
      notice.hidden = false;
      return;
    }
    fps = rate;
    schedule();
  }
  // An app event may change the rate (0.01 in the background): the next frame follows it.
  async function after(p) {
    const r = await p;
    const rate = await call('stardoor_fps', 'number', [], []).catch(() => fps);
    if (rate && !stopped) { fps = rate; schedule(); }
    return r;
  }

  // ---- Input -------------------------------------------------------------------------------
  function resumeAudio() {
    if (Module.stardoorSound) Module.stardoorSound.gesture();
  }
  function listen() {
    let pressed = false;
    canvas.addEventListener('pointerdown', (e) => {
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      e.preventDefault();
      const r = canvas.getBoundingClientRect();
      pressed = true;
      tapped = true;
      tapWaits++;
      waiting();
      const x = e.clientX - r.left, y = e.clientY - r.top;
      call('stardoor_press', null, ['number', 'number'], [x, y])
        .then(() => call('stardoor_holding', 'number', [], []))
        .then((h) => {
          held = h === 1;
          if (held) stats.heldTaps++;
        })
        .finally(() => { tapWaits--; waiting(); });
      keepAwake();  // where the browser wants a gesture first
    });
    canvas.addEventListener('pointerup', (e) => {
      askFullScreen(e);
      keepAwake();
    });
    // A press held still becomes a hold: the game hears where it moves and when it ends.
    canvas.addEventListener('pointermove', (e) => {
      if (!pressed) return;
      const r = canvas.getBoundingClientRect();
      call('stardoor_move', null, ['number', 'number'], [e.clientX - r.left, e.clientY - r.top]);
    });
    for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
      canvas.addEventListener(type, () => {
        if (!pressed) return;
        pressed = false;
        call('stardoor_release', null, [], []);
      });
    }
    // On a desktop the keys of play go to the game; every other key stays the browser's.
    if (cpuFamily() !== 'ARM') {
      const keys = { Tab: 'Tab', ArrowUp: 'Up', ArrowDown: 'Down', ArrowLeft: 'Left', ArrowRight: 'Right',
        Enter: 'Enter', ' ': 'Space', Escape: 'Escape', Backspace: 'Backspace' };
      document.addEventListener('keydown', (e) => {
        const name = keys[e.key];
        if (!name || e.repeat || e.altKey || e.ctrlKey || e.metaKey) return;
        e.preventDefault();
        call('stardoor_key', null, ['string', 'number'], [name, e.shiftKey ? 1 : 0]);
      });
    }
    // Sound may start only inside a gesture that the browser counts as one: the end of a touch.
    for (const type of ['pointerup', 'touchend', 'click', 'keydown']) {
      document.addEventListener(type, resumeAudio, true);
    }
    // No scrolling, zooming or text selection by touch.
    const stop = (e) => e.preventDefault();
    for (const type of ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick', 'contextmenu']) {
      document.addEventListener(type, stop, { passive: false });
    }
    const resize = () => {
      place();
      return call('stardoor_resize', null, ['number', 'number'], [innerWidth, innerHeight]);
    };
    addEventListener('resize', resize);
    addEventListener('orientationchange', resize);
    // Back from the background, sound may go on without a new tap: the page had one before.
    document.addEventListener('visibilitychange', () => {
      if (document.hidden) letSleep();
      else keepAwake();
      after(call('stardoor_event', null, ['number'], [document.hidden ? 1 : 0])).then(() => {
        if (!document.hidden) resumeAudio();
      });
    });
  }

  function cpuFamily() {
    if (params.get('cpu')) return params.get('cpu');
    const p = `${(navigator.userAgentData && navigator.userAgentData.platform) || ''} ${navigator.platform} ${navigator.userAgent}`;
    return /arm|aarch64|iphone|ipad|android/i.test(p) ? 'ARM' : 'x86_64';
  }

  // ---- Start -------------------------------------------------------------------------------
  async function start() {
    restoreStore();
    const ok = await Module.ccall('stardoor_start', 'number', ['string', 'number', 'number', 'string', 'string'],
      [cpuFamily(), innerWidth, innerHeight, params.get('store_host') || '', params.get('developer_id') || ''],
      { async: true });
    letGo();
    // Title pages of a wrong guess are never read: not waited for, not kept.
    for (const [rel, f] of inflight) if (/^art\/screens\/title\./.test(rel) && !local.has(rel)) f.control.abort();
    kept.clear();
    if (!ok) {
      notice.textContent = 'This browser cannot draw the game (WebGL is off).';
      notice.hidden = false;
      return;
    }
    stats.titleMs = performance.now();  // since the page began to load
    light.remove();  // the program's own title is drawn over it: sharp from here
    loading.classList.add('title');
    opened();  // what was tapped meanwhile goes in now
    last = performance.now();
    schedule();
    awake = true;
    keepAwake();
    registerWorker();  // after the title: the program and its art come first
    prefetch();
  }

  window.Module = {
    canvas,
    stardoorFetch: gate,
    stardoorStored: stored,
    stardoorSoon: readSoon,
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
    onRuntimeInitialized: () => { start(); },
    onAbort: (what) => {
      stopped = true;
      clearTimeout(timer);
      notice.textContent = `The game stopped: ${what}. Reload the page to play again.`;
      notice.hidden = false;
    },
  };

  // For the page's tests: the game's own expectations, and where an object is on the page.
  window.stardoor = {
    stats,
    expect: (line) => call('stardoor_expect', 'string', ['string'], [line]),
    locate: async (name) => {
      const at = await call('stardoor_locate', 'string', ['string'], [name]);
      if (!at) return null;
      const [x, y] = at.split(' ').map(Number);
      const r = canvas.getBoundingClientRect();
      return { x: r.left + x, y: r.top + y };
    },
    storeFile: (name) => {
      try { return Module.FS.readFile(`/store/${name}`, { encoding: 'utf8' }); } catch (e) { return null; }
    },
    // Bytes over the network (headers and bodies) before the title and in all, by kind.
    figures: () => {
      const kind = (u) => (/\.wasm/.test(u) ? 'wasm' : /\.js/.test(u) ? 'js' : /\/art\//.test(u) ? 'art'
        : /\/fonts\//.test(u) ? 'fonts' : /\/sounds\//.test(u) ? 'sounds' : 'page');
      const out = { titleMs: stats.titleMs, before: {}, all: {} };
      const nav = performance.getEntriesByType('navigation')[0];
      const add = (t, k, n) => { t[k] = (t[k] || 0) + n; t.total = (t.total || 0) + n; };
      if (nav) { add(out.before, 'page', nav.transferSize); add(out.all, 'page', nav.transferSize); }
      for (const r of performance.getEntriesByType('resource')) {
        if (r.responseEnd <= stats.titleMs) add(out.before, kind(r.name), r.transferSize);
        add(out.all, kind(r.name), r.transferSize);
      }
      return out;
    },
    // What the frames cost on the page's thread: the idle ones, and ones made to draw.
    frameCost: async () => {
      const idle = frameMs.slice(-150);
      const all = idle.slice().sort((a, b) => a - b);
      const drawn = [];
      for (let i = 0; i < 30; i++) {
        await call('stardoor_resize', null, ['number', 'number'], [innerWidth, innerHeight]);
        await call('stardoor_frame', 'number', ['number'], [0]);
        drawn.push(lastCallMs);
      }
      drawn.sort((a, b) => a - b);
      const med = (v) => v[Math.floor(v.length / 2)] || 0;
      return { idleMedianMs: med(all), idleMaxMs: all[all.length - 1] || 0, drawnMedianMs: med(drawn), recent: idle.slice(-40),
        drawnMaxMs: drawn[drawn.length - 1], canvas: [canvas.width, canvas.height],
        renderer: document.createElement('canvas').getContext('webgl') ? 'webgl' : 'no webgl' };
    },
  };

  place();
  listen();  // a tap on the light title is kept until the program runs
  (async () => {
    try {
      await openCache();
      const res = await fetch('files.json', { cache: 'no-cache' });
      list = await res.json();
      // The title's art beside the program, not after it: the density is the program's to say,
      // so it is guessed here as the stage's size in device pixels suggests (a wrong guess costs
      // bytes, never a wrong picture: the program asks for what it reads).
      const k = Math.min(innerWidth / STAGE_W, innerHeight / STAGE_H) * devicePixelRatio;
      density = k > 1.5 * 1.05 ? 2 : k > 1.05 ? 1.5 : 1;
      ahead('art/screens/title.json');
      for (const page of pagesOf('art/screens/title.json')) ahead(page);
      const [wasm, glue] = await Promise.all([need('stardoor.wasm'), need('stardoor.js')]);
      Module.wasmBinary = wasm;
      const script = document.createElement('script');
      script.src = URL.createObjectURL(new Blob([glue], { type: 'text/javascript' }));
      document.body.appendChild(script);
      // Forget files of earlier builds (the service worker does where there is one, as it
      // takes over: a page may still be playing an earlier version then).
      if (cache && !workers) {
        const base = new URL('.', location.href).pathname;
        for (const req of await cache.keys()) {
          const u = new URL(req.url);
          const f = list.files[decodeURIComponent(u.pathname.slice(base.length))];
          if (!f || u.searchParams.get('v') !== f.hash) cache.delete(req);
        }
      }
    } catch (e) {
      notice.textContent = `The game could not be loaded: ${e.message}`;
      notice.hidden = false;
    }
  })();
})();
