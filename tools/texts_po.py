#!/usr/bin/env python3
"""The game's text tables as gettext files, for translators and their tools.

    python3 tools/texts_po.py export [--out DIR]     the tables to DIR/twentydays.pot and DIR/CODE.po
    python3 tools/texts_po.py check [--dir DIR]      msgfmt --check on each file; fails on a fuzzy,
                                                     empty or missing entry
    python3 tools/texts_po.py import [--dir DIR] [--language CODE ...]
                                                     the translations back into data/text/

DIR is build/po unless given. Each entry's msgid is the English text, its msgctxt the text's
name (the identifier, or the name of one of the game's own texts), and its translator
comments (#.) say the day, who says the line and the glossary terms the English text holds
with their one translation in that language (data/text/glossary/CODE.json). The JSON tables
stay the game's source: an import rewrites a table in its own key order and layout, so an
export followed by an import gives the same bytes.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_voices  # noqa: E402  (who says which spoken line)

ENGLISH = 'en'
LANGUAGES = ['de', 'es', 'fr', 'it', 'ja', 'ko', 'nl', 'pt', 'tr']
TABLES = ['', 'game']  # data/text/CODE.json, then data/text/game/CODE.json
POT_NAME = 'twentydays.pot'

PLAYER = 'the HR manager (the player, a woman)'
SPEAKER_NAMES = {'boss': 'the boss', 'designer': 'the designer', 'hr': PLAYER,
                 'jack': 'Jack', 'freya': 'Freya', 'harry': 'Harry', 'lilly': 'Lilly'}
# The scenes name a speaker by the text of their name plate.
PLATES = {'speakerBoss': 'the boss', 'speakerDesigner': 'the designer', 'speakerHrManager': PLAYER}


class Fault(Exception):
    pass


# Reading and writing the JSON tables ------------------------------------------------------

def table_path(text_dir, table, code):
    return os.path.join(text_dir, table, code + '.json')


def read_table(path):
    """The (name, text) pairs of a table in file order."""
    try:
        with open(path, encoding='utf-8') as f:
            pairs = json.load(f, object_pairs_hook=list)
    except OSError as err:
        raise Fault(f'{path}: cannot be read ({err.strerror})')
    except json.JSONDecodeError as err:
        raise Fault(f'{path}:{err.lineno}:{err.colno}: not valid JSON: {err.msg}')
    if not isinstance(pairs, list) or not all(isinstance(v, str) for _, v in pairs):
        raise Fault(f'{path}: not one object of name: text')
    return pairs


def table_text(pairs):
    """A table as the repository writes it: one text a line, two spaces in, UTF-8 as is."""
    lines = [f'  {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}' for k, v in pairs]
    return '{\n' + ',\n'.join(lines) + '\n}\n'


# What the translator is told about each text ---------------------------------------------

def day_of(name):
    """The day a text belongs to, read from its name as the game does (0: every day)."""
    m = re.match(r'(?i)(?:level|day)(\d+)', name)
    if not m:
        m = re.search(r'(\d+)$', name) if not name.startswith('speaker') else None
    day = int(m.group(1)) if m else 0
    return day if 1 <= day <= 20 else 0


def scene_lines(scene_dir):
    """The dialogue boxes' lines (TextTyperGeneric) of the scenes: name -> (speaker, day), the
    speaker being the box's or the line's own in `lineSpeakers` (a name plate's text name),
    the day that of the scene file (day15.scene), 0 for a shared one."""
    found = {}
    for file_name in sorted(os.listdir(scene_dir)):
        if not file_name.endswith('.scene'):
            continue
        m = re.match(r'day(\d+)\.scene$', file_name)
        day = int(m.group(1)) if m else 0
        with open(os.path.join(scene_dir, file_name), encoding='utf-8') as f:
            scene = f.read()
        for box in re.findall(r'comp TextTyperGeneric \{([^}]*)\}', scene):
            def field(name):
                m = re.search(r'\b' + name + r'\s+(\[[^\]]*\]|[^\s;]+)', box)
                return m.group(1) if m else ''

            def words(value):
                return [w.strip('"') for w in value.strip('[]').split()]
            lines = [field('languageId')] + words(field('nextTxts'))
            per_line = words(field('lineSpeakers'))
            for i, name in enumerate(lines):
                who = per_line[i] if i < len(per_line) and per_line[i] else field('speaker')
                if name:
                    found.setdefault(name, (who, day))
    return found


def speakers(text_dir, scene_dir):
    """Who says each line and on which day the scenes show it: day 1's boxes and the spoken
    lines by the voice table, the other boxes by the scenes."""
    game = dict(read_table(table_path(text_dir, 'game', ENGLISH)))
    said = {name: (PLATES.get(who) or game.get(who, ''), day) for name, (who, day) in scene_lines(scene_dir).items()}
    for name, who in make_voices.SPOKEN:
        said[name] = (SPEAKER_NAMES[who], said.get(name, ('', 0))[1])
    return said


def read_glossary(text_dir, code):
    path = os.path.join(text_dir, 'glossary', code + '.json')
    try:
        with open(path, encoding='utf-8') as f:
            return json.load(f).get('terms', [])
    except (OSError, json.JSONDecodeError, AttributeError) as err:
        raise Fault(f'{path}: cannot be used ({err})')


def glossary_notes(english, terms):
    """The glossary's terms the English text holds (a plural too), with this language's one
    translation."""
    notes = []
    for term in terms:
        if re.search(r'(?i)(?<![A-Za-z])' + re.escape(term['en']) + r'(?:s|es)?(?![A-Za-z])', english):
            note = f" ({term['note']})" if term.get('note') else ''
            notes.append(f"Glossary: {term['en']} = {term['translation']}{note}")
    return notes


VOICED = {name for name, _ in make_voices.SPOKEN}


def comments(name, english, said_by, terms):
    who, scene_day = said_by.get(name, ('', 0))
    day = day_of(name) or scene_day
    out = [(f'Day {day}' if day else 'Every day') + (f', said by {who}' if who else '')]
    if name in VOICED:
        out.append('Spoken aloud: keep it about as long as the English.')
    return out + glossary_notes(english, terms)


# The gettext files -----------------------------------------------------------------------

def po_quote(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\t', '\\t') + '"'


def header(code):
    fields = ['Project-Id-Version: Twenty Days', 'Report-Msgid-Bugs-To: ',
              'PO-Revision-Date: 2027-01-01 00:00+0000' if code else 'PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE',
              'Last-Translator: ', 'Language-Team: ', f'Language: {code}', 'MIME-Version: 1.0',
              'Content-Type: text/plain; charset=UTF-8', 'Content-Transfer-Encoding: 8bit']
    return 'msgid ""\nmsgstr ""\n' + ''.join(po_quote(f + '\n') + '\n' for f in fields)


def english_entries(text_dir):
    """(table, name, English text) of every text, tables in order, each in its file order."""
    return [(table, name, text) for table in TABLES
            for name, text in read_table(table_path(text_dir, table, ENGLISH))]


def po_text(code, text_dir, entries, spoken):
    translated = {}
    if code:
        for table in TABLES:
            translated.update(read_table(table_path(text_dir, table, code)))
    terms = read_glossary(text_dir, code or ENGLISH)
    out = [header(code)]
    for table, name, english in entries:
        lines = [f'#. {c}' for c in comments(name, english, spoken, terms)]
        lines.append(f'#: data/text/{table + "/" if table else ""}{code or ENGLISH}.json')
        lines += [f'msgctxt {po_quote(name)}', f'msgid {po_quote(english)}',
                  f'msgstr {po_quote(translated.get(name, ""))}']
        out.append('\n'.join(lines) + '\n')
    return '\n'.join(out)


def export(text_dir, out_dir, scene_dir):
    os.makedirs(out_dir, exist_ok=True)
    entries = english_entries(text_dir)
    spoken = speakers(text_dir, scene_dir)
    files = [(POT_NAME, '')] + [(code + '.po', code) for code in LANGUAGES]
    for file_name, code in files:
        with open(os.path.join(out_dir, file_name), 'w', encoding='utf-8') as f:
            f.write(po_text(code, text_dir, entries, spoken))
    print(f'{out_dir}: {POT_NAME} and {len(LANGUAGES)} .po files, {len(entries)} texts each')


def po_unquote(s, where):
    if not (len(s) >= 2 and s[0] == '"' and s[-1] == '"'):
        raise Fault(f'{where}: not a quoted string: {s}')
    out, i, body = [], 0, s[1:-1]
    escapes = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}
    while i < len(body):
        c = body[i]
        if c == '\\':
            if i + 1 >= len(body) or body[i + 1] not in escapes:
                raise Fault(f'{where}: unknown escape in {s}')
            out.append(escapes[body[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def read_po(path):
    """The entries of a .po file, the header left out: dicts with msgctxt, msgid, msgstr, the
    line the entry starts on and whether it is marked fuzzy. Obsolete entries (#~) are
    comments and are skipped."""
    try:
        with open(path, encoding='utf-8') as f:
            lines = f.read().split('\n')
    except (OSError, UnicodeDecodeError) as err:
        raise Fault(f'{path}: cannot be read ({err})')
    entries, entry, field = [], None, None
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        where = f'{path}:{number}'
        keyword, _, rest = line.partition(' ')
        starts = line.startswith('#') or keyword in ('msgctxt', 'msgid')
        if entry is not None and 'msgstr' in entry and (not line or starts):
            entries.append(entry)
            entry, field = None, None
        if not line:
            continue
        if entry is None:
            entry = {'line': number, 'fuzzy': False}
        if line.startswith('#'):
            entry['fuzzy'] |= line.startswith('#,') and 'fuzzy' in line
        elif keyword in ('msgctxt', 'msgid', 'msgstr'):
            if keyword in entry:
                raise Fault(f'{where}: a second {keyword} in one entry')
            field = keyword
            entry[field] = po_unquote(rest, where)
        elif keyword.startswith('msgid_plural') or keyword.startswith('msgstr['):
            raise Fault(f'{where}: plural forms are not used by the game')
        elif line.startswith('"') and field:
            entry[field] += po_unquote(line, where)
        else:
            raise Fault(f'{where}: not a line of a .po file: {raw}')
    if entry is not None and 'msgid' in entry:
        entries.append(entry)
    for e in entries:
        if 'msgid' not in e or 'msgstr' not in e:
            raise Fault(f"{path}:{e['line']}: an entry without its msgid or msgstr")
    return [e for e in entries if e['msgid'] or 'msgctxt' in e]


def import_language(text_dir, po_dir, code):
    path = os.path.join(po_dir, code + '.po')
    english = {name: text for _, name, text in english_entries(text_dir)}
    found = {}
    for e in read_po(path):
        where = f"{path}:{e['line']}"
        name = e.get('msgctxt')
        if name not in english:
            raise Fault(f'{where}: msgctxt {name!r} names no text of the game')
        if e['msgid'] != english[name]:
            raise Fault(f'{where}: {name}: the English text has changed since the export; export again')
        if e['fuzzy']:
            raise Fault(f'{where}: {name}: marked fuzzy; check the translation and remove the mark')
        if not e['msgstr'].strip():
            raise Fault(f'{where}: {name}: not translated')
        found[name] = e['msgstr']
    missing = [name for name in english if name not in found]
    if missing:
        raise Fault(f'{path}: no entry for ' + ', '.join(missing))
    for table in TABLES:
        target = table_path(text_dir, table, code)
        old = read_table(target) if os.path.exists(target) else []
        names = [name for name, _ in old if name in found]
        names += [name for name, _ in read_table(table_path(text_dir, table, ENGLISH)) if name not in names]
        with open(target, 'w', encoding='utf-8') as f:
            f.write(table_text([(name, found[name]) for name in names]))
    print(f'{path}: {len(found)} texts into data/text/{code}.json and data/text/game/{code}.json')


def check(po_dir):
    if shutil.which('msgfmt') is None:
        raise Fault('needs msgfmt (apt-get install gettext)')
    pot = os.path.join(po_dir, POT_NAME)
    wanted = {e['msgctxt'] for e in read_po(pot)}
    faults = []
    for code in LANGUAGES:
        path = os.path.join(po_dir, code + '.po')
        run = subprocess.run(['msgfmt', '--check', '--statistics', '-o', os.devnull, path],
                             capture_output=True, text=True, env={**os.environ, 'LC_ALL': 'C'})
        if run.returncode != 0:
            faults.append(f'{path}: msgfmt --check failed:\n{run.stderr.strip()}')
            continue
        entries = read_po(path)
        have = {e.get('msgctxt') for e in entries}
        for e in entries:
            if e['fuzzy']:
                faults.append(f"{path}:{e['line']}: {e.get('msgctxt')}: fuzzy")
            elif not e['msgstr'].strip():
                faults.append(f"{path}:{e['line']}: {e.get('msgctxt')}: not translated")
        for name in sorted(wanted - have):
            faults.append(f'{path}: {name}: missing (the template has it)')
        if not faults:
            print(f'{path}: {run.stderr.strip()}')
    if faults:
        raise Fault('\n'.join(faults))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('command', choices=['export', 'check', 'import'])
    parser.add_argument('--dir', '--out', dest='dir', default=os.path.join(REPO, 'build', 'po'))
    parser.add_argument('--text-dir', default=os.path.join(REPO, 'data', 'text'))
    parser.add_argument('--scene-dir', default=os.path.join(REPO, 'data', 'scenes'))
    parser.add_argument('--language', action='append', choices=LANGUAGES)
    args = parser.parse_args(argv)
    try:
        if args.command == 'export':
            export(args.text_dir, args.dir, args.scene_dir)
        elif args.command == 'check':
            check(args.dir)
        else:
            for code in args.language or LANGUAGES:
                import_language(args.text_dir, args.dir, code)
    except Fault as fault:
        print(f'texts_po: {fault}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
