// What the browser tests share: finding Chromium and playwright-core (or skipping, saying
// why), the server on a port of its own, a fresh browser profile, and steps on the page.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const SKIP = 77;
const webDir = path.resolve(process.argv[2] || 'build/web');
const repo = path.resolve(__dirname, '..', '..');

function skip(why) {
  console.log(`SKIPPED: ${why}`);
  process.exit(SKIP);
}

function findChromium() {
  const set = process.env.STARDOOR_CHROMIUM;
  if (set) return fs.existsSync(set) ? set : null;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  return null;
}

let playwright;
const cache = process.env.STARDOOR_CACHE || path.join(os.homedir(), '.cache', 'stardoor');
for (const where of ['playwright-core', path.join(cache, 'node', 'node_modules', 'playwright-core')]) {
  try {
    playwright = require(where);
    break;
  } catch (e) { /* the next place */ }
}
if (!playwright) skip(`playwright-core is not installed (./test puts it in ${cache}/node)`);
const chromiumPath = findChromium();
if (!chromiumPath) skip('no chromium on PATH (apt-get install chromium, or set STARDOOR_CHROMIUM)');
if (!fs.existsSync(path.join(webDir, 'stardoor.wasm'))) skip(`${webDir} holds no browser build`);

// ---- The server, on a port of its own (of the build, or of a copy of it) --------------------
function serve(root = webDir) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(repo, 'tools', 'web_serve.js'), '--root', root, '--port', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve({ child, url: m[0] });
    });
    child.on('exit', (code) => reject(new Error(`server exited with ${code}`)));
  });
}

// ---- A fresh browser profile -------------------------------------------------------------------
const profiles = [];
async function browser() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stardoor-chromium-'));
  profiles.push(dir);
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  return playwright.chromium.launchPersistentContext(dir, {
    executablePath: chromiumPath,
    headless: true,
    chromiumSandbox: !root,  // the sandbox cannot run as root
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
    hasTouch: true,
    isMobile: false,
    viewport: { width: 844, height: 390 },
    deviceScaleFactor: 2,
  });
}

// ---- Steps -----------------------------------------------------------------------------------

async function until(page, line, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  let last = '';
  while (Date.now() < end) {
    last = await page.evaluate((l) => window.stardoor.expect(l), line);
    if (last === '') return;
    await page.waitForTimeout(40);
  }
  throw new Error(`${line}: ${last}`);
}

async function holds(page, line) {
  const got = await page.evaluate((l) => window.stardoor.expect(l), line);
  if (got !== '') throw new Error(`${line}: ${got}`);
}

async function touch(page, name) {
  const at = await page.evaluate((n) => window.stardoor.locate(n), name);
  if (!at) throw new Error(`no visible object named ${name}`);
  await page.touchscreen.tap(at.x, at.y);
}

async function open(page, url) {
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.errors = errors;
  await page.goto(url);
  await page.waitForFunction(() => window.stardoor && window.stardoor.stats.titleMs !== null, null, { timeout: 60000 });
  await holds(page, 'expect scene title');
  await until(page, 'expect ready yes');
}


module.exports = { webDir, serve, browser, until, holds, touch, open, profiles };
