// The sound's side on the page's thread, linked into the program's script ahead of it: one audio
// context whose mixer (audio_worklet.js) runs on the browser's audio thread. Sounds are fetched
// through the page, decoded by the browser off this thread and handed to the mixer whole; from
// then on the page only says what plays, at what volume, and when it stops. A page offered no
// worklets has the browser's buffer sources play the same commands.
'use strict';

Module.stardoorSound = (function () {
  const SLICE = 1 << 17;  // samples converted in one go: a few ms on a slow phone
  let ctx = null, node = null, started = null, failed = false;
  let open = false, volume = 1;
  // The music: its file, the page's clock (ms) when it was at its start, and how many times it
  // plays (0: forever). It is heard from wherever that clock says whenever the device opens.
  let music = null;
  const sounds = new Map();  // path -> Promise of true once the mixer holds it decoded
  // The mixer's last report, for the page's tests and the bench; `reportedAt` counts reports.
  const stats = { state: 'closed', frames: 0, musicFrames: 0, effects: 0, maxGapMs: 0, reportedAt: 0 };

  function post(m, transfer) {
    if (node) node.port.postMessage(m, transfer || []);
  }

  function start() {
    if (started || failed) return started;
    try {
      const Context = window.AudioContext || window.webkitAudioContext;
      ctx = new Context({ latencyHint: 'playback' });
    } catch (e) {
      failed = true;  // an old browser: the game plays on in silence
      console.warn('stardoor: no sound:', e.message);
      return null;
    }
    stats.state = ctx.state;
    ctx.onstatechange = function () {
      stats.state = ctx.state;
      // A resume asked for before a close may land after it: the device stays closed.
      if (ctx.state === 'running' && !open) ctx.suspend().catch(function () {});
    };
    // Worklets are offered only to secure pages: over plain http on a network address (a phone
    // trying the game on the local network) the browser's buffer sources play instead.
    if (!ctx.audioWorklet) {
      started = Promise.resolve(sources());
      return started;
    }
    started = ctx.audioWorklet.addModule('audio_worklet.js').then(function () {
      node = new AudioWorkletNode(ctx, 'stardoor-mixer',
        { numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [2] });
      node.port.onmessage = function (e) {
        if (e.data.type !== 'stats') return;
        Object.assign(stats, e.data.stats);
        stats.reportedAt++;
        stats.reportedWall = Date.now();
      };
      node.connect(ctx.destination);
      post({ type: 'volume', value: volume });
      return node;
    }).catch(function (e) {
      console.warn('stardoor: the mixer did not load, buffer sources play:', e.message);
      return sources();
    });
    return started;
  }

  // The mixer's commands played by the browser's own buffer sources, also on the audio thread:
  // the music loops by itself, each effect is a source of its own. No reports.
  function sources() {
    const out = ctx.createGain();
    out.gain.value = volume;
    out.connect(ctx.destination);
    const decoded = new Map(), voices = [];
    let loop = null;
    const end = function (s) {
      try { s.stop(); } catch (e) { /* never started or already over */ }
    };
    node = { worklet: false, port: { postMessage: function (m) {
      const b = decoded.get(m.name);
      switch (m.type) {
        case 'sound':
          decoded.set(m.name, m.buffer);
          break;
        case 'play': {
          if (!b) break;
          if (voices.length >= 16) end(voices.shift());  // the oldest makes room, as the mixer's
          const s = ctx.createBufferSource();
          s.buffer = b;
          s.connect(out);
          s.onended = function () { const i = voices.indexOf(s); if (i >= 0) voices.splice(i, 1); };
          voices.push(s);
          s.start();
          break;
        }
        case 'music': {
          if (loop) end(loop);
          loop = null;
          if (!b || !b.length) break;
          const total = m.times > 0 ? m.times * b.duration : Infinity;
          if (m.elapsed >= total) break;
          loop = ctx.createBufferSource();
          loop.buffer = b;
          loop.loop = true;
          loop.connect(out);
          if (total === Infinity) loop.start(0, m.elapsed % b.duration);
          else loop.start(0, m.elapsed % b.duration, total - m.elapsed);
          break;
        }
        case 'stop':
          if (loop) end(loop);
          loop = null;
          break;
        case 'silence':
          if (loop) end(loop);
          loop = null;
          voices.splice(0).forEach(end);
          break;
        case 'volume':
          out.gain.value = m.value;
          break;
        default:
          break;
      }
    } } };
    return node;
  }

  // Lets the page's other tasks run; unlike a timeout, not slowed in a page in the background.
  function pause() {
    return new Promise(function (resolve) {
      const channel = new MessageChannel();
      channel.port1.onmessage = function () { resolve(); };
      channel.port2.postMessage(0);
    });
  }

  // Decoded once per file and kept at 16 bits a sample, as the desktop decodes its effects: half
  // the memory of the browser's own samples.
  function load(path) {
    if (!sounds.has(path)) {
      sounds.set(path, (async function () {
        await Module.stardoorFetch(path, 0);
        let bytes;
        try {
          bytes = Module.FS.readFile(path);
        } catch (e) {
          return false;  // no such sound: unheard, as on a disk without it
        }
        const buffer = await ctx.decodeAudioData(bytes.buffer);
        try { Module.FS.unlink(path); } catch (e) { /* kept decoded in the mixer instead */ }
        const mixer = await started;
        if (!mixer) return false;
        if (mixer.worklet === false) {
          post({ type: 'sound', name: path, buffer: buffer });
          return true;
        }
        // In slices, the page's thread free between them: the music is four million samples.
        const channels = [];
        for (let c = 0; c < Math.min(2, buffer.numberOfChannels); c++) {
          const f = buffer.getChannelData(c), s = new Int16Array(f.length);
          for (let from = 0; from < f.length; from += SLICE) {
            for (let i = from, end = Math.min(f.length, from + SLICE); i < end; i++) {
              const v = f[i] * 32767;
              s[i] = v > 32767 ? 32767 : v < -32768 ? -32768 : v;
            }
            await pause();
          }
          channels.push(s);
        }
        post({ type: 'sound', name: path, channels: channels }, channels.map(function (c) { return c.buffer; }));
        return true;
      })().catch(function (e) {
        console.warn('stardoor: cannot play', path, e && e.message);
        return false;
      }));
    }
    return sounds.get(path);
  }

  function sendMusic() {
    const m = music;
    if (!m || !open) return;
    load(m.path).then(function (ok) {
      if (!ok || music !== m || !open) return;
      post({ type: 'music', name: m.path, elapsed: (performance.now() - m.origin) / 1000, times: m.times });
    });
  }

  function resume() {
    if (ctx && ctx.state === 'suspended') {
      post({ type: 'awake' });
      ctx.resume().catch(function () { /* no gesture yet: the page asks again at the next */ });
    }
  }

  return {
    stats: stats,
    // The device's buffer in ms, as the browser reports it.
    latency: function () { return ctx ? 1000 * (ctx.baseLatency || 0) : null; },
    open: function () {
      if (open || !start()) return;
      open = true;
      resume();
      sendMusic();
    },
    // The device closes: nothing renders, what played ends; the music's clock goes on.
    close: function () {
      if (!open) return;
      open = false;
      post({ type: 'silence' });
      if (ctx) ctx.suspend().catch(function () {});
    },
    volume: function (v) {
      volume = v;
      post({ type: 'volume', value: v });
    },
    effect: function (path) {
      if (!open) return;
      load(path).then(function (ok) {
        if (ok && open) post({ type: 'play', name: path });
      });
    },
    music: function (path, startSeconds, times) {
      music = { path: path, origin: performance.now() - startSeconds * 1000, times: times };
      sendMusic();
    },
    stop: function () {
      music = null;
      post({ type: 'stop' });
    },
    // The page calls this in each gesture: browsers let sound start only from one.
    gesture: function () {
      if (open) resume();
    },
  };
})();
