// The page's side of the game's sound (PageSound.h): Web Audio decodes the clips (from the data
// package; a voice fetched from beside the page), resampled to the mixer's rate and mixed down
// to its channels, and an audio node pulls the mixer's buffers and plays them. Browsers start a page's sound only in answer to a tap or a key, so
// the audio context is made on the first one; it is suspended while the tab is hidden. What
// was played is counted (`sound` handed to Module.onSound: samples pulled, samples heard above
// silence, and the level at the output as an analyser measures it) for whoever looks: a test,
// a curious player.
mergeInto(LibraryManager.library, {
  tdSoundOpen: function(dataDirPointer, rate, channels, bufferFrames) {
    const sound = {
      dataDir: UTF8ToString(dataDirPointer), rate: rate, channels: channels, state: 'waiting for a tap or a key',
      samples: 0, audible: 0, decoded: [], missing: [], context: null, analyser: null, closed: false,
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
      const node = sound.context.createScriptProcessor(bufferFrames, 0, channels);
      node.onaudioprocess = function(event) {
        const out = event.outputBuffer;
        if (sound.closed || sound.context.state !== 'running') {
          for (let c = 0; c < channels; ++c) out.getChannelData(c).fill(0);
          return;
        }
        const frames = out.length;
        const first = _td_sound_pull(frames) >> 2;
        let loud = 0;
        for (let c = 0; c < channels; ++c) {
          const data = out.getChannelData(c);
          for (let i = 0; i < frames; ++i) {
            const x = HEAPF32[first + i * channels + c];
            data[i] = x;
            if (x > 1e-3 || x < -1e-3) ++loud;
          }
        }
        sound.samples += frames * channels;
        sound.audible += loud;
      };
      sound.analyser = sound.context.createAnalyser();
      sound.analyser.fftSize = 2048;
      node.connect(sound.analyser);
      sound.analyser.connect(sound.context.destination);
      sound.node = node;
      sound.context.onstatechange = heard;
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
