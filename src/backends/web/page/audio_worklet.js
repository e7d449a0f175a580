// The game's mixer, on the browser's audio thread: it holds every decoded sound, loops the music
// and mixes the effects by itself, so a page busy decoding art or drawing a screen never starves
// the sound. The page only says what plays, at what volume, and when it stops.
'use strict';

const VOICES = 16;  // effects heard at once, as the desktop's mixer channels
const REPORT_EVERY = 0.25;  // seconds of sound between reports to the page

class Mixer extends AudioWorkletProcessor {
  constructor() {
    super();
    this.sounds = new Map();  // name -> { channels: [Int16Array...], frames }
    this.music = null;  // { sound, at (frame in the sound), left (frames still to play) }
    this.voices = [];  // { sound, at }
    this.gain = 1;
    // What the tests and the bench read: frames made, frames of music among them, effects
    // started, and the longest wait between two calls.
    // `lateMs`: the most a call came after the time the sound made so far said it was due (a
    // lateness the device's buffer covers is never heard; one beyond it is a gap).
    this.stats = { frames: 0, musicFrames: 0, effects: 0, calls: 0, maxGapMs: 0, gapsOver50: 0, gapsOver100: 0, gapsOver150: 0, lateMs: 0 };
    this.lastCall = 0;
    this.since = 0;  // when the reckoning of `lateMs` started, and the frames made since
    this.made = 0;
    this.earliest = Infinity;
    this.sinceReport = 0;
    this.port.onmessage = (e) => this.command(e.data);
  }

  command(m) {
    switch (m.type) {
      case 'sound':
        this.sounds.set(m.name, { channels: m.channels, frames: m.channels[0].length });
        break;
      case 'play': {
        const sound = this.sounds.get(m.name);
        if (sound && sound.frames) {
          if (this.voices.length >= VOICES) this.voices.shift();  // the oldest makes room
          this.voices.push({ sound, at: 0 });
          this.stats.effects++;
        }
        break;
      }
      case 'music': {
        // Started where it would have got to by now: `elapsed` seconds since its start.
        const sound = this.sounds.get(m.name);
        this.music = null;
        if (!sound || !sound.frames) break;
        const at = Math.max(0, Math.round(m.elapsed * sampleRate));
        const total = m.times > 0 ? m.times * sound.frames : Infinity;
        if (at < total) this.music = { sound, at: at % sound.frames, left: total - at };
        break;
      }
      case 'stop':
        this.music = null;
        break;
      case 'silence':  // the device closes: what plays ends; the music is started again on return
        this.music = null;
        this.voices = [];
        this.lastCall = this.since = 0;
        break;
      case 'awake':  // the device opens again: the time it was closed is no gap
        this.lastCall = this.since = 0;
        break;
      case 'volume':
        this.gain = Math.max(0, Math.min(1, m.value));
        break;
      default:
        break;
    }
  }

  // Adds `n` frames of `sound` from frame `at` into the output; returns the frames added.
  static mix(sound, at, n, left, right, k) {
    const count = Math.min(n, sound.frames - at);
    const a = sound.channels[0], b = sound.channels[1] || a;
    for (let i = 0; i < count; i++) {
      left[i] += a[at + i] * k;
      right[i] += b[at + i] * k;
    }
    return count;
  }

  process(inputs, outputs) {
    const out = outputs[0];
    const left = out[0], right = out[1] || out[0];
    if (!left) return true;
    const n = left.length;
    const k = this.gain / 32768;
    const music = this.music;
    if (music) {
      let done = 0;
      while (done < n && music.left > 0) {
        const want = Math.min(n - done, music.left);
        const got = Mixer.mix(music.sound, music.at, want, left.subarray(done), right.subarray(done), k);
        done += got;
        music.left -= got;
        music.at += got;
        if (music.at >= music.sound.frames) music.at = 0;  // the loop's seam
      }
      this.stats.musicFrames += done;
      if (music.left <= 0) this.music = null;
    }
    this.voices = this.voices.filter((v) => {
      v.at += Mixer.mix(v.sound, v.at, n, left, right, k);
      return v.at < v.sound.frames;
    });
    this.account(n);
    return true;
  }

  account(n) {
    const s = this.stats;
    const now = Date.now();
    const gap = this.lastCall ? now - this.lastCall : Infinity;
    if (this.lastCall) {
      if (gap > s.maxGapMs) s.maxGapMs = gap;
      if (gap > 50) s.gapsOver50++;
      if (gap > 100) s.gapsOver100++;
      if (gap > 150) s.gapsOver150++;
    }
    this.lastCall = now;
    if (!this.since) {
      this.since = now;
      this.made = 0;
      this.earliest = Infinity;
    }
    // The device asks for a buffer at a time, rendered in calls one after another: its first
    // call (after a wait longer than a call's worth of sound) is the one that can be late.
    if (gap > (1000 * n) / sampleRate) {
      const late = now - this.since - (1000 * this.made) / sampleRate;
      this.earliest = Math.min(this.earliest, late);
      s.lateMs = Math.max(s.lateMs, late - this.earliest);
    }
    this.made += n;
    s.frames += n;
    s.calls++;
    this.sinceReport += n;
    if (this.sinceReport >= REPORT_EVERY * sampleRate) {
      this.sinceReport = 0;
      const m = this.music;
      this.port.postMessage({ type: 'stats', stats: { ...s, sampleRate, playing: !!m, voices: this.voices.length,
        musicAt: m ? m.at / sampleRate : 0, musicLength: m ? m.sound.frames / sampleRate : 0 } });
    }
  }
}

registerProcessor('stardoor-mixer', Mixer);
