// The service worker: after one visit the game starts, plays and saves with no network. It
// keeps the page of its own version (the shell) and answers the page's own requests from it;
// the program and the art stay in the page's cache of content-hashed files, which this worker
// brings up to its version when it installs and clears of other versions when it takes over,
// at once: the page playing goes on with what it has, the next start is the new version's.
// Only this game's own files, on its own origin, are ever kept or answered.
'use strict';

const VERSION = 'unbuilt';  // tools/web_pack.js stamps the build's version here
const SHELL_FILES = ['index.html', 'page.js', 'files.json', 'manifest.json', 'audio_worklet.js'];
const SHELL = `stardoor-shell-${VERSION}`;
const FILES = 'stardoor';  // the page's cache: REL?v=HASH, shared by all versions
const base = new URL('./', self.location.href);

const relOf = (url) => decodeURIComponent(url.pathname.slice(base.pathname.length));

// A few at a time: a phone's line is narrow and an update is not urgent.
async function each(items, fn, width = 4) {
  let next = 0;
  const lane = async () => {
    while (next < items.length) await fn(items[next++]);
  };
  await Promise.all(Array.from({ length: width }, lane));
}

async function install() {
  const shell = await caches.open(SHELL);
  await shell.addAll(SHELL_FILES.map((f) => new Request(new URL(f, base), { cache: 'reload' })));
  const list = await (await shell.match(new URL('files.json', base))).json();
  // The program always; of the art, the files this device kept at another version. What it
  // never fetched it fetches when the game reads it, as on a first visit.
  const files = await caches.open(FILES);
  const kept = new Set(), keptAny = new Set();
  for (const req of await files.keys()) {
    const u = new URL(req.url);
    kept.add(`${relOf(u)}?v=${u.searchParams.get('v')}`);
    keptAny.add(relOf(u));
  }
  const wanted = Object.keys(list.files).filter((rel) => {
    const key = `${rel}?v=${list.files[rel].hash}`;
    return !kept.has(key) && (rel === 'stardoor.wasm' || rel === 'stardoor.js' || keptAny.has(rel));
  });
  await each(wanted, async (rel) => {
    const url = new URL(`${rel}?v=${list.files[rel].hash}`, base);
    const res = await fetch(url, { cache: 'no-cache' });
    if (!res.ok) throw new Error(`${rel}: ${res.status}`);  // no half-made version: try again later
    await files.put(url, res);
  });
}

// The new version takes over: the shells of other versions go, and so do the files no longer
// listed at the hash this version reads.
async function activate() {
  for (const name of await caches.keys()) {
    if (name.startsWith('stardoor-shell-') && name !== SHELL) await caches.delete(name);
  }
  const shell = await caches.open(SHELL);
  const listed = await shell.match(new URL('files.json', base));
  if (listed) {
    const list = await listed.json();
    const files = await caches.open(FILES);
    for (const req of await files.keys()) {
      const u = new URL(req.url);
      const f = list.files[relOf(u)];
      if (!f || u.searchParams.get('v') !== f.hash) await files.delete(req);
    }
  }
  await self.clients.claim();
}

self.addEventListener('install', (e) => e.waitUntil(install().then(() => self.skipWaiting())));
self.addEventListener('activate', (e) => e.waitUntil(activate()));

// The page and its own files come from this version's shell; the network only where the shell
// lacks one. Content-hashed files go their own way: the page looks in its cache first.
self.addEventListener('fetch', (e) => {
  const req = e.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  if (url.origin !== base.origin || !url.pathname.startsWith(base.pathname)) return;
  let rel = relOf(url);
  if (req.mode === 'navigate' && rel === '') rel = 'index.html';  // with any query
  else if (url.search || !SHELL_FILES.includes(rel)) return;
  e.respondWith((async () => {
    const hit = await caches.open(SHELL).then((c) => c.match(new URL(rel, base)));
    return hit || fetch(req);
  })());
});
