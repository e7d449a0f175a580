// What the browser benches share: the built-in server on a free port, and the browser driver.
'use strict';
const { spawn } = require('child_process');
const os = require('os');
const path = require('path');

const cache = process.env.STARDOOR_CACHE || path.join(os.homedir(), '.cache', 'stardoor');
const playwright = require(path.join(cache, 'node', 'node_modules', 'playwright-core'));
const chromium = process.env.STARDOOR_CHROMIUM || '/usr/bin/chromium';

// Serves `webDir` on 127.0.0.1 at a port of the system's choice; resolves with the child and
// its address once the server has said where it listens.
function serve(webDir) {
  return new Promise((resolve) => {
    const child = spawn(process.execPath, [path.join(__dirname, '..', 'tools', 'web_serve.js'), '--root', webDir, '--port', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (m) resolve({ child, url: m[0] });
    });
  });
}

// Headless Chromium on a profile folder of its own, with touch, at a viewport and density.
function launch(profile, viewport, scale, extra = {}) {
  return playwright.chromium.launchPersistentContext(profile, {
    executablePath: chromium, headless: true, chromiumSandbox: process.getuid?.() !== 0,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
    hasTouch: true, viewport, deviceScaleFactor: scale, ...extra,
  });
}

module.exports = { cache, playwright, chromium, serve, launch };
