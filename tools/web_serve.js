#!/usr/bin/env node
// A small static server for trying the browser build: serves one folder (build/web) and nothing
// outside it, on 127.0.0.1 unless --lan is given. Not made for the open internet.
// Usage: node tools/web_serve.js --root build/web [--port 8080] [--lan] [--idle-seconds 10]
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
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
  '.json': 'application/json', '.wasm': 'application/wasm', '.png': 'image/png',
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
    const st = await fh.stat();
    if (!st.isFile()) return answer(res, 404, 'not found');
    const ext = path.extname(file);
    const tag = tagOf(st);
    // The page keeps what it fetched in its own cache; the browser asks again each visit and
    // gets "not modified" for what it has.
    const headers = { 'Content-Type': types[ext] || 'application/octet-stream', ETag: tag,
      'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
    if (req.headers['if-none-match'] === tag) {
      res.writeHead(304, headers);
      res.end();
      return;
    }
    if (compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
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
