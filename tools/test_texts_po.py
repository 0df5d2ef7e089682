#!/usr/bin/env python3
"""Tests of tools/texts_po.py on a copy of the shipped text tables: an export followed by an
import gives the tables back byte for byte, a translator's edit (in any editor's line
wrapping) lands on its one line, and the check and the import refuse fuzzy, empty, missing
and stale entries.

    python3 tools/test_texts_po.py      (run by ctest as texts.PoFiles)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(TOOLS)
TOOL = os.path.join(TOOLS, 'texts_po.py')


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


def tree_bytes(root):
    out = {}
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, 'rb') as f:
                out[os.path.relpath(path, root)] = f.read()
    return out


class PoFiles(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix='td-po-')
        self.texts = os.path.join(self.work, 'text')
        self.po = os.path.join(self.work, 'po')
        shutil.copytree(os.path.join(REPO, 'data', 'text'), self.texts)
        self.export()

    def tearDown(self):
        shutil.rmtree(self.work)

    def export(self):
        r = run('export', '--text-dir', self.texts, '--out', self.po)
        self.assertEqual(r.returncode, 0, r.stderr)

    def edit_po(self, code, old, new):
        path = os.path.join(self.po, code + '.po')
        with open(path, encoding='utf-8') as f:
            text = f.read()
        self.assertEqual(text.count(old), 1, old)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text.replace(old, new))
        return path

    def test_an_export_imported_again_gives_every_table_and_file_back_byte_for_byte(self):
        tables, files = tree_bytes(self.texts), tree_bytes(self.po)
        r = run('import', '--text-dir', self.texts, '--dir', self.po)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(tree_bytes(self.texts), tables)
        self.export()
        self.assertEqual(tree_bytes(self.po), files)

    def test_the_template_and_the_files_carry_the_context_the_comments_and_the_glossary(self):
        with open(os.path.join(self.po, 'pt.po'), encoding='utf-8') as f:
            pt = f.read()
        self.assertIn('#. Day 1, said by the boss\n', pt)
        self.assertIn('#. Glossary: quality assurance = Garantia de qualidade\n'
                      '#: data/text/pt.json\nmsgctxt "Level1End3"\n'
                      'msgid "This is quality assurance. They find bugs before our players do."\n', pt)
        self.assertIn('#: data/text/game/pt.json\nmsgctxt "speakerDesigner"\nmsgid "Designer"\nmsgstr "Designer"\n', pt)
        with open(os.path.join(self.po, 'twentydays.pot'), encoding='utf-8') as f:
            pot = f.read()
        self.assertIn('msgctxt "iddoneinterview"\nmsgid "Interviews Done"\nmsgstr ""\n', pot)
        self.assertFalse('Level1End7' in pot, 'a retired identifier is no work for a translator')
        r = run('check', '--dir', self.po)
        self.assertEqual(r.returncode, 0, r.stderr)

    def test_a_translators_edit_lands_on_its_line_whatever_the_wrapping(self):
        self.edit_po('nl', 'msgstr "Gesprekken klaar"', 'msgstr ""\n"Gesprekken "\n"afronden"')
        before = tree_bytes(self.texts)
        r = run('import', '--text-dir', self.texts, '--dir', self.po, '--language', 'nl')
        self.assertEqual(r.returncode, 0, r.stderr)
        after = tree_bytes(self.texts)
        changed = [name for name in after if after[name] != before[name]]
        self.assertEqual(changed, ['nl.json'])
        old = before['nl.json'].decode().split('\n')
        new = after['nl.json'].decode().split('\n')
        self.assertEqual([(a, b) for a, b in zip(old, new) if a != b],
                         [('  "iddoneinterview": "Gesprekken klaar",', '  "iddoneinterview": "Gesprekken afronden",')])

    def test_fuzzy_empty_missing_and_stale_entries_are_refused_by_the_check_and_the_import(self):
        cases = [
            ('fuzzy', 'msgctxt "idok"', '#, fuzzy\nmsgctxt "idok"', 'idok: fuzzy', 'marked fuzzy'),
            ('empty', 'msgstr "Gesprekken klaar"', 'msgstr ""', 'iddoneinterview: not translated',
             'iddoneinterview: not translated'),
            ('missing', 'msgctxt "idhome"\nmsgid "Home"\nmsgstr "Menu"\n', '', 'idhome: missing',
             'no entry for idhome'),
            ('stale', 'msgid "Interviews Done"', 'msgid "Interviews Finished"', None,
             'the English text has changed since the export'),
        ]
        for what, old, new, check_says, import_says in cases:
            with self.subTest(what):
                self.export()
                before = tree_bytes(self.texts)
                self.edit_po('nl', old, new)
                if check_says:
                    r = run('check', '--dir', self.po)
                    self.assertEqual(r.returncode, 1, r.stdout)
                    self.assertIn(check_says, r.stderr)
                r = run('import', '--text-dir', self.texts, '--dir', self.po, '--language', 'nl')
                self.assertEqual(r.returncode, 1, r.stdout)
                self.assertIn(import_says, r.stderr)
                self.assertEqual(tree_bytes(self.texts), before, 'a refused import writes nothing')

    def test_a_file_msgfmt_refuses_fails_the_check(self):
        self.edit_po('de', 'msgstr "Ja"', 'msgstr "Ja %d"')
        self.edit_po('de', 'msgctxt "idyes"', '#, c-format\nmsgctxt "idyes"')
        r = run('check', '--dir', self.po)
        self.assertEqual(r.returncode, 1)
        self.assertIn('de.po: msgfmt --check failed', r.stderr)


if __name__ == '__main__':
    unittest.main()
