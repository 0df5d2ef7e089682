#!/usr/bin/env python3
"""Speaks the dialogue lines of days 1 to 10 and of the ending with espeak-ng into
data/audio/voice/CODE/.

Each language's texts come from data/text/CODE.json and, for the lines the identifier table
lacks, from the game's own table data/text/game/CODE.json; each line becomes
CODE/<name>.ogg (Ogg Vorbis, 16000 Hz mono, the lowest quality setting: synthetic speech
needs no more). Who says a line decides the voice, by the tables below. espeak-ng and sox
both work deterministically, so a run over unchanged texts writes the same bytes.

Only the languages espeak-ng speaks well get clips (SPOKEN_LANGUAGES); the game plays no
voice under the text of the others rather than another language's clip. Left out:
  ja  espeak-ng reads only kana: every kanji of the lines comes out as the English words
      "Chinese letter".
  ko  espeak-ng spells Hangul out without the sound changes between syllables, so even the
      common words come out wrong (감사합니다 as "gamsahapnida", 국물 as "gukmul").

A dialogue box types 20 characters a second and gives the next line's clip to its audio
source 1 s after a line is typed, which cuts off a clip still speaking. So each clip is
trimmed of leading and trailing silence and, where it would outlast the typing by more than
FIT_MARGIN, spoken again faster until it fits (never faster than MAX_SPEED).

    python3 tools/make_voices.py [--language CODE ...] [--line NAME ...] [--text-dir DIR] [--out DIR]

--line speaks only the lines named and leaves every other clip as it is (a line added or
changed, without making the rest again).
"""
import argparse
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import wave

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# espeak-ng voice, pitch (0-99), speed (words per minute) of each speaker in English.
VOICES = {
    'boss': ('en-us+m3', 36, 150),
    'designer': ('en-gb+f4', 56, 165),
    'hr': ('en-us+f3', 60, 160),
    'jack': ('en-gb+m1', 58, 170),
    'freya': ('en-gb-x-rp+f2', 64, 165),
    'harry': ('en-gb-scotland+m7', 46, 160),
    'lilly': ('en-us+f2', 66, 170),
}

# The espeak-ng language of each text table that is spoken: the tables' Spanish is Spain's
# ("vosotros"), their Portuguese Brazil's ("você").
SPOKEN_LANGUAGES = {
    'en': None, 'de': 'de', 'es': 'es', 'fr': 'fr-fr', 'it': 'it', 'nl': 'nl', 'pt': 'pt-br',
    'tr': 'tr',
}


def voice_of(speaker, code):
    """The espeak-ng voice, pitch and speed of a speaker in a language: in English the
    speaker's own accent; elsewhere the language's voice with the speaker's variant (+m3,
    +f4, ...), so everyone keeps the same timbre across languages."""
    voice, pitch, speed = VOICES[speaker]
    language = SPOKEN_LANGUAGES[code]
    if language is None:
        return voice, pitch, speed
    return language + voice[voice.index('+'):], pitch, speed


def _numbered(prefix, first, last, speaker):
    return [(f'{prefix}{n}', speaker) for n in range(first, last + 1)]


# The spoken lines of days 1-10 and their speakers. Captions, objectives, panel texts and
# the employee-of-the-month notice are read, not spoken, and are left out.
SPOKEN = (
    # Day 1: the designer and the boss greet HR in turns, then the boss speaks at the tour's
    # five stops; the line at the end of the tour is the designer's. Day 2's message about
    # the CVs is a panel, read and not spoken.
    [('Level1convo1', 'designer'), ('Level1convo2', 'boss'), ('Level1convo3', 'designer'),
     ('Level1convo4', 'boss'), ('Level1convo5', 'designer')]
    + [(f'Level1End{n}', 'designer' if n == 6 else 'boss') for n in range(1, 7)]
    + _numbered('level3convo', 1, 6, 'boss')
    + _numbered('level5convo', 1, 7, 'boss')
    + _numbered('level5cg', 1, 4, 'hr')        # HR passes the task on to the designers
    + [('level7convo1', 'boss')]
    + _numbered('level7dev', 1, 4, 'hr')       # HR passes the project on to the developers
    + _numbered('level8convo', 1, 5, 'boss')
    + _numbered('level8jack', 1, 6, 'jack')
    + _numbered('level8freya', 2, 5, 'freya')
    + _numbered('level8harry', 2, 5, 'harry')
    + _numbered('level8lilly', 1, 4, 'lilly')
    + _numbered('level9convo', 2, 5, 'boss')
    + _numbered('level10convo', 1, 8, 'boss')
    # The ending after day 20: the boss looks back, the HR manager has the last word.
    + _numbered('endingLine', 1, 3, 'boss')
    + [('endingLine4', 'hr')]
)

SAMPLE_RATE = '16000'
VORBIS_QUALITY = '-1'
TYPING_SECONDS_PER_CHAR = 0.05
FIT_MARGIN = 0.8
MAX_SPEED = 240


def load_texts(path):
    """Reads the identifier -> text table; a bad file stops the run with its name and the
    reason."""
    try:
        with open(path, encoding='utf-8') as f:
            texts = json.load(f)
    except OSError as err:
        sys.exit(f'make_voices: cannot read {path}: {err.strerror}')
    except json.JSONDecodeError as err:
        sys.exit(f'make_voices: {path}:{err.lineno}:{err.colno}: not valid JSON: {err.msg}')
    if not isinstance(texts, dict):
        sys.exit(f'make_voices: {path}: expected an object of identifier: text')
    return texts


def lines_to_speak(texts, path):
    problems, lines = [], []
    for identifier, speaker in SPOKEN:
        text = texts.get(identifier)
        if not isinstance(text, str) or not text.strip():
            problems.append(f'{path}: "{identifier}" is missing or empty')
            continue
        lines.append((identifier, speaker, text))
    if problems:
        sys.exit('make_voices: ' + '\nmake_voices: '.join(problems))
    return lines


def _render(text, voice, pitch, speed, workdir):
    """Speaks text into a WAV without its leading and trailing silence; returns the path
    and the duration in seconds."""
    raw, trimmed = os.path.join(workdir, 'raw.wav'), os.path.join(workdir, 'line.wav')
    subprocess.run(['espeak-ng', '--stdin', '-v', voice, '-p', str(pitch), '-s', str(speed),
                    '-w', raw], input=text.encode('utf-8'), check=True)
    quiet = ['silence', '1', '0.02', '0.3%']
    subprocess.run(['sox', '-R', '-V1', raw, trimmed] + quiet + ['reverse'] + quiet
                   + ['reverse'], check=True)
    with wave.open(trimmed, 'rb') as w:
        return trimmed, w.getnframes() / w.getframerate()


def speak(text, voice, out_path, workdir):
    """Writes one clip in `voice` (espeak-ng voice, pitch, speed); returns the speed it was
    spoken at."""
    voice, pitch, speed = voice
    budget = len(text) * TYPING_SECONDS_PER_CHAR + FIT_MARGIN
    wav, duration = _render(text, voice, pitch, speed, workdir)
    for _ in range(3):
        if duration <= budget or speed >= MAX_SPEED:
            break
        speed = min(MAX_SPEED, int(math.ceil(speed * duration / budget)))
        wav, duration = _render(text, voice, pitch, speed, workdir)
    subprocess.run(['sox', '-R', '-V1', wav, '-r', SAMPLE_RATE, '-c', '1', '-C', VORBIS_QUALITY,
                    out_path, 'highpass', '70', 'fade', '0.005', '-0', '0.03',
                    'gain', '-n', '-1'], check=True)
    return speed


def require_programs():
    missing = [name for name in ['espeak-ng', 'sox'] if shutil.which(name) is None]
    if missing:
        sys.exit(f'make_voices: needs {", ".join(missing)} '
                 '(apt-get install espeak-ng sox libsox-fmt-all)')


def remove_stale(directory, wanted, what):
    for stale in sorted(set(os.listdir(directory)) - wanted):
        if stale.endswith('.ogg'):
            os.remove(os.path.join(directory, stale))
            print(f'removed {what}{stale}: no longer a spoken line')


def make_language(code, text_dir, out_root, workdir, only=None):
    """Speaks every line of one language, or only the lines named in `only`; returns (lines,
    bytes)."""
    text_path = os.path.join(text_dir, code + '.json')
    game_path = os.path.join(text_dir, 'game', code + '.json')
    # A name is found in the identifier table first, as the game looks it up.
    texts = {**load_texts(game_path), **load_texts(text_path)}
    lines = lines_to_speak(texts, f'{text_path} or {game_path}')
    out = os.path.join(out_root, code)
    os.makedirs(out, exist_ok=True)
    remove_stale(out, {identifier + '.ogg' for identifier, _, _ in lines}, code + '/')
    if only:
        lines = [line for line in lines if line[0] in only]
    total = 0
    for identifier, speaker, text in lines:
        path = os.path.join(out, identifier + '.ogg')
        voice = voice_of(speaker, code)
        speed = speak(text, voice, path, workdir)
        total += os.path.getsize(path)
        if speed != voice[2]:
            print(f'{code}/{identifier}: spoken at {speed} words a minute to fit its typing time')
    return len(lines), total


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--language', action='append', choices=sorted(SPOKEN_LANGUAGES),
                        help='only this language (may be given more than once)')
    parser.add_argument('--line', action='append', choices=sorted(name for name, _ in SPOKEN),
                        help='only this line (may be given more than once)')
    parser.add_argument('--text-dir', default=os.path.join(REPO, 'data', 'text'))
    parser.add_argument('--out', default=os.path.join(REPO, 'data', 'audio', 'voice'))
    args = parser.parse_args()
    require_programs()
    os.makedirs(args.out, exist_ok=True)
    # Clips straight under voice/ belong to no language: the game never plays them.
    remove_stale(args.out, set(), '')
    for unspoken in sorted(set(os.listdir(args.out)) - set(SPOKEN_LANGUAGES)):
        if os.path.isdir(os.path.join(args.out, unspoken)):
            shutil.rmtree(os.path.join(args.out, unspoken))
            print(f'removed {unspoken}/: not a spoken language')
    with tempfile.TemporaryDirectory() as workdir:
        for code in args.language or sorted(SPOKEN_LANGUAGES):
            count, total = make_language(code, args.text_dir, args.out, workdir, args.line)
            print(f'{os.path.join(args.out, code)}: {count} lines, {total} bytes')


if __name__ == '__main__':
    main()
