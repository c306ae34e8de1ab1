"""The puzzle pictures' end sounds, "game-puzzles-<pack>-end-<n>": the little tune each picture plays
when it comes alive, in the key and on the instrument of its biome's own music, a different turn for
each of the three pictures (a rising call, a skipping dance, a tune that lands on a full chord for the
last one). Written as sound recipes for the synthesiser (docs/sound-recipes.md)."""

from dataclasses import dataclass

BELL = [1, 0, 0.25, 0, 0.08]


@dataclass(frozen=True)
class Voice:
    """A biome's sound: its `tempo`, the seven notes of its major scale from the tonic up (`scale`),
    the chord under the ending and the lead's `harmonics`."""
    tempo: int
    scale: tuple
    chord: tuple
    harmonics: tuple = tuple(BELL)
    lowpass: int = 4000


VOICES = {
    "arctic": Voice(108, ("D5", "E5", "F#5", "G5", "A5", "B5", "C#6"), ("D3", "A3", "F#4"), (1, 0, 0.3, 0, 0.1)),
    "asia": Voice(96, ("A4", "B4", "C#5", "E5", "F#5", "A5", "B5"), ("A2", "E3", "C#4"), (1, 0.05, 0.2, 0, 0.12)),
    "city": Voice(116, ("C5", "D5", "E5", "F5", "G5", "A5", "B5"), ("C3", "G3", "E4"), (1, 0.2, 0.15)),
    "desert": Voice(100, ("E5", "F#5", "G#5", "A5", "B5", "C#6", "D#6"), ("E3", "B3", "G#4"), (1, 0, 0.2, 0.1)),
    "jungle": Voice(112, ("F5", "G5", "A5", "Bb5", "C6", "D6", "E6"), ("F3", "C4", "A4"), (1, 0.3, 0, 0.1)),
    "sea": Voice(96, ("F4", "G4", "A4", "Bb4", "C5", "D5", "E5"), ("F3", "C4", "A4"), (1, 0, 0.2, 0, 0.06), 3600),
    "space": Voice(92, ("G5", "A5", "B5", "C6", "D6", "E6", "F#6"), ("G3", "B3", "D4")),
    "wild-west": Voice(104, ("G4", "A4", "B4", "C5", "D5", "E5", "F#5"), ("G2", "D3", "B3"), (1, 0.4, 0.1), 3000),
}

# Steps of the scale (0 the tonic, 7 the tonic an octave up) and beats, one tune a picture.
TUNES = {
    1: [(0, 0.5), (2, 0.5), (4, 0.5), (7, 1.5)],
    2: [(4, 0.25), (2, 0.25), (4, 0.25), (5, 0.25), (4, 0.5), (7, 1.5)],
    3: [(0, 0.5), (4, 0.5), (2, 0.5), (5, 0.5), (4, 0.5), (7, 2)],
}


def note(voice, step):
    """The note `step` degrees up the scale; from 7 on an octave higher."""
    name = voice.scale[step % 7]
    octave = int(name[-1]) + step // 7
    return f"{name[:-1]}{octave}"


def recipe(pack, number):
    voice = VOICES[pack]
    tune = TUNES[number]
    sequence = " ".join(f"{note(voice, step)}:{beats:g}" for step, beats in tune)
    ending = sum(beats for _, beats in tune[:-1])
    return {
        "format": 1,
        "tempo": voice.tempo,
        "tracks": [
            {"wave": "harmonics", "harmonics": list(voice.harmonics), "lowpass": voice.lowpass,
             "envelope": {"attack": 0.006, "decay": 0.6, "sustain": 0.3, "release": 0.5},
             "echo": {"delay": 0.5, "feedback": 0.3, "mix": 0.2}, "sequence": sequence},
            {"wave": "triangle", "lowpass": 1200, "gain": 0.5,
             "envelope": {"attack": 0.05, "decay": 0.6, "sustain": 0.6, "release": 0.6},
             "notes": [{"at": ending, "length": 2, "pitch": list(voice.chord)}]},
        ],
    }


def recipes(packs):
    """Clip name to recipe, three a pack."""
    return {f"game-puzzles-{pack}-end-{number}": recipe(pack, number) for pack in packs for number in TUNES}
