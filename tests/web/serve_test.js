#!/usr/bin/env node
// The built-in server: serves its folder with the right types, compressed where it helps,
// "not modified" for what the browser has, and nothing outside the folder whatever the path.
// No request and no idle crowd can stop it, and bad options are one line, never a stack.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const repo = path.resolve(__dirname, '..', '..');
const serve = path.join(repo, 'tools', 'web_serve.js');
const base = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-serve-'));
const root = path.join(base, 'web');
fs.mkdirSync(path.join(root, 'art'), { recursive: true });
fs.writeFileSync(path.join(root, 'index.html'), '<!doctype html><title>t</title>');
fs.writeFileSync(path.join(root, 'art', 'a b.json'), '{"x": 1}');
fs.writeFileSync(path.join(base, 'secret.txt'), 'outside');
fs.symlinkSync(path.join(base, 'secret.txt'), path.join(root, 'link.txt'));
fs.writeFileSync(path.join(root, 'locked.json'), '{}');
fs.chmodSync(path.join(root, 'locked.json'), 0);
// Larger than any one read can hold; sparse, so it costs no disk.
const hugeSize = 3 * 1024 ** 3;
fs.closeSync(fs.openSync(path.join(root, 'huge.wasm'), 'w'));
fs.truncateSync(path.join(root, 'huge.wasm'), hugeSize);
// Root reads anything: the server then runs as nobody, so a locked file is locked for it.
const asUser = process.getuid && process.getuid() === 0 ? { uid: 65534, gid: 65534 } : {};
if (asUser.uid !== undefined) fs.chmodSync(base, 0o755);

function get(port, p, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: p, headers, method, agent: false }, (res) => {
      const parts = [];
      res.on('data', (d) => parts.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.setTimeout(10000, () => req.destroy(new Error(`no answer to ${p}`)));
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

// Runs the server with these options until it exits (at most 10 s): for options it refuses.
function refused(args) {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, [serve, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    child.stdout.on('data', (d) => { out += d; });
    child.stderr.on('data', (d) => { out += d; });
    const timer = setTimeout(() => child.kill('SIGKILL'), 10000);
    child.on('exit', (code) => {
      clearTimeout(timer);
      resolve({ code, out });
    });
  });
}

async function options() {
  const file = path.join(base, 'secret.txt');
  const busy = net.createServer();
  await new Promise((r) => busy.listen(0, '127.0.0.1', r));
  const cases = [
    [['--port', '0x46B5'], 2, /--port needs a whole number from 0 to 65535, got "0x46B5"/],
    [['--port', '1e0'], 2, /--port needs a whole number/],
    [['--port', ''], 2, /--port needs a whole number/],
    [['--port', ' 80'], 2, /--port needs a whole number/],
    [['--port', '65536'], 2, /--port needs a whole number/],
    [['--port', '-1'], 2, /--port needs a whole number/],
    [['--port'], 2, /--port needs a whole number/],
    [['--port', '--lan'], 2, /--port needs a whole number/],
    [['--idle-seconds', '0'], 2, /--idle-seconds needs a whole number from 1 to 3600/],
    [['--root'], 2, /--root needs a folder/],
    [['--root', '--lan'], 2, /--root needs a folder/],
    [['--root', ''], 2, /--root needs a folder/],
    [['--root', path.join(base, 'nowhere')], 2, /cannot serve .*nowhere: ENOENT/],
    [['--root', file], 2, /secret\.txt is not a folder/],
    [['--colour'], 2, /unknown option --colour/],
    [['--root', root, '--port', String(busy.address().port)], 1, /cannot listen on 127\.0\.0\.1:\d+: the port is in use/],
  ];
  for (const [args, code, says] of cases) {
    const r = await refused(args);
    const lines = r.out.trim().split('\n');
    check(`refused in one line: ${JSON.stringify(args)}`, r.code === code && lines.length === 1 && says.test(lines[0]),
      `exit ${r.code}: ${r.out}`);
  }
  busy.close();
}

// The server on a port of its own; resolves with the child and its port.
function start(args) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [serve, '--root', root, '--port', '0', ...args],
      { stdio: ['ignore', 'pipe', 'inherit'], ...asUser });
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/127\.0\.0\.1:(\d+)/);
      if (m && !child.port) {
        child.port = Number(m[1]);
        resolve(child);
      }
    });
    child.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
}

async function serving(port) {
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
  const post = await get(port, '/', {}, 'POST');
  check('only GET and HEAD', post.status === 405, `${post.status}`);

  // A file changed after start is never sent as the copy compressed before.
  fs.writeFileSync(path.join(root, 'art', 'a b.json'), '{"x": 22}');
  const changed = await get(port, '/art/a%20b.json', { 'Accept-Encoding': 'gzip' });
  const text = changed.headers['content-encoding'] === 'gzip' ? zlib.gunzipSync(changed.body) : changed.body;
  check('a changed file is sent as it is now', changed.status === 200 && text.toString() === '{"x": 22}', `${text}`);
}

// Files that cannot be read end their request only.
async function unreadable(port) {
  const locked = await get(port, '/locked.json', { 'Accept-Encoding': 'gzip' });
  check('a file it may not read is a 500', locked.status === 500, `${locked.status}`);
  const head = await get(port, '/huge.wasm', {}, 'HEAD');
  check('a file over 2 GiB is sent as it is (HEAD)', head.status === 200 &&
    Number(head.headers['content-length']) === hugeSize, `${head.status} ${head.headers['content-length']}`);
  const first = await new Promise((resolve, reject) => {
    const req = http.get({ host: '127.0.0.1', port, path: '/huge.wasm', agent: false }, (res) => {
      res.once('data', (d) => {
        resolve({ status: res.statusCode, bytes: d.length });
        req.destroy();
      });
    });
    req.on('error', () => {});
    setTimeout(() => reject(new Error('no bytes of the huge file')), 10000);
  });
  check('a file over 2 GiB streams (GET, the reader leaving early)', first.status === 200 && first.bytes > 0,
    JSON.stringify(first));

  // A file that comes and goes while it is asked for: removed between any two of the
  // server's checks, some of 400 requests.
  const flicker = path.join(root, 'flicker.json');
  const flipper = spawn(process.execPath, ['-e', `
    const fs = require('fs'); const end = Date.now() + 3000;
    while (Date.now() < end) { fs.writeFileSync(${JSON.stringify(flicker)}, '{"on": 1}');
      try { fs.unlinkSync(${JSON.stringify(flicker)}); } catch (e) {} }`], { stdio: 'ignore' });
  const statuses = new Map();
  for (let round = 0; round < 20; round++) {
    const answers = await Promise.all(Array.from({ length: 20 }, (_, i) =>
      get(port, '/flicker.json', i % 2 ? { 'Accept-Encoding': 'gzip' } : {}).then((r) => r.status, (e) => 'no answer: ' + e.message)));
    for (const s of answers) statuses.set(s, (statuses.get(s) || 0) + 1);
  }
  flipper.kill();
  const only = [...statuses.keys()].every((s) => s === 200 || s === 404);
  check('a file removed while asked for is a 200 or a 404, every time', only, JSON.stringify([...statuses]));
  const after = await get(port, '/');
  check('still serving after files that cannot be read', after.status === 200, `${after.status}`);
}

// Connections that say nothing are dropped after the idle time, and a crowd of them is capped,
// so the server answers again soon after. 300 of them, opened 50 at a time, at most 20 s.
async function idle(port) {
  const t0 = Date.now();
  const sockets = [];
  for (let batch = 0; batch < 6; batch++) {
    sockets.push(...await Promise.all(Array.from({ length: 50 }, () => new Promise((resolve) => {
      const s = net.connect(port, '127.0.0.1');
      s.dropped = false;
      s.on('error', () => {});
      s.on('close', () => {
        s.dropped = true;
        resolve(s);
      });
      s.on('connect', () => resolve(s));
    }))));
  }
  while (Date.now() - t0 < 20000 && !sockets.every((s) => s.dropped)) await new Promise((r) => setTimeout(r, 100));
  const open = sockets.filter((s) => !s.dropped).length;
  check('idle connections are dropped within 20 s', open === 0, `${open} of 300 still open after ${Date.now() - t0} ms`);
  for (const s of sockets) s.destroy();
  const after = await get(port, '/');
  check('answers again after the idle crowd', after.status === 200, `${after.status}`);
}

(async () => {
  let child;
  try {
    await options();
    child = await start(['--idle-seconds', '1']);
    await serving(child.port);
    await idle(child.port);
    await unreadable(child.port);
    check('the server is still running', child.exitCode === null && child.signalCode === null,
      `${child.exitCode} ${child.signalCode}`);
  } catch (e) {
    check('the server answers', false, e.message);
  }
  if (child) {
    child.removeAllListeners('exit');
    child.kill();
  }
  fs.chmodSync(path.join(root, 'locked.json'), 0o644);
  fs.rmSync(base, { recursive: true, force: true });
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();
