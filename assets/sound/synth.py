"""The building blocks of our effects and voices. A sound is a numpy array of samples at RATE."""
import numpy as np

RATE = 44100
TURN = 2 * np.pi
chance = np.random.default_rng(0)


def reseed(name):
    """Gives each clip chance of its own, so that changing one leaves the others as they were."""
    global chance
    chance = np.random.default_rng(list(name.encode()))


def uniform(low, high):
    return chance.uniform(low, high)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, points):
    """A line through evenly spaced points."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(points)), points)


def hertz(note):
    """Of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def decay(seconds, rate, attack=0.002):
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-t * rate) * np.minimum((seconds - t) / 0.02, 1)


def glide(seconds, pitches, partials=(1,)):
    """A tone that slides through the pitches, with these strengths of its harmonics."""
    phase = TURN * np.cumsum(curve(seconds, pitches)) / RATE
    return sum(strength * np.sin(phase * (i + 1)) for i, strength in enumerate(partials))


def noise(seconds, low, high):
    """Between two frequencies. It is filtered as a ring, so its end runs into its start."""
    count = round(seconds * RATE)
    f = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = np.fft.irfft(np.fft.rfft(chance.normal(size=count)) / (1 + (low / f) ** 4) / (1 + (f / high) ** 4), count)
    return band / band.std()


def struck(pitch, seconds, partials):
    """Something hit once; a partial is (ratio to the pitch, strength, how fast it dies)."""
    t = times(seconds)
    return sum(strength * np.sin(TURN * pitch * ratio * t) * decay(seconds, rate)
               for ratio, strength, rate in partials if pitch * ratio < RATE / 2.2)


def bell(pitch, seconds=1.2):
    return struck(pitch, seconds, [(1, 1, 4), (1.004, 0.4, 4), (2.76, 0.35, 7), (5.4, 0.15, 12), (8.9, 0.05, 20)])


def mallet(pitch, seconds=0.5):
    return struck(pitch, seconds, [(1, 1, 8), (4, 0.3, 22), (9.9, 0.08, 50)])


def knock(pitch, seconds=0.12):
    return struck(pitch, seconds, [(1, 1, 42), (2.3, 0.5, 70), (3.9, 0.25, 110)])


def horn(pitches, seconds):
    wobble = 1 + 0.12 * np.sin(TURN * 5.5 * times(seconds))
    return glide(seconds, pitches, [0.62 ** i for i in range(9)]) * decay(seconds, 1.6, 0.025) * wobble


def bubble(pitch, seconds=0.07):
    return glide(seconds, [pitch, pitch * 1.7]) * decay(seconds, 3.5 / seconds, 0.004)


def mix(*parts):
    """Of (start in seconds, sound) pairs."""
    placed = [(round(start * RATE), sound) for start, sound in parts]
    whole = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        whole[start:start + len(sound)] += sound
    return whole


def run(instrument, notes, step):
    return mix(*[(i * step, instrument(hertz(note))) for i, note in enumerate(notes)])


def ring(seconds, sound):
    """Folds whatever rings on past the length back onto the start, which makes a loop without a seam."""
    count = round(seconds * RATE)
    whole = np.zeros((count, *sound.shape[1:]))
    for start in range(0, len(sound), count):
        piece = sound[start:start + count]
        whole[:len(piece)] += piece
    return whole


def scatter(seconds, count, make):
    """A loop of `count` small sounds at random moments; `make` is told how far along, 0 to 1, each one is."""
    moments = chance.uniform(0, 1, count)
    return ring(seconds, mix(*[(at * seconds, make(at) * uniform(0.3, 1)) for at in moments]))


def room(sound, wetness=0.12):
    """A small kitchen's echo."""
    tail = noise(0.3, 300, 5000) * decay(0.3, 18, 0.012)
    count = len(sound) + len(tail)
    echo = np.fft.irfft(np.fft.rfft(sound, count) * np.fft.rfft(tail / np.linalg.norm(tail), count), count)
    return mix((0, sound), (0, echo * wetness))
