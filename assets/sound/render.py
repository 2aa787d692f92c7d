"""Renders every clip into ogg/, or just those named on the command line."""
import math
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np

import effects
import synth
import voices

HERE = Path(__file__).parent
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
TICKS_PER_WHOLE_NOTE = 1920
# In dB, halfway between the clip's average and its loudest twentieth of a second.
ONE_SHOT_LOUDNESS, VOICE_LOUDNESS, LOOP_LOUDNESS, MUSIC_LOUDNESS = -16, -16.5, -16.5, -21.5
CEILING = 0.8


def output_of(*command, **options):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, **options).stdout


def tune_seconds(abc, midi):
    """To the end of the last bar in which a note starts."""
    text = abc.read_text()
    beats, unit = map(int, re.search(r"^M:(\d+)/(\d+)", text, re.M).groups())
    counted, counted_unit, per_minute = map(int, re.search(r"^Q:(\d+)/(\d+)=(\d+)", text, re.M).groups())
    starts = re.findall(r"^(\d+) \d+ ", output_of("midi2abc", midi, "-midigram", text=True), re.M)
    bars = math.ceil(max(map(int, starts)) / (TICKS_PER_WHOLE_NOTE * beats / unit))
    return bars * beats / unit / (counted / counted_unit) * 60 / per_minute


def tune(abc):
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = f"{folder}/tune.mid", f"{folder}/tune.raw"
        report = output_of("abc2midi", abc, "-o", midi, text=True)
        if re.search("Error|Warning", report):
            sys.exit(f"{abc.name}:\n{report}")
        output_of("fluidsynth", "-niq", "-r", str(synth.RATE), "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return synth.ring(tune_seconds(abc, midi), np.fromfile(raw, np.float32).reshape(-1, 2))


def levelled(sound, decibels):
    """Brings it to that loudness, rounding off the peaks that would clip."""
    window = synth.RATE // 20
    sound = sound - sound.mean(axis=0)
    for _ in range(6):
        energy = np.cumsum((sound.reshape(len(sound), -1) ** 2).mean(axis=1))
        loudest, average = (energy[window:] - energy[:-window]).max() / window, energy[-1] / len(sound)
        sound = sound * 10 ** (decibels / 20) / (loudest * average) ** 0.25
        if np.abs(sound).max() > CEILING:
            sound = CEILING * np.tanh(sound / CEILING)
    return sound


def write(name, sound):
    channels = sound.shape[1] if sound.ndim > 1 else 1
    output_of("oggenc", "-Q", "-r", "-C", str(channels), "-R", str(synth.RATE), "-q", "3", "--serial", "1", "-o",
              HERE / "ogg" / f"{name}.ogg", "-", input=np.round(sound * 32767).astype("<i2").tobytes())


def clips():
    for abc in sorted((HERE / "music").glob("*.abc")):
        yield abc.stem, lambda: levelled(tune(abc), MUSIC_LOUDNESS)
    for name, make in effects.ONE_SHOTS.items():
        yield name, lambda: levelled(synth.room(make()), ONE_SHOT_LOUDNESS)
    for name, make in effects.LOOPS.items():
        yield name, lambda: levelled(make(), LOOP_LOUDNESS)
    for name, make in voices.CALLS.items():
        yield name, lambda: levelled(synth.room(make()), VOICE_LOUDNESS)


if __name__ == "__main__":
    for name, render in clips():
        if name in sys.argv[1:] or len(sys.argv) == 1:
            synth.reseed(name)
            write(name, render())
