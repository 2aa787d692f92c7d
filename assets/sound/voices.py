"""The customers' wordless calls: a buzz with a tune, shaped into vowels."""
import numpy as np

from synth import RATE, TURN, curve, mix, noise, times

# A speaker's pitch in hertz, and how much smaller than a man's their mouth is.
WOMAN, MAN, CHILD = (245, 1.17), (125, 1.0), (340, 1.33)

# Three resonances, and the loudness, of each shape of the mouth.
SHAPES = {
    "a": (760, 1200, 2550, 1), "e": (500, 1850, 2500, 0.9), "i": (300, 2250, 3000, 0.7), "o": (480, 850, 2500, 0.9),
    "u": (330, 800, 2300, 0.7), "@": (560, 1350, 2450, 0.8), "m": (250, 1000, 2200, 0.4), "l": (340, 1150, 2800, 0.5),
}
RESONANCES = ((90, 1), (130, 0.7), (200, 0.3))  # Width in hertz, and strength.
PAUSE = 0.025


def syllable(speaker, sounds, seconds, semitones, growl=0):
    """Glides through the shapes in `sounds`; an "h" in front breathes first."""
    pitch, smallness = speaker
    *centres, loudness = [curve(seconds, track) for track in zip(*[SHAPES[s] for s in sounds.lstrip("h")])]
    t = times(seconds)
    tune = pitch * 2 ** ((curve(seconds, semitones) + 0.22 * np.sin(TURN * 6 * t) + 0.1 * noise(seconds, 4, 30)) / 12)
    phase = TURN * np.cumsum(tune) / RATE
    voice = np.zeros_like(t)
    for harmonic in range(1, int(5000 / pitch)):
        gain = sum(strength / (1 + ((tune * harmonic - centre * smallness) / width) ** 2)
                   for centre, (width, strength) in zip(centres, RESONANCES))
        voice += (gain + 0.35 / harmonic) / harmonic ** 0.6 * np.sin(phase * harmonic)
    voice *= loudness / voice.std() * (1 + growl * np.sin(phase / 4))
    voice += noise(seconds, 1200, 4500) * 0.03 * loudness
    voice *= np.sin(np.minimum(t / 0.04, 1) * np.pi / 2) * np.sin(np.minimum((seconds - t) / 0.09, 1) * np.pi / 2) ** 2
    if not sounds.startswith("h"):
        return voice
    return mix((0, noise(0.11, 600 * smallness, 2600 * smallness) * curve(0.11, [0, 0.16, 0.14, 0])), (0.06, voice))


def call(speaker, *syllables, growl=0):
    def render():
        parts, start = [], 0
        for each in syllables:
            parts.append((start, syllable(speaker, *each, growl)))
            start += len(parts[-1][1]) / RATE - PAUSE
        return mix(*parts)
    return render


# Pleasure rises or arches; sadness sinks slowly; anger is low, short and rough.
CALLS = {
    "f_hello1": call(WOMAN, ("haai", 0.36, [2, 6, 5, 8])),
    "f_hello2": call(WOMAN, ("hel", 0.16, [3, 4]), ("loou", 0.34, [8, 7, 4, 6])),
    "f_hello3": call(WOMAN, ("iuu", 0.2, [7, 9]), ("huu", 0.28, [5, 4, 5])),
    "f_hello_sigh": call(WOMAN, ("haa@", 0.6, [4, 1, -2, -4])),
    "f_fabulas": call(WOMAN, ("uu", 0.16, [4, 7]), ("la", 0.14, [5, 5]), ("laa", 0.34, [9, 11, 7])),
    "f_ilove_it": call(WOMAN, ("uaaau", 0.55, [1, 8, 10, 6, 3])),
    "f_perfect": call(WOMAN, ("@a", 0.14, [2, 3]), ("haa", 0.3, [9, 10, 6])),
    "f_thisis_delicious": call(WOMAN, ("iam", 0.22, [3, 7, 6]), ("iamm", 0.34, [6, 10, 7])),
    "f_ummm": call(WOMAN, ("mm", 0.62, [0, 6, 8, 4, 1])),
    "f_good_bye_happy": call(WOMAN, ("la", 0.14, [5, 6]), ("la", 0.14, [8, 9]), ("laai", 0.34, [12, 10, 11])),
    "f_good_bye_normal": call(WOMAN, ("mm", 0.16, [2, 2]), ("hmm", 0.26, [1, -1, -1])),
    "f_icant_take_this": call(WOMAN, ("@", 0.13, [4, 3]), ("@", 0.13, [2, 1]), ("h@@m", 0.34, [5, -1, -5]), growl=0.4),
    "m_hello": call(MAN, ("he", 0.15, [2, 4]), ("loou", 0.34, [8, 6, 3, 5])),
    "m_ummm": call(MAN, ("mm", 0.62, [0, 6, 9, 4, 1])),
    "m_thats_it": call(MAN, ("o", 0.15, [2, 4]), ("hoo", 0.32, [10, 11, 6])),
    "m_good_bye_normal": call(MAN, ("a", 0.14, [3, 4]), ("haai", 0.32, [7, 5, 8])),
    "m_good_bye_sad1": call(MAN, ("aaou", 0.65, [4, 3, -1, -4])),
    "m_good_by_sad2": call(MAN, ("o", 0.18, [4, 3]), ("moou", 0.48, [2, -1, -5]), growl=0.2),
    "mhuhh": call(MAN, ("h@@m", 0.3, [4, 0, -4]), growl=0.5),
    "m_sigh2": call(MAN, ("h@@u", 0.6, [2, -1, -4])),
    "m_clear_throth": call(MAN, ("@", 0.12, [-1, 0]), ("hemm", 0.24, [3, -2]), growl=0.8),
    "m_comeon": call(MAN, ("@m", 0.16, [1, 1]), ("oom", 0.4, [6, 4, -2]), growl=0.25),
    "m_please": call(MAN, ("liii", 0.5, [4, 8, 5, 7])),
    "m_sigh1": call(CHILD, ("aaou", 0.6, [4, 5, 0, -4])),
    "m_bye_bye": call(CHILD, ("iei", 0.18, [2, 5]), ("ieei", 0.36, [6, 9, 7])),
    "angry_man": call(MAN, ("hm@mm", 0.55, [-1, 1, -3, -5]), growl=0.6),
    "angry_woman": call(WOMAN, ("hm@mm", 0.5, [0, 2, -3, -5]), growl=0.45),
}
