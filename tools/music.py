"""Renders a looping piece of music from a score: tracks of notes on a beat grid, played by
the instruments below. Notes that ring past the end of the loop wrap to its start, so the
rendered piece loops without a click or a cut-off tail."""
import synth

INSTRUMENT_TAIL = 1.2  # seconds a note may ring after its written length


def _bell(freq, length, rng):
    n = synth.seconds(length + INSTRUMENT_TAIL)
    tone = synth.fm_tone(freq, n, ratio=2.0, index=1.6, index_decay=0.12)
    body = synth.multiply(synth.exp_decay(n, 0.45), synth.adsr(n, 0.004, 0.05))
    return synth.multiply(tone, body)


def _pluck(freq, length, rng):
    n = synth.seconds(length + INSTRUMENT_TAIL * 0.6)
    tone = synth.pluck(freq, n, rng, brightness=0.35, decay=0.994)
    return synth.multiply(tone, synth.adsr(n, 0.002, 0.08))


def _electric_piano(freq, length, rng):
    n = synth.seconds(length + INSTRUMENT_TAIL)
    tone = synth.fm_tone(freq, n, ratio=1.0, index=1.1, index_decay=0.35)
    bright = synth.fm_tone(freq * 2.0, n, ratio=7.0, index=0.6, index_decay=0.03)
    mixed = [a + 0.15 * b for a, b in zip(tone, bright)]
    body = synth.multiply(synth.exp_decay(n, 1.3), synth.adsr(n, 0.008, 0.3))
    return synth.multiply(mixed, body)


def _bass(freq, length, rng):
    n = synth.seconds(length + 0.15)
    first = synth.sine(freq, n)
    second = synth.sine(freq * 2.0, n)
    tone = [a + 0.25 * b for a, b in zip(first, second)]
    body = synth.multiply(synth.exp_decay(n, 1.2), synth.adsr(n, 0.012, 0.15))
    return synth.multiply(tone, body)


def _kick(freq, length, rng):
    n = synth.seconds(0.28)
    return synth.multiply(synth.sweep(130.0, 45.0, n), synth.exp_decay(n, 0.07))


def _hat(freq, length, rng):
    n = synth.seconds(0.05)
    hiss = synth.highpass(synth.noise(n, rng), 7000.0)
    return synth.multiply(hiss, synth.exp_decay(n, 0.010))


def _shaker(freq, length, rng):
    n = synth.seconds(0.09)
    hiss = synth.bandpass(synth.noise(n, rng), 5500.0, 1.2)
    return synth.multiply(hiss, synth.adsr(n, 0.03, 0.055))


INSTRUMENTS = {
    'bell': _bell,
    'pluck': _pluck,
    'ep': _electric_piano,
    'bass': _bass,
    'kick': _kick,
    'hat': _hat,
    'shaker': _shaker,
}

PERCUSSION = {'kick', 'hat', 'shaker'}


def parse_line(text):
    """'E5:1 R:.5 G5:.5' -> [('E5', 1.0), (None, 0.5), ('G5', 0.5)]."""
    notes = []
    for token in text.split():
        pitch, beats = token.split(':')
        notes.append((None if pitch == 'R' else pitch, float(beats)))
    return notes


def melody_events(bars, velocity):
    """A melody written one string per bar becomes (beat, pitch, beats, velocity) events."""
    events, beat = [], 0.0
    for bar in bars:
        for pitch, beats in parse_line(bar):
            if pitch is not None:
                events.append((beat, pitch, beats, velocity))
            beat += beats
    return events


def chord_events(chords, voicings, pattern, beats_per_bar, velocity):
    """Each bar's chord played by a rhythm pattern of (beat in bar, voice index or 'all',
    beats)."""
    events = []
    for bar, chord in enumerate(chords):
        notes = voicings[chord]
        for beat, voice, beats in pattern:
            start = bar * beats_per_bar + beat
            chosen = notes if voice == 'all' else [notes[voice % len(notes)]]
            for pitch in chosen:
                events.append((start, pitch, beats, velocity))
    return events


def drum_events(bar_count, beats_per_bar, pattern):
    """pattern: list of (instrument, beat in bar, velocity), repeated every bar."""
    events = []
    for bar in range(bar_count):
        for name, beat, velocity in pattern:
            events.append((name, bar * beats_per_bar + beat, velocity))
    return events


def render(score, rng):
    beat_seconds = 60.0 / score['tempo']
    total_beats = score['bars'] * score['beats_per_bar']
    loop = synth.silence(total_beats * beat_seconds)
    for track in score['tracks']:
        play = INSTRUMENTS[track['instrument']]
        for beat, pitch, beats, velocity in track['events']:
            tone = play(synth.note_freq(pitch), beats * beat_seconds, rng)
            synth.add_into(loop, beat * beat_seconds, tone, velocity * track['gain'], wrap=True)
    for name, beat, velocity in score.get('drums', []):
        hit = INSTRUMENTS[name](0.0, 0.0, rng)
        synth.add_into(loop, beat * beat_seconds, hit, velocity, wrap=True)
    return loop
