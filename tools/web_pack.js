#!/usr/bin/env node
// Lays out build/web: the page, the program, the cooked files, and files.json, which lists
// every file with its size and a hash of its content (the page's cache keeps a file until its
// hash changes), the atlas pages of each manifest at both sizes, and the order in which the
// page fetches the art in the background. Then the home-screen icons (drawn as page/icon.svg,
// rasterised here), the service worker stamped with the build's version, and brotli and gzip
// copies beside every file that compresses, for servers that send them as they are.
'use strict';
const fs = require('fs');
const path = require('path');
const crypto = require('crypto');
const zlib = require('zlib');
const { execFileSync } = require('child_process');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].slice(2)] = process.argv[i + 1];
const out = args.out;
fs.mkdirSync(out, { recursive: true });
// Written only where the content changed: an unchanged file keeps its date, so its compressed
// copies and the browser's copy stay good.
function update(dst, body) {
  let old = null;
  try { old = fs.readFileSync(dst); } catch (e) { /* new */ }
  if (!old || !old.equals(Buffer.from(body))) fs.writeFileSync(dst, body);
}
for (const f of ['index.html', 'page.js', 'manifest.json', 'audio_worklet.js']) update(path.join(out, f), fs.readFileSync(path.join(args.page, f)));

// A destination older than its source (or missing) is made again.
const stale = (src, dst) => {
  try {
    return fs.statSync(dst).mtimeMs < fs.statSync(src).mtimeMs;
  } catch (e) {
    return true;
  }
};

// The icons: one drawing at the sizes home screens and the installer ask for (192 and 512, and
// 180 for the home screens that take no manifest).
const icons = [180, 192, 512];
for (const size of icons) {
  const src = path.join(args.page, 'icon.svg'), dst = path.join(out, `icon-${size}.png`);
  if (!stale(src, dst)) continue;
  try {
    execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', dst, src], { stdio: ['ignore', 'ignore', 'inherit'] });
  } catch (e) {
    console.error(`web_pack: rsvg-convert could not draw ${dst} (tools/web_build.sh installs librsvg2-bin)`);
    process.exit(1);
  }
}

// The cooked files, copied only where they changed. The browser reads the lossless WebP pages
// the cooker writes beside the PNG ones (the same pixels in about half the bytes): its copy of
// each manifest names them, and the PNG pages stay out of build/web.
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
const cooked = walk(args.assets).filter((rel) => !rel.endsWith('.tmp'));
const pngPages = new Set();
const browserManifest = new Map();
for (const rel of cooked) {
  if (!rel.startsWith('art/') || !rel.endsWith('.json')) continue;
  const m = JSON.parse(fs.readFileSync(path.join(args.assets, rel), 'utf8'));
  if (!m.atlases_webp) continue;
  const dir = path.posix.dirname(rel);
  for (const p of [...(m.atlases || []), ...(m.atlases_half || [])]) pngPages.add(`${dir}/${p}`);
  m.atlases = m.atlases_webp;
  m.atlases_half = m.atlases_half_webp || [];
  if (m.atlases_mid_webp) m.atlases_mid = m.atlases_mid_webp;
  delete m.atlases_webp;
  delete m.atlases_mid_webp;
  delete m.atlases_half_webp;
  browserManifest.set(rel, JSON.stringify(m));
}
for (const rel of cooked) {
  const src = path.join(args.assets, rel), dst = path.join(out, rel);
  if (pngPages.has(rel)) {
    fs.rmSync(dst, { force: true });  // left by a build before the WebP pages
    continue;
  }
  if (browserManifest.has(rel)) {
    fs.mkdirSync(path.dirname(dst), { recursive: true });
    update(dst, browserManifest.get(rel));
    files[rel] = { size: fs.statSync(dst).size, hash: hash(dst) };
    continue;
  }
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
  const mid = (m.atlases_mid || []).map((p) => `${dir}/${p}`);
  // The water is decoded at half size on every display: fetch what will be read.
  const water = dir === 'art/water' && half.length;
  pages[rel] = { full: water ? half : full, mid: water ? half : mid, half };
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
  .filter((rel) => rank(rel) >= 0 && !/\.(png|webp)$/.test(rel) && !/LICENSE/.test(rel))
  .sort((a, b) => rank(a) - rank(b) || a.localeCompare(b, 'en', { numeric: true }));

const listing = JSON.stringify({ files, pages, order });
update(path.join(out, 'files.json'), listing);

// The service worker keeps one version: its own, named by everything the page is made of, so a
// new build is a new worker that the browser finds on its next visit.
const shell = ['index.html', 'page.js', 'files.json', 'manifest.json', 'audio_worklet.js', ...icons.map((n) => `icon-${n}.png`)];
if (fs.existsSync(path.join(out, 'title-light.webp'))) shell.push('title-light.webp');  // tools/web_build.sh draws it
const version = crypto.createHash('sha1');
for (const f of shell) version.update(fs.readFileSync(path.join(out, f)));
const worker = fs.readFileSync(path.join(args.page, 'sw.js'), 'utf8');
const stamped = worker.replace(/^const VERSION = .*$/m, `const VERSION = '${version.digest('hex').slice(0, 12)}';`)
  .replace(/^const SHELL_FILES = .*$/m, `const SHELL_FILES = ${JSON.stringify(shell)};`);
if (stamped === worker) {
  console.error('web_pack: page/sw.js has no VERSION line to stamp');
  process.exit(1);
}
update(path.join(out, 'sw.js'), stamped);

// Compressed copies (FILE.br, FILE.gz) of what compresses: the program, the scripts, the
// manifests, the fonts. Pictures and sounds are compressed already. A copy that would not be
// smaller is not kept.
const compressible = new Set(['.wasm', '.js', '.json', '.html', '.otf', '.ttf', '.txt']);
let made = 0;
for (const rel of walk(out)) {
  if (!compressible.has(path.extname(rel))) continue;
  const src = path.join(out, rel);
  const copies = [
    [`${src}.br`, (b) => zlib.brotliCompressSync(b, { params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: b.length } })],
    [`${src}.gz`, (b) => zlib.gzipSync(b, { level: 9 })],
  ];
  if (copies.every(([dst]) => !stale(src, dst))) continue;
  const body = fs.readFileSync(src);
  for (const [dst, squeeze] of copies) {
    const z = squeeze(body);
    if (z.length < body.length) {
      fs.writeFileSync(`${dst}.tmp`, z);
      fs.renameSync(`${dst}.tmp`, dst);
      made++;
    } else {
      fs.rmSync(dst, { force: true });
    }
  }
}
if (made) console.log(`web_pack: ${made} compressed copies made`);
