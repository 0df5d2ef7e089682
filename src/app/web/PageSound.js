// The page's side of the game's sound (PageSound.h): Web Audio decodes the clips (from the data
// package; a voice fetched from beside the page), resampled to the mixer's rate and mixed down
// to its channels, and the mix plays through an audio worklet: after each game frame the page
// mixes what keeps the worklet's queue a little ahead of the output (tdSoundPump), and the
// worklet plays it on the browser's audio thread, so a slow frame shorter than that lead does
// not make the sound skip. Where a page may not run worklets (not served from a secure origin,
// an old browser) a script processor node pulls the mix on the page's thread instead.
// Browsers start a page's sound only in answer to a tap or a key, so the audio context is made
// on the first one; it is suspended while the tab is hidden. What was played is counted
// (`sound` handed to Module.onSound: samples mixed, samples above silence, and the level at the
// output as an analyser measures it) for whoever looks: a test, a curious player.
mergeInto(LibraryManager.library, {
  // The worklet's side: chunks of the interleaved mix, queued and played in order; silence
  // while the queue is empty.
  $tdSoundWorkletCode: function() {
    return [
    // It counts the frames it had to leave silent once the mix had begun (a queue run dry: the
    // sound skipped) and says so now and then.
    'class TdMix extends AudioWorkletProcessor {',
    '  constructor() {',
    '    super(); this.queue = []; this.at = 0; this.begun = false; this.starved = 0; this.told = 0; this.calls = 0;',
    '    this.port.onmessage = (e) => { this.queue.push(e.data); this.begun = true; };',
    '  }',
    '  process(inputs, outputs) {',
    '    const out = outputs[0], channels = out.length, frames = out[0].length;',
    '    for (let i = 0; i < frames; ++i) {',
    '      while (this.queue.length && this.at >= this.queue[0].length) { this.queue.shift(); this.at = 0; }',
    '      const chunk = this.queue[0];',
    '      for (let c = 0; c < channels; ++c) out[c][i] = chunk ? chunk[this.at + c] : 0;',
    '      if (chunk) this.at += channels; else if (this.begun) ++this.starved;',
    '    }',
    '    if (++this.calls % 32 === 0 && this.starved !== this.told) { this.told = this.starved; this.port.postMessage(this.starved); }',
    '    return true;',
    '  }',
    '}',
    "registerProcessor('td-mix', TdMix);",
    ].join('\n');
  },

  tdSoundOpen__deps: ['$tdSoundWorkletCode'],
  tdSoundOpen: function(dataDirPointer, rate, channels, bufferFrames) {
    const sound = {
      dataDir: UTF8ToString(dataDirPointer), rate: rate, channels: channels, state: 'waiting for a tap or a key',
      samples: 0, audible: 0, starved: 0, decoded: [], missing: [], context: null, analyser: null, closed: false,
      // The output's loudness now (RMS of the analyser's last window), 0 before the first tap.
      level: function() {
        if (!sound.analyser) return 0;
        const span = new Float32Array(sound.analyser.fftSize);
        sound.analyser.getFloatTimeDomainData(span);
        let sum = 0;
        for (let i = 0; i < span.length; ++i) sum += span[i] * span[i];
        return Math.sqrt(sum / span.length);
      },
    };
    Module.tdSound = sound;
    // An offline context at the mixer's rate: decodeAudioData resamples to its context's rate.
    sound.decoder = new OfflineAudioContext(channels, 1, rate);
    const heard = function() {
      const running = !!sound.context && sound.context.state === 'running';
      sound.state = sound.context ? sound.context.state : sound.state;
      if (!sound.closed) _td_sound_listening(running ? 1 : 0);
    };
    const start = function() {
      const AudioContext = window.AudioContext || window.webkitAudioContext;
      try {
        sound.context = new AudioContext({ sampleRate: rate, latencyHint: 'interactive' });
      } catch (e) {
        sound.state = 'no sound: ' + e.message;
        return;
      }
      sound.analyser = sound.context.createAnalyser();
      sound.analyser.fftSize = 2048;
      sound.analyser.connect(sound.context.destination);
      sound.context.onstatechange = heard;
      const context = sound.context;
      if (!context.audioWorklet) {
        useScriptProcessor();
        return;
      }
      const code = URL.createObjectURL(new Blob([tdSoundWorkletCode()], { type: 'application/javascript' }));
      context.audioWorklet.addModule(code).then(function() {
        if (sound.closed) return;
        const node = new AudioWorkletNode(context, 'td-mix', { numberOfInputs: 0, numberOfOutputs: 1, outputChannelCount: [channels] });
        node.connect(sound.analyser);
        sound.node = node;
        sound.worklet = node.port;
        node.port.onmessage = function(e) { sound.starved = e.data; };
        sound.queuedUntil = context.currentTime;  // the output's time at which the queue runs out
        sound.kind = 'audio worklet';
        heard();
      }, useScriptProcessor);
    };
    // Counts what goes out, and hands it over: `to(first, frames)` copies it from the heap.
    const mixed = function(first, frames) {
      let loud = 0;
      for (let i = 0, n = frames * channels; i < n; ++i) {
        const x = HEAPF32[first + i];
        if (x > 1e-3 || x < -1e-3) ++loud;
      }
      sound.samples += frames * channels;
      sound.audible += loud;
    };
    sound.mixed = mixed;
    const useScriptProcessor = function() {
      if (sound.closed) return;
      const node = sound.context.createScriptProcessor(bufferFrames, 0, channels);
      node.onaudioprocess = function(event) {
        const out = event.outputBuffer;
        if (sound.closed || sound.context.state !== 'running') {
          for (let c = 0; c < channels; ++c) out.getChannelData(c).fill(0);
          return;
        }
        const frames = out.length;
        const first = _td_sound_pull(frames) >> 2;
        for (let c = 0; c < channels; ++c) {
          const data = out.getChannelData(c);
          for (let i = 0; i < frames; ++i) data[i] = HEAPF32[first + i * channels + c];
        }
        mixed(first, frames);
      };
      node.connect(sound.analyser);
      sound.node = node;
      sound.kind = 'script processor';
      heard();
    };
    // A tap's or a key's own events (touchstart is not one the browser lets start sound).
    const wake = function() {
      if (sound.closed || document.hidden) return;
      if (!sound.context) start();
      if (sound.context && sound.context.state === 'suspended') sound.context.resume().then(heard, heard);
    };
    for (const type of ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'])
      window.addEventListener(type, wake, { capture: true, passive: true });
    document.addEventListener('visibilitychange', function() {
      if (!sound.context || sound.closed) return;
      if (document.hidden) sound.context.suspend().then(heard, heard);
      else sound.context.resume().then(heard, heard);
    });
    if (Module.onSound) Module.onSound(sound);
  },

  // After a game frame: the mix up to `lead` seconds ahead of the output goes to the worklet.
  // A queue that ran dry (a frame longer than the lead) starts again from now, and the mix of
  // the time the output went silent is dropped, so the sound stays in step with the game.
  tdSoundPump: function(lead) {
    const sound = Module.tdSound;
    if (!sound || !sound.worklet || sound.closed || sound.context.state !== 'running') return 0;
    const now = sound.context.currentTime;
    // What the output played as silence is mixed and dropped: the mix goes on where the game is.
    for (let owed = Math.floor((now - sound.queuedUntil) * sound.rate); owed > 0; owed -= 2048) _td_sound_pull(Math.min(owed, 2048));
    if (sound.queuedUntil < now) sound.queuedUntil = now;
    let frames = Math.floor((now + lead - sound.queuedUntil) * sound.rate);
    const pulled = Math.max(frames, 0);
    while (frames > 0) {
      const piece = Math.min(frames, 2048);
      const first = _td_sound_pull(piece) >> 2;
      const chunk = HEAPF32.slice(first, first + piece * sound.channels);
      sound.mixed(first, piece);
      sound.worklet.postMessage(chunk, [chunk.buffer]);
      sound.queuedUntil += piece / sound.rate;
      frames -= piece;
    }
    return pulled;
  },

  tdSoundDecode__deps: ['malloc', 'free'],
  tdSoundDecode: function(clipPointer) {
    const sound = Module.tdSound;
    const clip = UTF8ToString(clipPointer);
    const answer = function(samples, why) {
      if (sound.closed) return;
      const name = allocateUTF8(clip);
      if (samples) {
        const at = _malloc(samples.length * 4);
        HEAPF32.set(samples, at >> 2);
        _td_sound_decoded(name, at, samples.length);
        _free(at);
        sound.decoded.push(clip);
      } else {
        const reason = allocateUTF8(why);
        _td_sound_missing(name, reason);
        _free(reason);
        sound.missing.push(clip);
      }
      _free(name);
    };
    let file = null, bytes = null;
    for (const extension of ['.ogg', '.wav']) {
      const path = sound.dataDir + '/audio/' + clip + extension;
      if (FS.analyzePath(path).exists) {
        file = 'audio/' + clip + extension;
        bytes = FS.readFile(path);
        break;
      }
    }
    if (!file) {
      answer(null, 'no .ogg or .wav file');
      return;
    }
    // A file the package keeps empty is a voice served beside the page (cmake/WebData.cmake),
    // fetched only when its line is spoken. decodeAudioData takes its buffer over: a package
    // file's bytes are copied.
    const fetched = bytes.length > 0 ? Promise.resolve(bytes.slice().buffer)
      : fetch(file).then(function(response) {
        if (!response.ok) throw new Error(file + ': ' + response.status + ' ' + response.statusText);
        return response.arrayBuffer();
      });
    fetched.then(function(data) { return sound.decoder.decodeAudioData(data); }).then(function(buffer) {
      // Into the mixer's channels: each its own when the clip has as many, else all of the
      // clip's averaged into every one (the clips and the mixer are mono).
      const frames = buffer.length, channels = sound.channels, theirs = buffer.numberOfChannels;
      const samples = new Float32Array(frames * channels);
      for (let c = 0; c < theirs; ++c) {
        const data = buffer.getChannelData(c);
        for (let to = 0; to < channels; ++to) {
          if (channels === theirs && to !== c) continue;
          const share = channels === theirs ? 1 : 1 / theirs;
          for (let i = 0; i < frames; ++i) samples[i * channels + to] += data[i] * share;
        }
      }
      answer(samples, '');
    }, function(error) {
      answer(null, 'the browser cannot fetch or decode it: ' + error);
    });
  },

  tdSoundClose: function() {
    const sound = Module.tdSound;
    if (!sound) return;
    sound.closed = true;
    sound.state = 'closed';
    if (sound.context) sound.context.close();
  },
});
