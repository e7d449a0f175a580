#!/usr/bin/env node
// The built-in server: serves its folder with the right types, compressed where it helps,
// "not modified" for what the browser has, and nothing outside the folder whatever the path.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const repo = path.resolve(__dirname, '..', '..');
const base = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-serve-'));
const root = path.join(base, 'web');
fs.mkdirSync(path.join(root, 'art'), { recursive: true });
fs.writeFileSync(path.join(root, 'index.html'), '<!doctype html><title>t</title>');
fs.writeFileSync(path.join(root, 'art', 'a b.json'), '{"x": 1}');
fs.writeFileSync(path.join(base, 'secret.txt'), 'outside');
fs.symlinkSync(path.join(base, 'secret.txt'), path.join(root, 'link.txt'));

function get(port, p, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: p, headers }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.on('error', reject);
    req.end();
  });
}

let passed = 0, failed = 0;
function check(name, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${ok ? '' : `: ${detail}`}`);
}

const child = spawn(process.execPath, [path.join(repo, 'tools', 'web_serve.js'), '--root', root, '--port', '0'],
  { stdio: ['ignore', 'pipe', 'inherit'] });
let out = '';
child.stdout.on('data', async (d) => {
  out += d;
  const m = out.match(/127\.0\.0\.1:(\d+)/);
  if (!m || child.started) return;
  child.started = true;
  const port = Number(m[1]);
  try {
    const index = await get(port, '/');
    check('the folder\'s index page', index.status === 200 && /text\/html/.test(index.headers['content-type']),
      `${index.status} ${index.headers['content-type']}`);
    const again = await get(port, '/', { 'If-None-Match': index.headers.etag });
    check('not modified for what the browser has', again.status === 304 && again.body.length === 0, `${again.status}`);
    const gz = await get(port, '/art/a%20b.json', { 'Accept-Encoding': 'gzip' });
    check('a named file, compressed', gz.status === 200 && gz.headers['content-encoding'] === 'gzip' &&
      zlib.gunzipSync(gz.body).toString() === '{"x": 1}', `${gz.status}`);
    for (const p of ['/../secret.txt', '/%2e%2e/secret.txt', '/art/..%2f..%2fsecret.txt', '/link.txt',
      '/%00', '/art', '/nothing.html', `/..${encodeURIComponent(base)}/secret.txt`]) {
      const r = await get(port, p);
      check(`nothing outside the folder: ${p}`, r.status === 404 && !r.body.toString().includes('outside'),
        `${r.status} ${r.body}`);
    }
    const post = await new Promise((resolve) => {
      const req = http.request({ host: '127.0.0.1', port, path: '/', method: 'POST' }, (res) => resolve(res.statusCode));
      req.end('x');
    });
    check('only GET and HEAD', post === 405, `${post}`);
  } catch (e) {
    check('the server answers', false, e.message);
  }
  child.kill();
  fs.rmSync(base, { recursive: true, force: true });
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
});
