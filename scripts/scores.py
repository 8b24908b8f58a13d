"""The game's music, written as scores: scripts/make-sounds renders them with FluidSynth and the
General MIDI sound font, then masters and encodes them into content/audio/music.

A score is a tempo, a metre and parts. A part is a General MIDI instrument (its program number, from
0), a level and a place in the stereo field, and its notes as text:

    d4 f4:.5 a4+d5:2 r:1 | !60 bb3:4 |

- A note is its name, an optional sharp (#) or flat (b), and its octave (c4 is middle C); a chord joins
  notes with "+". On a drum part the names are the kit's: K kick, S snare, X side stick, P clap,
  H closed hat, O open hat, C crash, R ride, T low tom, M middle tom, U high tom, B ride bell,
  W woodblock, G shaker (cabasa).
- ":beats" after a note, a chord or a rest ("r") sets its length, kept for the following ones until
  another is given.
- "!velocity" (1 to 127) sets the loudness of the notes after it.
- "|" is a bar line: the beats between two bar lines must fill whole bars, so a slip shows at once.

A looping track's parts all last the same number of bars; it is rendered with its last notes ringing
on past the end, and that tail laid over the start, so the loop joins without a seam. A track that
does not loop (a stinger) ends with its last note's ring.

Every tune here is the game's own, in D minor (its relative keys for the bright moments), so the
music and the effects sound of a piece.
"""

import re

# --- Helpers for writing parts ---------------------------------------------------------------------


def rep(text, times):
    return " ".join([text] * times)


def held(chords, beats):
    """Each chord of a list held for `beats`, one bar line after each."""
    return " ".join("%s:%g |" % ("+".join(c.split()), beats) for c in chords)


def arp(chords, order, step, beats):
    """Each chord broken into `order` (indices into its notes, repeated to fill `beats`)."""
    out = []
    for c in chords:
        notes = c.split()
        n = int(round(beats / step))
        out.append(" ".join("%s:%g" % (notes[order[i % len(order)] % len(notes)], step) for i in range(n)) + " |")
    return " ".join(out)


def pulse(roots, step, beats):
    """Each root repeated in `step` lengths over `beats`: a bass or an ostinato."""
    return " ".join(rep("%s:%g" % (r, step), int(round(beats / step))) + " |" for r in roots)


def shift(text, octaves):
    """A part's notes moved by whole octaves."""
    return re.sub(r"(?<![A-Za-z!:.\d])([a-g][#b]?)(\d)", lambda m: m.group(1) + str(int(m.group(2)) + octaves), text)


def part(program, notes, volume=100, pan=0.0, reverb=50, chorus=0, gate=0.92, drums=False):
    return {"program": program, "notes": notes, "volume": volume, "pan": pan, "reverb": reverb,
            "chorus": chorus, "gate": gate, "drums": drums}


def drums(notes, volume=100, pan=0.0, reverb=30):
    return part(0, notes, volume, pan, reverb, gate=0.5, drums=True)


def track(bpm, parts, metre=4, loop=True, tail=3.0):
    return {"bpm": bpm, "metre": metre, "loop": loop, "tail": tail, "parts": parts}


# General MIDI programs the scores use.
PIANO, EPIANO, CELESTA, GLOCKEN, VIBES, MARIMBA, BELLS = 0, 4, 8, 9, 11, 12, 14
ORGAN, CHURCH_ORGAN, NYLON = 16, 19, 24
FINGER_BASS, SYNTH_BASS, SYNTH_BASS2 = 33, 38, 39
VIOLIN, CELLO, TREMOLO, PIZZICATO, HARP, TIMPANI = 40, 42, 44, 45, 46, 47
STRINGS, SLOW_STRINGS, SYNTH_STRINGS = 48, 49, 50
CHOIR, OOHS, SYNTH_VOICE = 52, 53, 54
TRUMPET, TROMBONE, HORN, BRASS, SYNTH_BRASS = 56, 57, 60, 61, 62
OBOE, CLARINET, FLUTE = 68, 71, 73
SQUARE, SAW = 80, 81
NEW_AGE, WARM_PAD, POLY_PAD, CHOIR_PAD, HALO, SWEEP = 88, 89, 90, 91, 94, 95
CRYSTAL, ATMOSPHERE, ECHOES, SCIFI = 98, 99, 102, 103
KALIMBA, TAIKO, MELODIC_TOM, REVERSE_CYMBAL = 108, 116, 117, 119

# Chords the scores share (D minor and its neighbours), low to high.
DM, BB, F, C, GM, AM, A, EB = "d3 f3 a3", "bb2 d3 f3", "f3 a3 c4", "c3 e3 g3", "g2 bb2 d3", "a2 c3 e3", "a2 c#3 e3", "eb3 g3 bb3"


# --- The bridge ------------------------------------------------------------------------------------

def calm():
    """The bridge at rest: warm chords, a slow electric piano and a vibraphone line that drifts."""
    chords = ["d3 f3 a3 e4", "bb2 d3 f3 a3", "f3 a3 c4 e4", "c3 e3 g3 d4",
              "g2 bb2 d3 a3", "bb2 d3 f3 a3", "f3 a3 c4 g4", "a2 c#3 e3 g3"]
    return track(72, [
        part(WARM_PAD, held(chords, 4), 78, 0.0, 70, 40),
        part(EPIANO, arp([" ".join(n for n in c.split()) for c in chords], [0, 2, 1, 3, 2, 1, 3, 2], 0.5, 4), 70, -0.35, 60),
        part(VIBES, "r:2 a4:1 e5:1 | d5:3 r:1 | r:1 c5:1 a4:1 g4:1 | e4:4 | "
                    "r:2 d5:1 f5:1 | e5:2 d5:1 a4:1 | r:1 c5:1 d5:1 e5:1 | c#5:4 |", 84, 0.35, 70),
        part(FINGER_BASS, held(["d2", "bb1", "f2", "c2", "g1", "bb1", "f2", "a1"], 4), 82, 0.0, 20),
    ])


def tense():
    """The bridge with enemies in the system: a low ostinato, held strings and far brass."""
    return track(96, [
        part(SYNTH_BASS2, pulse(["d2", "d2", "d2", "eb2", "d2", "d2", "c2", "c#2"], 0.5, 4), 72, 0.0, 20, gate=0.6),
        part(TREMOLO, held(["d3 a3 d4", "d3 bb3 eb4", "d3 a3 f4", "d3 bb3 d4",
                            "d3 a3 d4", "d3 bb3 eb4", "c3 g3 e4", "c#3 a3 e4"], 4), 78, -0.3, 60),
        part(BRASS, "r:4 | r:2 eb4:2 | d4:4 | r:4 | r:4 | r:2 f4:1 eb4:1 | e4:4 | e4:4 |", 66, 0.35, 70),
        drums("!70 T:1 r:1 r:.5 T:.5 r:1 | " * 3 + "!70 T:1 r:1 M:.5 M:.5 U:1 | " +
              "!70 T:1 r:1 r:.5 T:.5 r:1 | " * 3 + "!70 T:.5 T:.5 M:.5 M:.5 U:.5 U:.5 !90 T:1 |", 85, 0.1),
        drums(rep("!40 r:.5 H:.5", 32), 70, 0.5),
        part(SWEEP, held(["d4 a4", "eb4 bb4", "d4 a4", "c4 g4"], 8), 55, 0.0, 80),
    ])


# --- Fights ----------------------------------------------------------------------------------------

BATTLE = ["d3 f3 a3", "bb2 d3 f3", "f3 a3 c4", "c3 e3 g3"]


def deploy():
    """The deployment: the fleet takes position, the drums gather, the horns rise bar by bar."""
    return track(104, [
        part(STRINGS, pulse(["d3", "d3", "bb2", "c3", "d3", "d3", "bb2", "a2"], 0.5, 4), 86, -0.3, 40, gate=0.45),
        part(STRINGS, arp(["a3 d4", "a3 d4", "bb3 f4", "c4 g4", "a3 d4", "a3 f4", "bb3 g4", "a3 e4"], [0, 1], 0.5, 4), 72, 0.3, 40, gate=0.45),
        part(HORN, "d4:4 | f4:4 | f4:4 | g4:4 | a4:4 | a4:2 c5:2 | bb4:4 | a4:4 |", 80, 0.2, 70),
        part(TIMPANI, rep("!90 d2:2 !70 a1:2 |", 6) + " !90 d2:1 d2:1 a1:1 a1:1 | !100 d2:.5 d2:.5 d2:.5 d2:.5 a1:.5 a1:.5 a1:.5 a1:.5 |", 90, 0.0, 50),
        drums(rep("!50 H:.5 !35 H:.5", 24) + " " + rep("!45 S:.25", 16) + " " + rep("!55 S:.25 !70 S:.25", 8), 80, 0.4),
        part(SYNTH_BASS, pulse(["d2", "d2", "bb1", "c2", "d2", "d2", "bb1", "a1"], 1, 4), 70, 0.0, 10, gate=0.8),
    ])


def battle():
    """The fight: a driving kit and bass, strings holding the chords, a brass tune and, the second
    time round, a lead that answers it."""
    chords = BATTLE * 2 + ["d3 f3 a3", "bb2 d3 f3", "c3 e3 g3", "a2 c#3 e3"] * 2
    groove = "!110 K:.5 !60 H:.5 !100 S+H:.5 !60 H:.5 !100 K:.5 !90 K:.5 !100 S+H:.5 !60 H:.5 |"
    fill = "!110 K:.5 !60 H:.5 !100 S:.5 !60 S:.25 S:.25 !90 U:.5 U:.5 M:.5 T:.5 |"
    kit = ("!120 K+C:.5 !60 H:.5 !100 S+H:.5 !60 H:.5 !100 K:.5 !90 K:.5 !100 S+H:.5 !60 H:.5 | "
           + " ".join([groove] * 6) + " " + fill + " ")
    roots = ["d2", "bb1", "f2", "c2"] * 2 + ["d2", "bb1", "c2", "a1"] * 2
    bass = " ".join("%s:.5 %s:.5 %s:.5 %s:.5 %s:.5 %s:.5 %s:.5 %s:.5 |" % (r, r, shift(r, 1), r, r, r, shift(r, 1), r) for r in roots)
    tune = ("a4:1.5 d5:.5 c5:1 a4:1 | bb4:1.5 a4:.5 f4:2 | a4:1 c5:1 f5:1.5 e5:.5 | e5:2 d5:1 c5:1 | "
            "a4:1.5 d5:.5 c5:1 a4:1 | bb4:1.5 d5:.5 f5:2 | e5:1 d5:1 c5:1.5 bb4:.5 | c5:4 | ")
    answer = ("r:1 f5:.5 e5:.5 d5:1 a4:1 | r:1 d5:.5 c5:.5 bb4:2 | r:1 a4:.5 c5:.5 f5:1 g5:1 | e5:4 | "
              "r:1 f5:.5 e5:.5 d5:1 a5:1 | r:1 g5:.5 f5:.5 d5:2 | e5:1 f5:1 g5:1 e5:1 | c#5:4 | ")
    return track(120, [
        drums(kit + kit, 100, 0.0),
        part(SYNTH_BASS, bass, 84, 0.0, 10, gate=0.7),
        part(STRINGS, held([c + " " + shift(c.split()[0], 1) for c in chords], 4), 70, -0.35, 50),
        part(BRASS, tune + "r:4 | " * 8, 90, 0.25, 50),
        part(SAW, "r:4 | " * 8 + answer, 62, -0.25, 50, chorus=40),
        part(BRASS, "r:4 | " * 8 + shift(tune, -1), 66, 0.3, 50),
    ])


def battle_low():
    """The fight with the hull nearly gone: the same chords and tempo as the fight, the bass in
    sixteenths, a kit that never rests and a two-note alarm over it."""
    chords = BATTLE * 2
    kit = rep("!115 K:.25 !60 H:.25 !50 H:.25 !90 K:.25 !105 S:.25 !60 H:.25 !90 K:.25 !60 H:.25", 2) + " |"
    return track(120, [
        drums(" ".join([kit] * 7) + " !110 S:.25 S:.25 S:.25 S:.25 U:.25 U:.25 U:.25 U:.25 M:.25 M:.25 M:.25 M:.25 T:.25 T:.25 !120 T+C:.5 |", 100),
        part(SYNTH_BASS, pulse(["d2", "bb1", "f2", "c2"] * 2, 0.25, 4), 80, 0.0, 10, gate=0.7),
        part(TREMOLO, held(chords, 4), 78, -0.3, 50),
        part(SQUARE, rep("!80 a5:.5 f5:.5 r:1", 16), 44, 0.4, 60),
        part(BRASS, "d4:2 f4:2 | d4:2 bb3:2 | c4:2 f4:2 | e4:2 g4:2 | a4:2 f4:2 | d4:2 f4:2 | a4:2 c5:2 | e4:2 c#4:2 |", 80, -0.2, 50),
    ])


def pause():
    """The fight held still: its chords, far off, and a celesta counting the wait."""
    return track(60, [
        part(HALO, held(BATTLE, 4), 80, 0.0, 80, 40),
        part(CELESTA, "a4:2 d5:2 | f4:2 bb4:2 | c5:2 a4:2 | g4:2 e4:2 |", 60, 0.3, 80),
        part(FINGER_BASS, held(["d2", "bb1", "f2", "c2"], 4), 60, 0.0, 30),
    ])


def victory():
    """The fight won: a fanfare in D major."""
    return track(120, [
        part(BRASS, "!100 d4:.33 d4:.33 d4:.34 a4:1 f#4:1 a4:1 | !115 d5+a4+f#4:4 |", 96, -0.1, 60),
        part(TRUMPET, "r:1 a4:1 d5:1 e5:1 | f#5:4 |", 90, 0.25, 60),
        part(STRINGS, "r:2 d4+f#4+a4:2 | d4+f#4+a4+d5:4 |", 80, -0.3, 60),
        part(TIMPANI, "!90 d2:.25 d2:.25 d2:.25 d2:.25 d2:.25 d2:.25 d2:.25 d2:.25 a1:1 d2:1 | !110 d2:4 |", 90),
        drums("r:4 | !110 C:4 |", 90),
    ], loop=False, tail=2.5)


def defeat():
    """The fight lost: a falling line and the fleet's chord left unresolved."""
    return track(70, [
        part(HORN, "a4:1 f4:1 d4:1 c#4:1 | d4:4 |", 84, 0.2, 70),
        part(SLOW_STRINGS, "d3+f3+a3:2 bb2+d3+f3:2 | g2+bb2+d3+f3:4 |", 80, -0.3, 70),
        part(TIMPANI, "!80 d2:2 r:2 | !60 g1:4 |", 80),
    ], loop=False, tail=3.0)


# --- Bosses ----------------------------------------------------------------------------------------

def prefight():
    """Before a boss: a choir on the flat second, a bell tolling, a heartbeat on the timpani."""
    return track(66, [
        part(CHOIR, held(["d3 a3 d4", "eb3 bb3 eb4", "d3 a3 d4", "c3 g3 c4", "d3 a3 d4", "eb3 bb3 g4", "d3 a3 f4", "c#3 a3 e4"], 4), 80, -0.2, 80),
        part(BELLS, "!90 d4:4 | r:4 | r:4 | r:4 | !90 d4:4 | r:4 | !70 a3:4 | r:4 |", 64, 0.35, 90),
        part(TIMPANI, rep("!80 d2:.5 !55 d2:.5 r:3 |", 8), 82, 0.0, 40),
        part(SLOW_STRINGS, held(["d2 a2"] * 8, 4), 70, 0.0, 50),
        part(CELLO, "r:4 | a3:2 bb3:2 | a3:4 | g3:2 e3:2 | f3:2 g3:2 | a3:2 bb3:1 a3:1 | f3:4 | e3:4 |", 76, 0.3, 60),
    ])


def boss_deploy():
    """A boss's fleet taking position: taiko and trombones on the flat second, strings in sixteenths."""
    return track(112, [
        part(TAIKO, rep("!110 d2:1 !70 d2:.5 d2:.5 !100 d2:1 !60 d2:1 |", 7) + " !100 d2:.5 d2:.5 d2:.5 d2:.5 d2:.25 d2:.25 d2:.25 d2:.25 !120 d2:1 |", 94),
        part(TROMBONE, "d3:3 eb3:1 | d3:4 | d3:3 eb3:1 | c3:4 | d3:3 eb3:1 | d3:2 f3:2 | eb3:4 | d3:2 c#3:2 |", 86, -0.2, 50),
        part(STRINGS, pulse(["d3", "d3", "d3", "c3", "d3", "d3", "eb3", "c#3"], 0.25, 4), 70, 0.3, 40, gate=0.5),
        part(CHOIR, "r:4 | d4+a4:4 | r:4 | c4+g4:4 | r:4 | d4+bb4:4 | eb4+bb4:4 | e4+a4:4 |", 70, -0.35, 80),
    ])


def boss():
    """A boss fight: a heavy kit, the flat second everywhere, choir and brass trading the tune."""
    chords = ["d3 a3 d4 f4", "eb3 bb3 eb4 g4", "d3 a3 d4 f4", "c3 g3 c4 e4",
              "bb2 f3 bb3 d4", "c3 g3 c4 e4", "d3 a3 d4 f4", "a2 e3 a3 c#4"]
    kit = rep("!120 K:.5 !70 H:.5 !110 S+H:.5 !90 K:.5 !100 K:.5 !70 H:.5 !110 S+H:.5 !70 H:.5 |", 7)
    fill = " !100 S:.25 S:.25 S:.25 S:.25 U:.5 U:.5 M:.5 M:.5 !120 T+C:1 |"
    tune = ("d5:1 eb5:.5 d5:.5 a4:2 | bb4:1 a4:.5 g4:.5 eb4:2 | d4:.5 f4:.5 a4:1 d5:1 f5:1 | e5:3 r:1 | "
            "f5:1 e5:.5 d5:.5 bb4:2 | c5:1 d5:.5 e5:.5 g5:2 | f5:1 e5:1 d5:1 a4:1 | c#5:4 | ")
    return track(138, [
        drums("!127 K+C:.5" + kit[len("!120 K:.5"):] + fill + " " + kit + fill, 100),
        part(SYNTH_BASS, pulse(["d2", "eb2", "d2", "c2", "bb1", "c2", "d2", "a1"] * 2, 0.25, 4), 80, 0.0, 10, gate=0.6),
        part(CHOIR, held(chords * 2, 4), 72, -0.3, 80),
        part(BRASS, tune + "r:4 | " * 8, 94, 0.25, 50),
        part(CHOIR, "r:4 | " * 8 + shift(tune, -1), 84, 0.3, 70),
        part(TREMOLO, "r:4 | " * 8 + held(chords, 4), 66, -0.1, 50),
        part(TIMPANI, rep("!100 d2:1 r:3 |", 15) + " !110 a1:.5 a1:.5 a1:.5 a1:.5 d2:2 |", 84),
    ])


def boss_victory():
    """A boss beaten: the boss's flat second turned to a bright D major, choir and brass together."""
    return track(100, [
        part(BRASS, "!100 eb4:.5 d4:.5 a4:1 d5:2 | !120 d5+a4+f#4:4 |", 96, -0.15, 70),
        part(CHOIR, "r:2 d4+a4:2 | d4+f#4+a4+d5:4 |", 84, 0.3, 80),
        part(TRUMPET, "r:2 f#5:1 e5:1 | a5:4 |", 84, 0.2, 70),
        part(TIMPANI, rep("!90 d2:.25", 8) + " a1:1 d2:1 | !120 d2:4 |", 90),
        drums("r:4 | !120 C:4 |", 96),
    ], loop=False, tail=3.0)


def boss_defeat():
    """Lost to a boss: the flat second and a low bell, and nothing after."""
    return track(60, [
        part(TROMBONE, "d3:1 eb3:1 d3:2 | d2:4 |", 86, -0.2, 70),
        part(CHOIR, "d3+a3:2 eb3+bb3:2 | d3+a3+d4:4 |", 78, 0.3, 80),
        part(BELLS, "r:2 !100 d3:2 | r:4 |", 76, 0.1, 90),
        part(TIMPANI, "!100 d2:1 r:1 eb2:1 r:1 | !80 d2:4 |", 84),
    ], loop=False, tail=3.5)


# --- Expeditions -----------------------------------------------------------------------------------

EXPEDITION = ["d3 a3 d4 f4", "c3 a3 c4 e4", "bb2 f3 bb3 d4", "a2 e3 a3 c#4"]


def expedition(level):
    """An expedition on the ground, one score at three stages: a guitar alone, then bass and
    marimba, then drums and a string tune, each stage in the same bars and tempo as the last."""
    guitar = arp(EXPEDITION * 2, [0, 1, 2, 3, 2, 1, 2, 1], 0.5, 4)
    parts = [
        part(NYLON, guitar, 84, -0.25, 50),
        part(POLY_PAD, held([c for c in EXPEDITION * 2], 4), 56, 0.2, 70),
        drums(rep("!30 G:.5 !45 G:.5", 32), 70, 0.45),
    ]
    if level >= 2:
        parts += [
            part(FINGER_BASS, "d2:1.5 d2:.5 a2:2 | c2:1.5 c2:.5 g2:2 | bb1:1.5 bb1:.5 f2:2 | a1:1.5 a1:.5 e2:2 | " * 2, 84, 0.0, 20),
            part(MARIMBA, "r:.5 a4:.5 d5:.5 a4:.5 r:.5 f5:.5 e5:.5 d5:.5 | r:.5 g4:.5 c5:.5 g4:.5 r:.5 e5:.5 d5:.5 c5:.5 | "
                          "r:.5 f4:.5 bb4:.5 f4:.5 r:.5 d5:.5 c5:.5 bb4:.5 | r:.5 e4:.5 a4:.5 e4:.5 r:.5 c#5:.5 b4:.5 a4:.5 | " * 2, 66, 0.35, 50),
        ]
    if level >= 3:
        parts += [
            drums(rep("!90 K:1 !60 X:1 !80 K:.5 K:.5 !70 X:1 |", 7) + " !80 K:.5 X:.5 M:.5 M:.5 T:.5 T:.5 !90 K+C:1 |", 90),
            part(VIOLIN, "a4:2 d5:1 e5:1 | c5:3 a4:1 | bb4:1.5 a4:.5 g4:1 f4:1 | e4:4 | "
                         "a4:2 d5:1 f5:1 | e5:2 c5:2 | d5:1 c5:1 bb4:1 d5:1 | c#5:4 |", 80, 0.1, 60),
        ]
    return track(90, parts)


# --- The story -------------------------------------------------------------------------------------

def story():
    """The story's plot moments: a piano turning over, strings under it, an oboe asking."""
    chords = ["d3 a3 d4 f4", "f3 a3 c4 f4", "g2 d3 g3 bb3", "a2 e3 a3 c#4"] * 2
    return track(76, [
        part(PIANO, arp(chords, [0, 2, 3, 1, 2, 3], 2.0 / 3.0, 4), 72, -0.2, 60),
        part(SLOW_STRINGS, held(chords, 4), 64, 0.2, 70),
        part(OBOE, "r:4 | r:2 a4:1 c5:1 | d5:3 bb4:1 | a4:4 | d5:2 f5:1 e5:1 | c5:3 a4:1 | bb4:1 a4:1 g4:1 f4:1 | e4:4 |", 80, 0.3, 70),
        part(CELLO, held(["d2", "f2", "g2", "a2"] * 2, 4), 70, 0.0, 50),
    ])


def solemn():
    """The story's quiet grave moments: a slow chorale on strings and horn."""
    return track(60, [
        part(SLOW_STRINGS, held(["d3 a3 d4 f4", "bb2 f3 bb3 d4", "g2 d3 g3 bb3", "a2 e3 a3 c#4",
                                 "d3 a3 d4 f4", "f2 c3 a3 f4", "g2 d3 bb3 g4", "a2 e3 a3 c#4"], 4), 82, 0.0, 80),
        part(HORN, "r:4 | d4:2 f4:2 | g4:3 f4:1 | e4:4 | r:4 | f4:2 a4:2 | bb4:2 a4:1 g4:1 | a4:4 |", 64, 0.3, 80),
        part(HARP, "d3:1 r:3 | bb2:1 r:3 | g2:1 r:3 | a2:1 r:3 | d3:1 r:3 | f2:1 r:3 | g2:1 r:3 | a2:1 r:3 |", 70, -0.35, 70),
    ])


def solemn_intense():
    """The story's grave moments under pressure: choir, low brass and a tolling timpani."""
    return track(64, [
        part(CHOIR, held(["d3 a3 d4", "bb2 f3 d4", "g2 d3 bb3", "a2 e3 c#4",
                          "d3 a3 f4", "eb3 bb3 g4", "c3 g3 e4", "a2 e3 c#4"], 4), 84, -0.2, 80),
        part(TROMBONE, held(["d2", "bb1", "g1", "a1", "d2", "eb2", "c2", "a1"], 4), 72, 0.2, 60),
        part(TIMPANI, rep("!90 d2:1 r:1 !60 d2:1 r:1 |", 4) + " " + rep("!95 d2:1 r:1 !70 a1:1 a1:1 |", 4), 84),
        part(STRINGS, "a4:4 | f4:2 d5:2 | d5:3 bb4:1 | c#5:4 | d5:2 f5:2 | g5:3 eb5:1 | e5:2 c5:2 | c#5:4 |", 74, 0.35, 70),
    ])


def gameover():
    """The run over: a piano alone, then the strings close the book."""
    return track(60, [
        part(PIANO, "a4:1 f4:1 e4:1 d4:1 | c#4:2 a3:2 | bb3:1 a3:1 g3:1 f3:1 | e3:2 a2:2 | d3+f3+a3:4 |", 80, -0.2, 70),
        part(SLOW_STRINGS, "r:4 | r:4 | g2+bb2+d3:4 | a2+c#3+e3:4 | d2+a2+d3+f3:4 |", 72, 0.2, 80),
    ], loop=False, tail=4.0)


def masternode():
    """The master node: a machine's pulse in sixteenths, a cold pad and echoes."""
    return track(84, [
        part(SQUARE, arp(["d4 a4 d5 f5", "d4 a4 d5 e5", "d4 bb4 d5 f5", "c4 g4 c5 e5"] * 2, [0, 2, 1, 3, 2, 1, 0, 2], 0.25, 4), 46, -0.35, 50),
        part(SCIFI, held(["d3 a3", "e3 a3", "f3 bb3", "e3 g3"] * 2, 4), 70, 0.3, 80),
        part(SYNTH_BASS2, pulse(["d2", "d2", "bb1", "c2"] * 2, 1, 4), 72, 0.0, 20, gate=0.5),
        part(ECHOES, "r:4 | a5:4 | r:4 | g5:4 | r:4 | f5:4 | r:4 | e5:4 |", 56, 0.0, 90),
    ])


def vidiza():
    """Vidiza's theme: a flute over a harp, in D dorian (the bright sixth), curious and kind."""
    return track(80, [
        part(HARP, arp(["d3 a3 d4 f4", "g2 d3 b3 d4", "c3 g3 c4 e4", "a2 e3 a3 c4"] * 2, [0, 1, 2, 3, 2, 1], 2.0 / 3.0, 4), 76, -0.3, 60),
        part(FLUTE, "d5:1.5 e5:.5 f5:1 a5:1 | g5:2 b4:2 | c5:1 e5:1 g5:1.5 f5:.5 | e5:4 | "
                    "a5:1.5 g5:.5 f5:1 d5:1 | b4:2 d5:2 | e5:1 c5:1 g4:1.5 c5:.5 | a4:4 |", 80, 0.25, 70),
        part(STRINGS, held(["d3 a3", "g2 d3", "c3 g3", "a2 e3"] * 2, 4), 56, 0.1, 70),
    ])


def omni():
    """Omni's theme: a choir pad that never settles on one chord, crystal bells in whole tones."""
    return track(70, [
        part(CHOIR_PAD, held(["d3 f#3 c4", "e3 g#3 d4", "d3 f#3 c4", "c3 e3 bb3"], 8), 80, 0.0, 90),
        part(CRYSTAL, "r:2 e5:2 | f#5:3 r:1 | r:2 g#5:2 | a#5:4 | r:2 c6:2 | a#5:3 r:1 | r:2 g#5:1 f#5:1 | e5:4 |", 58, 0.35, 90),
        part(CELESTA, "d5:1 r:3 | r:4 | e5:1 r:3 | r:4 | d5:1 r:3 | r:4 | c5:1 r:3 | r:4 |", 60, -0.35, 90),
    ])


def prison():
    """The prison: plucked low strings, a clarinet keeping its voice down, a woodblock's steps."""
    return track(88, [
        part(PIZZICATO, arp(["d2 a2 d3 f3", "d2 bb2 d3 f3", "d2 a2 d3 f3", "c#2 a2 c#3 e3"] * 2, [0, 2, 1, 3], 0.5, 4), 84, -0.3, 50),
        part(CLARINET, "r:4 | f4:1 e4:1 d4:2 | r:4 | e4:1 f4:1 e4:2 | r:4 | a4:1 bb4:1 a4:2 | f4:1 e4:1 d4:1 c#4:1 | d4:4 |", 76, 0.3, 60),
        drums(rep("!60 W:1 r:1 !40 W:1 r:.5 !30 W:.5 |", 8), 70, 0.2),
        part(TREMOLO, held(["d3 a3"] * 4 + ["d3 bb3", "d3 a3", "c#3 a3", "d3 a3"], 4), 50, 0.0, 70),
    ])


def pod():
    """The Dedirir pod: a kalimba's patterns over an atmosphere, alien and warm."""
    return track(76, [
        part(KALIMBA, arp(["d4 a4 c5 e5", "bb3 f4 a4 d5", "c4 g4 bb4 e5", "a3 e4 g4 c#5"] * 2, [0, 3, 1, 2, 3, 1], 2.0 / 3.0, 4), 76, -0.25, 70),
        part(ATMOSPHERE, held(["d3 a3 e4", "bb2 f3 d4", "c3 g3 e4", "a2 e3 c#4"] * 2, 4), 68, 0.2, 80),
        part(FINGER_BASS, held(["d2", "bb1", "c2", "a1"] * 2, 4), 66, 0.0, 30),
        part(SYNTH_VOICE, "r:4 | r:4 | r:4 | r:4 | a4:4 | f4:2 d5:2 | e5:3 c5:1 | c#5:4 |", 54, 0.35, 90),
    ])


def awakening():
    """The awakening: one piano note at a time, then the strings and the choir rising out of it."""
    return track(66, [
        part(PIANO, "d5:2 a4:2 | f5:2 e5:2 | d5:2 c5:2 | a4:4 | d5:2 a4:2 | f5:2 g5:2 | a5:2 e5:2 | c#5:4 |", 70, -0.2, 80),
        part(SLOW_STRINGS, "r:4 | r:4 | " + held(["f3 a3 c4", "a2 e3 a3", "d3 a3 d4 f4", "bb2 f3 bb3 d4", "c3 g3 c4 e4", "a2 e3 a3 c#4"], 4), 70, 0.2, 80),
        part(OOHS, "r:4 | r:4 | r:4 | r:4 | d4+a4:4 | bb3+f4:4 | c4+g4:4 | c#4+e4:4 |", 62, 0.35, 90),
    ])


# --- Endings ---------------------------------------------------------------------------------------

def ending():
    """The credits and the homecoming ending: the calm theme opened out into D major, the horn
    singing it, the strings carrying it home."""
    chords = ["d3 a3 d4 f#4", "b2 f#3 b3 d4", "g2 d3 g3 b3", "a2 e3 a3 c#4"] * 2 + \
             ["g2 d3 g3 b3", "a2 e3 a3 c#4", "f#2 c#3 f#3 a3", "b2 f#3 b3 d4", "g2 d3 g3 b3", "e2 b2 e3 g3", "a2 e3 a3 c#4", "a2 e3 a3 c#4"]
    return track(80, [
        part(SLOW_STRINGS, held(chords, 4), 76, -0.1, 80),
        part(PIANO, arp(chords, [0, 2, 3, 1, 3, 2, 3, 1], 0.5, 4), 64, -0.35, 70),
        part(HORN, "a4:2 f#4:1 e4:1 | d4:2 b3:2 | d4:1 e4:1 g4:1 b4:1 | a4:4 | "
                   "a4:2 d5:1 c#5:1 | b4:2 f#4:2 | g4:1 a4:1 b4:1 d5:1 | c#5:4 | "
                   "d5:2 b4:1 g4:1 | e4:2 a4:2 | c#5:2 a4:1 f#4:1 | d4:2 f#4:2 | "
                   "g4:2 b4:2 | e5:2 d5:1 b4:1 | c#5:2 e5:2 | e5:4 |", 82, 0.3, 70),
        part(CELLO, held(["d2", "b1", "g1", "a1"] * 2 + ["g1", "a1", "f#1", "b1", "g1", "e1", "a1", "a1"], 4), 70, 0.1, 60),
    ])


def ending_dedirir():
    """The Dedirir ending: the pod's kalimba, now with strings and a flute, at peace."""
    return track(72, [
        part(KALIMBA, arp(["d4 a4 c5 e5", "bb3 f4 a4 d5", "f3 c4 a4 c5", "c4 g4 c5 e5"] * 2, [0, 3, 1, 2, 3, 1], 2.0 / 3.0, 4), 70, -0.3, 70),
        part(SLOW_STRINGS, held(["d3 a3 d4 f4", "bb2 f3 bb3 d4", "f2 c3 a3 f4", "c3 g3 c4 e4"] * 2, 4), 70, 0.2, 80),
        part(FLUTE, "r:4 | r:4 | a4:2 c5:2 | e5:4 | d5:2 f5:1 e5:1 | d5:2 a4:2 | c5:1 a4:1 f4:1 a4:1 | g4:4 |", 72, 0.3, 80),
    ])


def ending_emperor():
    """The Emperor's ending: an organ and low brass, grave and final."""
    return track(60, [
        part(CHURCH_ORGAN, held(["d3 a3 d4 f4", "bb2 f3 bb3 d4", "eb3 bb3 eb4 g4", "a2 e3 a3 c#4",
                                 "d3 a3 d4 f4", "g2 d3 g3 bb3", "eb3 bb3 eb4 g4", "d3 a3 d4 f#4"], 4), 74, 0.0, 80),
        part(TROMBONE, "d3:4 | d3:2 f3:2 | g3:2 eb3:2 | e3:4 | f3:2 a3:2 | bb3:2 g3:2 | g3:3 f3:1 | f#3:4 |", 70, 0.3, 70),
        part(TIMPANI, "!80 d2:4 | r:4 | !70 eb2:4 | !70 a1:4 | !80 d2:4 | r:4 | !70 eb2:4 | !90 d2:4 |", 80),
    ])


# Every track by its file name under music/.
TRACKS = {
    "calm": calm, "tense": tense,
    "deploy": deploy, "battle": battle, "battle_low": battle_low, "pause": pause,
    "victory": victory, "defeat": defeat,
    "prefight": prefight, "boss_deploy": boss_deploy, "boss": boss,
    "boss_victory": boss_victory, "boss_defeat": boss_defeat,
    "expedition": lambda: expedition(1), "expedition_2": lambda: expedition(2), "expedition_3": lambda: expedition(3),
    "story": story, "solemn": solemn, "solemn_intense": solemn_intense, "gameover": gameover,
    "masternode": masternode, "vidiza": vidiza, "omni": omni, "prison": prison, "pod": pod,
    "awakening": awakening,
    "ending": ending, "ending_dedirir": ending_dedirir, "ending_emperor": ending_emperor,
}
