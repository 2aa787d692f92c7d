"""The kitchen's and the buttons' sounds, by the name of their file."""
import numpy as np

from synth import (TURN, bell, bubble, curve, decay, glide, hertz, horn, knock, mallet, mix, noise, ring, run, scatter,
                   times, uniform)


def crackle(seconds, count, low=1800):
    return scatter(seconds, count, lambda _: noise(0.03, low, 9000) * decay(0.03, 260, 0.0005))


def coin(pitch):
    return mix((0, bell(pitch, 0.08) * 0.7), (0.06, bell(pitch * 4 / 3, 0.45) * decay(0.45, 6)))


def ticking(beats, step, high, low):
    return ring(beats * step, mix(*[((i + 0.1) * step, knock(low if i % 2 else high)) for i in range(beats)]))


def scorch(hiss, sting):
    """A flare, and two falling notes that say "oh no" over the other stations."""
    flare = (noise(1.3, *hiss) * 0.3 + crackle(1.3, 70) * 0.5) * decay(1.3, 2.4, 0.05)
    notes = [(0.08 + 0.24 * i, horn([hertz(note), hertz(note - i)], 0.22 + 0.2 * i) * 0.8) for i, note in enumerate(sting)]
    return mix((0, flare), *notes)


def pour(seconds, first, last, hiss):
    """The bubbles rise in pitch as the glass fills. It ends by itself: nothing stops a pour that starts late."""
    stream = scatter(seconds, round(70 * seconds), lambda at: bubble((first + (last - first) * at) * uniform(0.75, 1.3), 0.05))
    return (stream + noise(seconds, 1500, 5000) * hiss) * curve(seconds, [0, 1, 1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.3, 0.1, 0])


def kettle():
    whistle = glide(1.1, [1300, 1680, 1760, 1740]) * curve(1.1, [0, 0.2, 0.35, 0.3, 0])
    return mix((0, bell(2300, 0.25) * 0.5), (0.05, whistle + noise(1.1, 2500, 7000) * curve(1.1, [0, 0.12, 0.1, 0])))


def fanfare():
    call = [(0, 67, 0.14), (0.14, 72, 0.14), (0.28, 76, 0.14), (0.42, 79, 0.3), (0.78, 76, 0.14), (0.92, 79, 0.14)]
    chord = [(1.08, horn([hertz(note)] * 2, 1.3) * 0.55) for note in (60, 67, 76, 84)]
    return mix(*[(at, horn([hertz(note)] * 2, length)) for at, note, length in call], *chord,
               (1.08, run(bell, [84, 88, 91, 96, 100], 0.07) * 0.35))


def lament():
    steps = [(0.38 * i, horn([hertz(note), hertz(note - 0.3)], 0.36)) for i, note in enumerate((62, 61, 60))]
    return mix(*steps, (1.14, horn([hertz(59), hertz(59), hertz(57.5)], 1.1)))


def scribble():
    return mix(*[(0.13 * i, noise(0.12, 1800 + 500 * (i % 2), 6000) * curve(0.12, [0, 1, 0.6, 0])) for i in range(5)])


def trash():
    swish = noise(0.2, 500, 3000) * curve(0.2, [0, 0.15, 0.3, 0])
    lid = sum(bell(pitch, 0.4) for pitch in (410, 587, 733)) * decay(0.4, 9) * 0.25
    return mix((0, swish), (0.17, glide(0.22, [150, 60]) * decay(0.22, 14)), (0.19, lid))


def popcorn():
    return noise(3, 90, 400) * 0.05 + scatter(3, 34, lambda _: knock(uniform(380, 900), 0.08))


def burner():
    flutter = 1 + 0.18 * np.sin(TURN * 7 * times(3)) + 0.1 * np.sin(TURN * 11 * times(3))
    return noise(3, 110, 650) * flutter * 0.5 + noise(3, 2500, 6000) * 0.07 + crackle(3, 25, 900) * 0.5


ONE_SHOTS = {
    "button_click": lambda: mix((0, bubble(520, 0.09)), (0, knock(1250) * 0.45)),
    "play_sound": lambda: mix((0, run(mallet, [72, 76, 79, 84], 0.065)), (0.2, bell(hertz(96), 0.7) * 0.3)),
    "button_click_error": lambda: mix((0, horn([196, 190], 0.11)), (0.14, horn([156, 146], 0.22))),
    "ku_sucess": lambda: mix((0, knock(700)), (0.1, knock(760)), (0.22, run(bell, [79, 84, 88, 91], 0.08) * 0.6)),
    "chalk_sound": scribble,
    "coin_collect": lambda: mix((0, coin(1568)), (0.09, coin(1976) * 0.6)),
    "reward_collect": lambda: mix((0, run(bell, [72, 74, 76, 79, 81, 84, 88, 91], 0.055) * 0.6),
                                  *[(0.45 + 0.09 * i, coin(uniform(1500, 2300)) * 0.5) for i in range(5)]),
    "game_win": fanfare,
    "game_lose": lament,
    "ing_raw_tap": lambda: mix((0, glide(0.14, [420, 210, 150]) * decay(0.14, 20)),
                               (0, noise(0.07, 700, 3000) * decay(0.07, 60) * 0.25)),
    "ing_cooked_tap": lambda: mix((0, bubble(640, 0.08)), (0.035, bell(2480, 0.22) * decay(0.22, 16) * 0.55)),
    "burn_fryer": lambda: scorch((2500, 9000), (70, 66)),
    "burn_burner": lambda: scorch((150, 1400), (65, 61)),
    "burn_oven": lambda: scorch((600, 3000), (58, 54)),
    "oven_ready": lambda: bell(1760, 1.4),
    "drink_pouring_start": lambda: mix((0, knock(480) * 0.8), (0.05, pour(1.05, 420, 520, 0.1))),
    "drink_pouring_continus": lambda: pour(3.2, 500, 1150, 0.14),
    "drink_tea_pouring": lambda: pour(3.2, 760, 1700, 0.04),
    "drink_tea_pot_sound": kettle,
    "trash": trash,
    "drink_ready": lambda: mix((0, bubble(700) * 0.8), (0.06, run(lambda pitch: mallet(pitch, 0.45), [86, 93], 0.09))),
    "time_end_bell": lambda: mix(*[(0.055 * i, bell(1175, 0.9) * (1 - 0.03 * i)) for i in range(14)]),
    "customer_arive": lambda: run(lambda pitch: bell(pitch, 0.5) * decay(0.5, 3), [83, 79], 0.16),
    "order_recieve_sound": lambda: mix((0, noise(0.06, 2000, 8000) * decay(0.06, 50) * 0.3), (0.03, coin(1319))),
}

LOOPS = {
    "time_end_clock_tick": lambda: ticking(4, 0.5, 1150, 820),
    "oven_timer": lambda: ticking(8, 0.25, 2100, 1750) + ring(2, noise(2, 70, 220)) * 0.05,
    "cooking_boiler": lambda: noise(3, 100, 500) * 0.1 + scatter(3, 110, lambda _: bubble(uniform(170, 520), 0.09)),
    "cooking_burner": burner,
    "cooking_fryer": lambda: noise(3, 3000, 9000) * 0.22 + crackle(3, 260) * 0.55,
    "salad_maker": popcorn,
}
