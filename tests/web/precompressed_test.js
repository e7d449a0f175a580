#!/usr/bin/env node
// The built-in server and the build's compressed copies: a copy beside a file is sent by the
// request's Accept-Encoding, only where it is inside the root and as new as the file, with its
// own tag; a content-hashed request that gets that content may be kept for good, nothing else.
// Usage: node tests/web/precompressed_test.js
'use strict';
const { spawn } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const script = path.resolve(__dirname, '..', '..', 'tools', 'web_serve.js');
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-precompressed-'));
const root = path.join(dir, 'web');
const outside = path.join(dir, 'outside');
fs.mkdirSync(root);
fs.mkdirSync(outside);

const text = 'const stars = 12;\n'.repeat(400);
const put = (rel, body, ageSeconds = 0) => {
  const p = path.join(root, rel);
  fs.writeFileSync(p, body);
  const t = Date.now() / 1000 - ageSeconds;
  fs.utimesSync(p, t, t);
};
// Fresh copies of a script; a font with only a brotli one; a file whose copies are older than
// it (it was edited after the build); one whose copy is a link out of the root.
put('game.js', text, 60);
put('game.js.br', zlib.brotliCompressSync(text), 30);
put('game.js.gz', zlib.gzipSync(text), 30);
put('font.otf', text, 60);
put('font.otf.br', zlib.brotliCompressSync(text), 30);
put('edited.js.br', zlib.brotliCompressSync('old'), 60);
put('edited.js.gz', zlib.gzipSync('old'), 60);
put('edited.js', text, 0);
put('linked.js', text, 60);
fs.writeFileSync(path.join(outside, 'secret.br'), zlib.brotliCompressSync('not for the page'));
fs.symlinkSync(path.join(outside, 'secret.br'), path.join(root, 'linked.js.br'));
const hash = crypto.createHash('sha1').update(text).digest('hex').slice(0, 12);

function get(port, url, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.get({ host: '127.0.0.1', port, path: url, headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.setTimeout(5000, () => req.destroy(new Error(`${url}: no answer in 5 s`)));
    req.on('error', reject);
  });
}
const decode = (r) => (r.headers['content-encoding'] === 'br' ? zlib.brotliDecompressSync(r.body)
  : r.headers['content-encoding'] === 'gzip' ? zlib.gunzipSync(r.body) : r.body).toString();

let failures = 0;
const child = spawn(process.execPath, [script, '--root', root, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const timer = setTimeout(() => { console.log('FAIL the server did not start in 20 s'); child.kill(); process.exit(1); }, 20000);
let out = '';
child.stdout.on('data', async (d) => {
  out += d;
  const m = out.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
  if (!m || child.started) return;
  child.started = true;
  clearTimeout(timer);
  const port = Number(m[1]);
  try {
    // [what, url, Accept-Encoding, the coding sent]
    const cases = [
      ['brotli where taken', '/game.js', 'gzip, deflate, br', 'br'],
      ['gzip where brotli is not', '/game.js', 'gzip', 'gzip'],
      ['gzip where brotli is refused', '/game.js', 'br;q=0, gzip', 'gzip'],
      ['as it is where nothing is taken', '/game.js', '', undefined],
      ['a font by its copy', '/font.otf', 'br', 'br'],
      ['a font with no gzip copy as it is', '/font.otf', 'gzip', undefined],
      ['never an old copy of an edited file', '/edited.js', 'br', undefined],
      ['never a copy out of the root', '/linked.js', 'br', undefined],
    ];
    for (const [what, url, accept, coding] of cases) {
      const r = await get(port, url, accept ? { 'Accept-Encoding': accept } : {});
      const problems = [];
      if (r.status !== 200) problems.push(`status ${r.status}`);
      if (r.headers['content-encoding'] !== coding) problems.push(`coding ${r.headers['content-encoding']}`);
      else if (decode(r) !== text) problems.push('not the file');
      if (r.headers.vary !== 'Accept-Encoding') problems.push(`Vary ${r.headers.vary}`);
      if (problems.length) {
        failures++;
        console.log(`FAIL ${what}: ${problems.join(', ')}`);
      }
    }
    // Each coding has its own tag, and "not modified" holds for the one it names.
    const br = await get(port, '/game.js', { 'Accept-Encoding': 'br' });
    const plain = await get(port, '/game.js');
    const again = await get(port, '/game.js', { 'Accept-Encoding': 'br', 'If-None-Match': br.headers.etag });
    const crossed = await get(port, '/game.js', { 'If-None-Match': br.headers.etag });
    if (br.headers.etag === plain.headers.etag || again.status !== 304 || crossed.status !== 200) {
      failures++;
      console.log(`FAIL tags: ${br.headers.etag} ${plain.headers.etag} ${again.status} ${crossed.status}`);
    }
    // [url, Cache-Control]
    const caching = [
      [`/game.js?v=${hash}`, 'public, max-age=31536000, immutable'],
      ['/game.js?v=0123456789ab', 'no-cache'],  // another version's: not to be kept
      ['/game.js', 'no-cache'],
      ['/game.js?v=../../x', 'no-cache'],
    ];
    for (const [url, want] of caching) {
      const r = await get(port, url, { 'Accept-Encoding': 'br' });
      if (r.headers['cache-control'] !== want) {
        failures++;
        console.log(`FAIL ${url}: Cache-Control ${r.headers['cache-control']}, not ${want}`);
      }
    }
  } catch (e) {
    failures++;
    console.log(`FAIL ${e.message}`);
  }
  child.kill();
  fs.rmSync(dir, { recursive: true, force: true });
  console.log(failures ? `${failures} failed` : 'all passed');
  process.exit(failures ? 1 : 0);
});
