#!/usr/bin/env node
// Lays out build/web: the page, the program, the cooked files, and files.json, which lists
// every file with its size and a hash of its content (the page's cache keeps a file until its
// hash changes), the atlas pages of each manifest at both sizes, and the order in which the
// page fetches the art in the background.
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].slice(2)] = process.argv[i + 1];
const out = args.out;
fs.mkdirSync(out, { recursive: true });
for (const f of ['index.html', 'page.js']) fs.copyFileSync(path.join(args.page, f), path.join(out, f));

// The cooked files, copied only where they changed.
function walk(dir, rel = '') {
  let all = [];
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const r = rel ? `${rel}/${e.name}` : e.name;
    if (e.isDirectory()) all = all.concat(walk(path.join(dir, e.name), r));
    else all.push(r);
  }
  return all;
}
const files = {};
const hash = (p) => crypto.createHash('sha1').update(fs.readFileSync(p)).digest('hex').slice(0, 12);
for (const rel of walk(args.assets)) {
  if (rel.endsWith('.tmp')) continue;
  const src = path.join(args.assets, rel), dst = path.join(out, rel);
  const s = fs.statSync(src);
  let d = null;
  try { d = fs.statSync(dst); } catch (e) { /* new */ }
  if (!d || d.size !== s.size || d.mtimeMs < s.mtimeMs) {
    fs.mkdirSync(path.dirname(dst), { recursive: true });
    fs.copyFileSync(src, dst);
  }
  files[rel] = { size: s.size, hash: hash(dst) };
}
for (const rel of ['stardoor.js', 'stardoor.wasm']) {
  const p = path.join(out, rel);
  files[rel] = { size: fs.statSync(p).size, hash: hash(p) };
}

const pages = {};
for (const rel of Object.keys(files)) {
  if (!rel.startsWith('art/') || !rel.endsWith('.json')) continue;
  const m = JSON.parse(fs.readFileSync(path.join(out, rel), 'utf8'));
  const dir = path.posix.dirname(rel);
  const full = (m.atlases || []).map((p) => `${dir}/${p}`);
  const half = (m.atlases_half || []).map((p) => `${dir}/${p}`);
  // The water is decoded at half size on every display: fetch what will be read.
  pages[rel] = { full: dir === 'art/water' && half.length ? half : full, half };
}

// Roughly the order a player meets things: what every screen uses, the menu, the water, then
// the places and puzzles.
const rank = (rel) => {
  if (rel.startsWith('fonts/')) return 0;
  if (rel.startsWith('art/symbols/')) return 1;
  if (rel.startsWith('sounds/')) return 2;
  if (rel === 'art/screens/main_screen.json') return 3;
  if (rel.startsWith('art/water/')) return 4;
  if (/^art\/screens\/scene/.test(rel)) return 5;
  if (/^art\/screens\/puzzle/.test(rel)) return 6;
  if (rel.startsWith('art/screens/')) return 7;
  return -1;
};
const order = Object.keys(files)
  .filter((rel) => rank(rel) >= 0 && !/\.png$/.test(rel) && !/LICENSE/.test(rel))
  .sort((a, b) => rank(a) - rank(b) || a.localeCompare(b, 'en', { numeric: true }));

fs.writeFileSync(path.join(out, 'files.json'), JSON.stringify({ files, pages, order }));
