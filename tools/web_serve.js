#!/usr/bin/env node
// A small static server for trying the browser build: serves one folder (build/web) and nothing
// outside it, on 127.0.0.1 unless --lan is given. Not made for the open internet.
// Usage: node tools/web_serve.js --root build/web [--port 8080] [--lan] [--idle-seconds 10]
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const crypto = require('crypto');
const stream = require('stream');
const zlib = require('zlib');

function usage(message) {
  console.error(`web_serve: ${message}`);
  process.exit(2);
}

// Whole numbers in decimal digits only: "0x46B5", "1e0" and "" are no port.
function whole(name, text, least, most) {
  if (!/^[0-9]{1,10}$/.test(text || '') || Number(text) < least || Number(text) > most) {
    usage(`${name} needs a whole number from ${least} to ${most}, got "${text === undefined ? '' : text}"`);
  }
  return Number(text);
}

const argv = process.argv.slice(2);
const opt = { root: 'build/web', port: 8080, lan: false, idle: 10 };
for (let i = 0; i < argv.length; i++) {
  const a = argv[i];
  // An option's value is never the next option.
  const value = () => (i + 1 < argv.length && !argv[i + 1].startsWith('--') ? argv[++i] : undefined);
  if (a === '--root') {
    opt.root = value();
    if (!opt.root) usage('--root needs a folder');
  } else if (a === '--port') opt.port = whole('--port', value(), 0, 65535);
  else if (a === '--idle-seconds') opt.idle = whole('--idle-seconds', value(), 1, 3600);
  else if (a === '--lan') opt.lan = true;
  else usage(`unknown option ${a}`);
}
let root;
try {
  root = fs.realpathSync(opt.root);
  if (!fs.statSync(root).isDirectory()) usage(`${opt.root} is not a folder`);
} catch (e) {
  usage(`cannot serve ${opt.root}: ${e.code || e.message}`);
}

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.wasm': 'application/wasm', '.png': 'image/png', '.webp': 'image/webp',
  '.ogg': 'audio/ogg', '.otf': 'font/otf', '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8',
};
const compressible = new Set(['.html', '.js', '.json', '.wasm', '.txt']);
const kMostCompressed = 64 << 20;  // larger files are sent as they are
// Far more than a browser opens; well under the descriptors the process may hold, so files can
// still be opened while every connection is taken.
const kMostConnections = 256;

// Compressed copies, made ahead of the requests: a request never waits on compression.
const gzipped = new Map();  // real path -> {tag, body}
const compressing = new Set();
const tagOf = (st) => `"${st.size.toString(36)}-${Math.floor(st.mtimeMs).toString(36)}"`;

async function compress(file) {
  if (compressing.has(file)) return;
  compressing.add(file);
  try {
    const st = await fs.promises.stat(file);
    if (!st.isFile() || st.size > kMostCompressed) return;
    const body = await new Promise((resolve, reject) => {
      fs.promises.readFile(file).then((data) => zlib.gzip(data, { level: 9 }, (e, z) => (e ? reject(e) : resolve(z))), reject);
    });
    const now = await fs.promises.stat(file);
    if (tagOf(now) === tagOf(st)) gzipped.set(file, { tag: tagOf(st), body });
  } catch (e) {
    // Unreadable now: it is sent as it is, or refused, when asked for.
  } finally {
    compressing.delete(file);
  }
}

async function compressAll(dir) {
  const jobs = [];
  for (const e of await fs.promises.readdir(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) jobs.push(compressAll(p));
    else if (e.isFile() && compressible.has(path.extname(p))) jobs.push(compress(p));
  }
  await Promise.all(jobs);
}

// Which content codings the request takes ("br;q=0" refuses brotli).
function takes(accept) {
  const ok = new Set();
  for (const part of (accept || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((x) => x.trim()).find((x) => x.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) ok.add(name);
  }
  return ok;
}

// The build's compressed copies beside a file (FILE.br, FILE.gz), the best the request takes,
// opened: only one inside the root and at least as new as the file, so an edited file is never
// sent as its old copy.
async function prebuilt(file, st, accept) {
  const ok = takes(accept);
  for (const [coding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
    if (!ok.has(coding)) continue;
    let fh = null;
    try {
      const real = await fs.promises.realpath(file + suffix);
      if (!real.startsWith(root + path.sep)) continue;
      fh = await fs.promises.open(real, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
      const zst = await fh.stat();
      if (zst.isFile() && zst.mtimeMs >= st.mtimeMs) return { coding, fh, st: zst };
    } catch (e) { /* no copy */ }
    if (fh) await fh.close().catch(() => {});
  }
  return null;
}

// A request that names the content it wants (?v=HASH, the first 12 hex digits of its SHA-1, as
// files.json lists it) and gets it may be kept for good; anything else is asked again.
// Hashed from the file as opened, once for each tag.
const hashes = new Map();  // real path -> {tag, hash}
async function contentHash(fh, file, st, tag) {
  const h = hashes.get(file);
  if (h && h.tag === tag) return h.hash;
  const digest = crypto.createHash('sha1');
  const chunk = Buffer.alloc(1 << 20);
  for (let at = 0; at < st.size;) {
    const { bytesRead } = await fh.read(chunk, 0, chunk.length, at);
    if (!bytesRead) break;
    digest.update(chunk.subarray(0, bytesRead));
    at += bytesRead;
  }
  const hash = digest.digest('hex').slice(0, 12);
  hashes.set(file, { tag, hash });
  return hash;
}
async function cacheControl(url, fh, file, st, tag) {
  const v = new URLSearchParams(url.split('?')[1] || '').get('v');
  if (!v || !/^[0-9a-f]{12}$/.test(v) || st.size > kMostCompressed) return 'no-cache';
  try {
    return (await contentHash(fh, file, st, tag)) === v ? 'public, max-age=31536000, immutable' : 'no-cache';
  } catch (e) {
    return 'no-cache';
  }
}

// The file a request names, or null: never a path outside the root, even through a link.
async function resolve(urlPath) {
  let rel;
  try {
    rel = decodeURIComponent(urlPath.split('?')[0]);
  } catch (e) {
    return null;
  }
  if (rel.includes('\0')) return null;
  if (rel.endsWith('/')) rel += 'index.html';
  const file = path.resolve(root, `.${path.posix.normalize(`/${rel}`)}`);
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  let real;
  try {
    real = await fs.promises.realpath(file);
  } catch (e) {
    return null;
  }
  return real.startsWith(root + path.sep) ? real : null;
}

function answer(res, status, text) {
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
  res.end(`${text}\n`);
}

async function handle(req, res) {
  res.setHeader('X-Content-Type-Options', 'nosniff');
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { Allow: 'GET, HEAD' });
    res.end();
    return;
  }
  const file = await resolve(req.url || '/');
  if (!file) return answer(res, 404, 'not found');
  // What is sent is what was opened: the file may be removed or replaced meanwhile. Opened
  // without blocking, so a FIFO cannot hold a worker thread.
  let fh;
  try {
    fh = await fs.promises.open(file, fs.constants.O_RDONLY | fs.constants.O_NONBLOCK);
  } catch (e) {
    return e.code === 'ENOENT' || e.code === 'ENOTDIR' ? answer(res, 404, 'not found') : answer(res, 500, 'cannot read');
  }
  let streaming = false;
  try {
    let st = await fh.stat();
    if (!st.isFile()) return answer(res, 404, 'not found');
    const ext = path.extname(file);
    let tag = tagOf(st);
    // Content-hashed requests are kept for good; the rest the browser asks again each visit,
    // getting "not modified" for what it has.
    const headers = { 'Content-Type': types[ext] || 'application/octet-stream', ETag: tag,
      'Cache-Control': await cacheControl(req.url || '/', fh, file, st, tag), Vary: 'Accept-Encoding' };
    const copy = compressible.has(ext) || ext === '.otf' || ext === '.ttf'
      ? await prebuilt(file, st, req.headers['accept-encoding']) : null;
    if (copy) {
      // The compressed copy is sent instead, with a tag of its own.
      await fh.close().catch(() => {});
      fh = copy.fh;
      st = copy.st;
      tag = `${tag.slice(0, -1)}-${copy.coding}"`;
      headers.ETag = tag;
      headers['Content-Encoding'] = copy.coding;
    }
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers);
      res.end();
      return;
    }
    if (!copy && compressible.has(ext) && takes(req.headers['accept-encoding']).has('gzip')) {
      const z = gzipped.get(file);
      if (z && z.tag === tag) {
        headers['Content-Encoding'] = 'gzip';
        headers['Content-Length'] = z.body.length;
        res.writeHead(200, headers);
        res.end(req.method === 'HEAD' ? undefined : z.body);
        return;
      }
      // Changed since it was compressed: sent as it is this time.
      compress(file);
    }
    headers['Content-Length'] = st.size;
    res.writeHead(200, headers);
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    if (st.size === 0) {
      res.end();
      return;
    }
    // Exactly the bytes announced: a file that grew is cut, one that shrank ends the
    // connection, so the browser sees it short rather than waiting.
    streaming = true;
    const body = fh.createReadStream({ start: 0, end: st.size - 1 });
    let sent = 0;
    body.on('data', (d) => { sent += d.length; });
    stream.pipeline(body, res, () => {
      if (sent !== st.size) res.destroy();
    });
  } finally {
    if (!streaming) await fh.close().catch(() => {});
  }
}

const server = http.createServer({ connectionsCheckingInterval: 1000 }, (req, res) => {
  handle(req, res).catch(() => {
    // Whatever went wrong with this request ends this request only.
    if (!res.headersSent) answer(res, 500, 'cannot read');
    else res.destroy();
  });
});
// A connection that says nothing, or says it too slowly, is dropped.
server.timeout = opt.idle * 1000;
server.keepAliveTimeout = Math.min(5, opt.idle) * 1000;
server.headersTimeout = Math.min(10, opt.idle) * 1000;
server.requestTimeout = Math.min(30, opt.idle * 3) * 1000;
server.maxConnections = kMostConnections;

const host = opt.lan ? '0.0.0.0' : '127.0.0.1';
server.on('error', (e) => {
  console.error(`web_serve: cannot listen on ${host}:${opt.port}: ${e.code === 'EADDRINUSE' ? 'the port is in use' : e.code || e.message}`);
  process.exit(1);
});
compressAll(root).catch(() => {}).then(() => server.listen(opt.port, host, () => {
  const port = server.address().port;
  console.log(`serving ${root} at http://127.0.0.1:${port}/`);
  if (opt.lan) {
    console.log('WARNING: this built-in server is for trying the game out on your own network,');
    console.log('not for the internet: anyone on the network can reach it while it runs.');
    for (const addrs of Object.values(os.networkInterfaces())) {
      for (const a of addrs || []) {
        if (a.family === 'IPv4' && !a.internal) console.log(`  on a phone: http://${a.address}:${port}/`);
      }
    }
  }
}));
