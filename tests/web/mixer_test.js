#!/usr/bin/env node
// The browser's mixer (page/audio_worklet.js) outside a browser: its script run with a stand-in
// for the audio thread's globals, fed commands, and its output compared sample by sample.
// Usage: node tests/web/mixer_test.js
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const source = fs.readFileSync(path.join(__dirname, '..', '..', 'src', 'backends', 'web', 'page', 'audio_worklet.js'), 'utf8');
const RATE = 1000;  // frames a second: whole numbers of frames for the cases below
const QUANTUM = 128;

function mixer() {
  let Processor = null;
  const sent = [];
  class AudioWorkletProcessor {
    constructor() {
      this.port = { onmessage: null, postMessage: (m) => sent.push(m) };
    }
  }
  vm.runInNewContext(source, {
    AudioWorkletProcessor, sampleRate: RATE, Date, Math, Infinity,
    registerProcessor: (name, cls) => { Processor = cls; },
  });
  const m = new Processor();
  return {
    send: (msg) => m.port.onmessage({ data: msg }),
    // `n` frames of output, left and right, in samples of the sounds (gain 1 = 32768 a sample).
    render(n) {
      const left = [], right = [];
      while (left.length < n) {
        const out = [[new Float32Array(QUANTUM), new Float32Array(QUANTUM)]];
        m.process([], out);
        left.push(...Array.from(out[0][0], (v) => Math.round(v * 32768)));
        right.push(...Array.from(out[0][1], (v) => Math.round(v * 32768)));
      }
      return { left: left.slice(0, n), right: right.slice(0, n) };
    },
    music: () => m.music,
    voices: () => m.voices.length,
  };
}

// A sound whose samples say where they are: frame i of `base` is base + i (right: negative).
function sound(frames, base, mono = false) {
  const l = Int16Array.from({ length: frames }, (_, i) => base + i);
  const r = Int16Array.from({ length: frames }, (_, i) => -(base + i));
  return mono ? [l] : [l, r];
}
const expectLeft = (fn, n) => Array.from({ length: n }, (_, i) => fn(i));

let failed = 0;
function check(name, fn) {
  try {
    fn();
    console.log(`ok   ${name}`);
  } catch (e) {
    failed++;
    console.log(`FAIL ${name}: ${e.message}`);
  }
}
function same(got, want, what) {
  for (let i = 0; i < want.length; i++) {
    if (got[i] !== want[i]) throw new Error(`${what}: frame ${i} is ${got[i]}, not ${want[i]}`);
  }
}

// The music: where it starts, how it loops, when a counted loop ends.
const musicCases = [
  { name: 'the loop runs on over its seam', frames: 300, elapsed: 0, times: 0, n: 1000,
    want: (i) => 1 + (i % 300) },
  { name: 'started where it would have got to, past a seam', frames: 300, elapsed: 0.75, times: 0, n: 400,
    want: (i) => 1 + ((750 + i) % 300) },
  { name: 'played twice, then silent', frames: 300, elapsed: 0, times: 2, n: 800,
    want: (i) => (i < 600 ? 1 + (i % 300) : 0) },
  { name: 'counted plays already over by then', frames: 300, elapsed: 0.9, times: 3, n: 200,
    want: () => 0 },
  { name: 'counted plays, joined in the last one', frames: 300, elapsed: 0.5, times: 2, n: 300,
    want: (i) => (i < 100 ? 1 + ((500 + i) % 300) : 0) },
];
for (const c of musicCases) {
  check(`music: ${c.name}`, () => {
    const m = mixer();
    m.send({ type: 'sound', name: 'LOOP', channels: sound(c.frames, 1) });
    m.send({ type: 'music', name: 'LOOP', elapsed: c.elapsed, times: c.times });
    const out = m.render(c.n);
    same(out.left, expectLeft(c.want, c.n), 'left');
    same(out.right, expectLeft((i) => -c.want(i), c.n), 'right');
  });
}

check('effects mix over the music, each once, a mono one on both sides', () => {
  const m = mixer();
  m.send({ type: 'sound', name: 'LOOP', channels: sound(1000, 100) });
  m.send({ type: 'sound', name: 'CLICK', channels: sound(50, 1, true) });
  m.send({ type: 'music', name: 'LOOP', elapsed: 0, times: 0 });
  m.send({ type: 'play', name: 'CLICK' });
  m.send({ type: 'play', name: 'CLICK' });
  const out = m.render(200);
  same(out.left, expectLeft((i) => 100 + i + (i < 50 ? 2 * (1 + i) : 0), 200), 'left');
  same(out.right, expectLeft((i) => -(100 + i) + (i < 50 ? 2 * (1 + i) : 0), 200), 'right');
  if (m.voices() !== 0) throw new Error(`${m.voices()} effects still playing`);
});

check('at most 16 effects at once: the oldest makes room', () => {
  const m = mixer();
  m.send({ type: 'sound', name: 'A', channels: sound(1000, 1000, true) });
  m.send({ type: 'sound', name: 'B', channels: sound(1000, 1, true) });
  m.send({ type: 'play', name: 'A' });
  for (let i = 0; i < 16; i++) m.send({ type: 'play', name: 'B' });
  same(m.render(1).left, [16], 'the first frame');
});

check('volume scales everything; stop ends the music only; silence ends everything', () => {
  const m = mixer();
  m.send({ type: 'sound', name: 'LOOP', channels: sound(1000, 1000) });
  m.send({ type: 'sound', name: 'FX', channels: sound(1000, 2000, true) });
  m.send({ type: 'music', name: 'LOOP', elapsed: 0, times: 0 });
  m.send({ type: 'volume', value: 0.5 });
  same(m.render(1).left, [500], 'at half volume');
  m.send({ type: 'volume', value: 1 });
  m.send({ type: 'play', name: 'FX' });
  m.send({ type: 'stop' });
  const fx = m.render(QUANTUM).left;
  if (fx[0] !== 2000) throw new Error(`after stop the effect plays alone: ${fx[0]}`);
  m.send({ type: 'music', name: 'LOOP', elapsed: 0, times: 0 });
  m.send({ type: 'silence' });
  same(m.render(QUANTUM).left, expectLeft(() => 0, QUANTUM), 'after silence');
  if (m.music() || m.voices()) throw new Error('something still plays after silence');
});

check('a sound the mixer was never given plays nothing and breaks nothing', () => {
  const m = mixer();
  m.send({ type: 'play', name: 'NONE' });
  m.send({ type: 'music', name: 'NONE', elapsed: 0, times: 0 });
  same(m.render(QUANTUM).left, expectLeft(() => 0, QUANTUM), 'output');
});

process.exit(failed ? 1 : 0);
