#!/usr/bin/env node
// A small static server for trying the browser build: serves one folder (build/web) and nothing
// outside it, on 127.0.0.1 unless --lan is given. Not made for the open internet.
// Usage: node tools/web_serve.js --root build/web [--port 8080] [--lan]
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const argv = process.argv.slice(2);
const opt = { root: 'build/web', port: 8080, lan: false };
for (let i = 0; i < argv.length; i++) {
  if (argv[i] === '--root') opt.root = argv[++i];
  else if (argv[i] === '--port') opt.port = Number(argv[++i]);
  else if (argv[i] === '--lan') opt.lan = true;
  else {
    console.error(`web_serve: unknown option ${argv[i]}`);
    process.exit(2);
  }
}
if (!Number.isInteger(opt.port) || opt.port < 0 || opt.port > 65535) {
  console.error('web_serve: --port needs a number from 0 to 65535');
  process.exit(2);
}
const root = fs.realpathSync(opt.root);

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.wasm': 'application/wasm', '.png': 'image/png',
  '.ogg': 'audio/ogg', '.otf': 'font/otf', '.ttf': 'font/ttf', '.txt': 'text/plain; charset=utf-8',
};
const compressible = new Set(['.html', '.js', '.json', '.wasm', '.txt']);
const gzipped = new Map();  // path -> {tag, body}

// The file a request names, or null: never a path outside the root, even through a link.
function resolve(urlPath) {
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
    real = fs.realpathSync(file);
  } catch (e) {
    return null;
  }
  if (!real.startsWith(root + path.sep)) return null;
  const st = fs.statSync(real);
  return st.isFile() ? { file: real, st } : null;
}

const server = http.createServer((req, res) => {
  res.setHeader('X-Content-Type-Options', 'nosniff');
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.writeHead(405, { Allow: 'GET, HEAD' });
    res.end();
    return;
  }
  const found = resolve(req.url || '/');
  if (!found) {
    res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
    res.end('not found\n');
    return;
  }
  const ext = path.extname(found.file);
  const tag = `"${found.st.size.toString(36)}-${Math.floor(found.st.mtimeMs).toString(36)}"`;
  // The page keeps what it fetched in its own cache; the browser asks again each visit and
  // gets "not modified" for what it has.
  const headers = { 'Content-Type': types[ext] || 'application/octet-stream', ETag: tag,
    'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
  if (req.headers['if-none-match'] === tag) {
    res.writeHead(304, headers);
    res.end();
    return;
  }
  let body;
  if (compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
    let z = gzipped.get(found.file);
    if (!z || z.tag !== tag) {
      z = { tag, body: zlib.gzipSync(fs.readFileSync(found.file), { level: 9 }) };
      gzipped.set(found.file, z);
    }
    headers['Content-Encoding'] = 'gzip';
    body = z.body;
  } else {
    body = fs.readFileSync(found.file);
  }
  headers['Content-Length'] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === 'HEAD' ? undefined : body);
});

const host = opt.lan ? '0.0.0.0' : '127.0.0.1';
server.listen(opt.port, host, () => {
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
});
