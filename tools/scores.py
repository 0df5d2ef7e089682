"""The two music loops of the game, written as data: chords per bar, a melody one string per
bar (pitch:beats, R for a rest) and the drum pattern of one bar."""
from music import chord_events, drum_events, melody_events

# Main menu: bright and bouncy, C major, 120 beats per minute, 16 bars = 32 s.
MENU_CHORDS = ['C', 'G', 'Am', 'F', 'C', 'G', 'F', 'G',
               'Am', 'F', 'C', 'G', 'F', 'G', 'C', 'G']

MENU_VOICINGS = {
    'C': ['C4', 'E4', 'G4', 'C5'],
    'G': ['B3', 'D4', 'G4', 'B4'],
    'Am': ['A3', 'C4', 'E4', 'A4'],
    'F': ['A3', 'C4', 'F4', 'A4'],
}

MENU_ROOTS = {'C': 'C3', 'G': 'G2', 'Am': 'A2', 'F': 'F2'}

MENU_MELODY = [
    'E5:1 G5:.5 E5:.5 C5:1 D5:.5 E5:.5',
    'D5:1.5 B4:.5 G4:1 R:1',
    'C5:.5 D5:.5 E5:1 A5:1 G5:1',
    'F5:1.5 E5:.5 C5:1 R:1',
    'E5:1 G5:.5 E5:.5 C6:1 B5:.5 A5:.5',
    'G5:1.5 D5:.5 B4:1 D5:1',
    'C5:.5 D5:.5 F5:1 A5:1 G5:.5 F5:.5',
    'D5:2 R:1 G4:.5 B4:.5',
    'C5:1 E5:1 A5:1.5 G5:.5',
    'F5:1 A5:.5 G5:.5 F5:1 C5:1',
    'E5:1 G5:1 C6:1.5 B5:.5',
    'A5:.5 G5:.5 D5:1 B4:1 R:1',
    'A4:.5 C5:.5 F5:1 E5:.5 F5:.5 A5:1',
    'G5:1 D5:.5 E5:.5 F5:1 D5:1',
    'E5:1.5 D5:.5 C5:2',
    'R:2 B4:.5 C5:.5 D5:1',
]

# Eighth-note arpeggio over each bar.
MENU_ARPEGGIO = [(i * 0.5, voice, 0.5) for i, voice in enumerate([0, 1, 2, 3, 2, 1, 2, 3])]

MENU = {
    'tempo': 120,
    'bars': 16,
    'beats_per_bar': 4,
    'tracks': [
        {'instrument': 'bell', 'gain': 0.30, 'events': melody_events(MENU_MELODY, 1.0)},
        {'instrument': 'pluck', 'gain': 0.22,
         'events': chord_events(MENU_CHORDS, MENU_VOICINGS, MENU_ARPEGGIO, 4, 1.0)},
        {'instrument': 'bass', 'gain': 0.34,
         'events': chord_events(MENU_CHORDS, {k: [v] for k, v in MENU_ROOTS.items()},
                                [(0, 0, 1.5), (2, 0, 1.5)], 4, 1.0)},
    ],
    'drums': drum_events(16, 4, [('kick', 0, 0.35), ('kick', 2, 0.30),
                                 ('hat', 0.5, 0.10), ('hat', 1.5, 0.10),
                                 ('hat', 2.5, 0.10), ('hat', 3.5, 0.12),
                                 ('shaker', 1, 0.10), ('shaker', 3, 0.10)]),
}

# Office: calm and unhurried, seventh chords, 80 beats per minute, 12 bars = 36 s.
OFFICE_CHORDS = ['Fmaj7', 'Em7', 'Dm7', 'Cmaj7', 'Fmaj7', 'Em7', 'Dm7', 'G7sus',
                 'Am7', 'Dm7', 'Fmaj7', 'G6']

OFFICE_VOICINGS = {
    'Fmaj7': ['F3', 'A3', 'C4', 'E4'],
    'Em7': ['E3', 'G3', 'B3', 'D4'],
    'Dm7': ['D3', 'F3', 'A3', 'C4'],
    'Cmaj7': ['E3', 'G3', 'B3', 'C4'],
    'G7sus': ['G3', 'C4', 'D4', 'F4'],
    'Am7': ['A3', 'C4', 'E4', 'G4'],
    'G6': ['G3', 'B3', 'D4', 'E4'],
}

OFFICE_ROOTS = {'Fmaj7': 'F2', 'Em7': 'E2', 'Dm7': 'D2', 'Cmaj7': 'C2', 'G7sus': 'G2',
                'Am7': 'A2', 'G6': 'G2'}

OFFICE_MELODY = [
    'R:1 A4:1 C5:1 E5:1',
    'D5:2 B4:1 G4:1',
    'A4:1.5 F4:.5 A4:1 C5:1',
    'B4:3 R:1',
    'R:1 C5:1 E5:1 G5:1',
    'E5:1.5 D5:.5 B4:2',
    'C5:1 A4:1 F4:1 A4:1',
    'G4:3 R:1',
    'E5:1 G5:1 E5:1 C5:1',
    'D5:2 F5:1 E5:1',
    'C5:1.5 A4:.5 G4:1 A4:1',
    'B4:2 D5:1 R:1',
]

OFFICE = {
    'tempo': 80,
    'bars': 12,
    'beats_per_bar': 4,
    'tracks': [
        {'instrument': 'bell', 'gain': 0.20, 'events': melody_events(OFFICE_MELODY, 1.0)},
        {'instrument': 'ep', 'gain': 0.13,
         'events': chord_events(OFFICE_CHORDS, OFFICE_VOICINGS,
                                [(0, 'all', 2.5), (2.5, 'all', 1.5)], 4, 1.0)},
        {'instrument': 'bass', 'gain': 0.30,
         'events': chord_events(OFFICE_CHORDS, {k: [v] for k, v in OFFICE_ROOTS.items()},
                                [(0, 0, 3.5)], 4, 1.0)},
    ],
    'drums': drum_events(12, 4, [('shaker', 0.5, 0.05), ('shaker', 1.5, 0.06),
                                 ('shaker', 2.5, 0.05), ('shaker', 3.5, 0.07),
                                 ('kick', 0, 0.12)]),
}
