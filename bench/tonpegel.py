#!/usr/bin/env python3
"""What the game sends to the sound card, measured: python3 tonpegel.py GAMEFOLDER [SECONDS].

The game plays in a virtual display with ALSA's default device writing into a file: the intro, the
main menu, then an endless game played by quick moves, turns, holds and hard drops (locks, moves,
turns, rows and their sounds over the music, often at once) until it is lost. Prints the peak, the
samples at full scale, the loudness, the share of the lows and of the side signal of the whole run.
Not part of `make test`: a measurement for the sound's makers.
"""
import math
import os
import random
import struct
import sys
import time

# The measurements drive the game with the whole-program scenarios' own tools.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import szenarien  # noqa: E402
from stakko_e2e import Sitzung  # noqa: E402

# Allegro's ALSA driver mixes 16-bit unsigned stereo: 0x8000 is silence.
STILLE = 0x8000


def lesen(pfad):
    with open(pfad, "rb") as datei:
        daten = datei.read()
    werte = struct.unpack("<%dH" % (len(daten) // 2), daten[:len(daten) // 2 * 2])
    return [w - STILLE for w in werte[0::2]], [w - STILLE for w in werte[1::2]]


def auswerten(links, rechts, rate=44100):
    spitze = max(max(map(abs, links)), max(map(abs, rechts)))
    voll = sum(1 for w in links + rechts if w >= 32767 or w <= -32768)
    quadrate = sum(w * w for w in links) + sum(w * w for w in rechts)
    a = 1.0 - math.exp(-2.0 * math.pi * 250.0 / rate)
    t1 = t2 = tiefe = seite = mitte = 0.0
    for l, r in zip(links, rechts):
        m, s = 0.5 * (l + r), 0.5 * (l - r)
        t1 += a * (m - t1)
        t2 += a * (t1 - t2)
        tiefe += t2 * t2
        mitte += m * m
        seite += s * s
    n = max(1, len(links))
    rms = math.sqrt(quadrate / (2.0 * n)) / 32768.0
    return {
        "seconds": n / rate,
        "peak": spitze / 32768.0,
        "peak_dbfs": 20 * math.log10(max(spitze, 1) / 32768.0),
        "full_scale_samples": voll,
        "rms_dbfs": 20 * math.log10(max(rms, 1e-9)),
        "low_share": tiefe / max(mitte, 1e-9),
        "side_share": seite / max(mitte + seite, 1e-9),
    }


def spielen(spiel, sekunden):
    tasten = ["Left", "Right", "Up", "a", "s", "space", "Down"]
    ende = time.time() + sekunden
    zufall = random.Random(7)
    while time.time() < ende and szenarien.spielfeld(spiel.bild()):
        for _ in range(zufall.randint(0, 3)):
            spiel.taste(zufall.choice(tasten[:2] + tasten[3:6]), 2, 2)
        spiel.taste("Up", 2, 4)


def main():
    spielordner = os.path.abspath(sys.argv[1])
    szenarien.SPIELORDNER = spielordner
    sekunden = float(sys.argv[2]) if len(sys.argv) > 2 else 60.0
    with Sitzung(spielordner, szenarien.EINSTELLUNGEN) as spiel:
        ton = os.path.join(spiel.ordner, "ton.raw")
        szenarien.alsa_einrichten(spiel, szenarien.ALSA_DATEI % ton)
        szenarien.bis_zum_hauptmenue(spiel)
        time.sleep(2)
        szenarien.vom_hauptmenue_ins_spiel(spiel)
        spielen(spiel, sekunden)
        time.sleep(3)
        links, rechts = lesen(ton)
    for name, wert in auswerten(links, rechts).items():
        print("%-20s %s" % (name, ("%.3f" % wert) if isinstance(wert, float) else wert))


if __name__ == "__main__":
    main()
