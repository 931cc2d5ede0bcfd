#!/usr/bin/env python3
"""Compares folders of screenshots pixel by pixel: python3 bildvergleich.py BEFORE[:BEFORE...] AFTER [DIFFERENCES].

Meant for `make screenshots` before and after a change that should change nothing a player sees.
BEFORE may name several runs of the same build, joined by ":": a picture that depends on timing (a
blinking arrow, the random pieces of a game) differs from run to run, and the picture after counts as
the same when it matches the one of any run. Every PNG of either side gets one line: "same", the pixels that differ with the box around them (in the
pixels of the picture and, for a window of a multiple of 320 x 240, in the game's own pixels) and the
largest difference of a colour channel, or what is missing. With DIFFERENCES, a picture of each pair
that differs is written there: the picture before, faded, with every changed pixel in red.
Ends with status 0 when every picture is the same in both folders, 1 otherwise.
"""
import os
import subprocess
import sys

from stakko_e2e import SPIELBREITE, SPIELHOEHE, Bildschirm, ppm_lesen

# The real ImageMagick: a "convert" earlier on the PATH may be a stand-in that knows fewer formats.
UMWANDLER = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"


def laden(pfad):
    """The picture as 8-bit RGB, whatever the PNG holds (an alpha channel, 16 bits, a palette)."""
    ausgabe = subprocess.run([UMWANDLER, pfad, "-alpha", "off", "-depth", "8", "ppm:-"],
                             check=True, stdout=subprocess.PIPE).stdout
    return ppm_lesen(ausgabe)


def unterschiede(vorher, nachher):
    """The changed pixels as (x, y) and the largest difference of one colour channel."""
    a, b = vorher.daten, nachher.daten
    if a == b:
        return [], 0
    pixel, groesste = [], 0
    for i in range(0, len(a), 3):
        if a[i:i + 3] != b[i:i + 3]:
            pixel.append(((i // 3) % vorher.breite, (i // 3) // vorher.breite))
            groesste = max(groesste, *(abs(p - q) for p, q in zip(a[i:i + 3], b[i:i + 3])))
    return pixel, groesste


def beschreibung(bild, pixel, groesste):
    xs = [x for x, _ in pixel]
    ys = [y for _, y in pixel]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    anteil = 100.0 * len(pixel) / (bild.breite * bild.hoehe)
    text = "%d pixels differ (%.2f %%) in x %d-%d, y %d-%d" % (len(pixel), anteil, x0, x1, y0, y1)
    if bild.breite % SPIELBREITE == 0 and bild.hoehe % SPIELHOEHE == 0:
        sx, sy = bild.breite // SPIELBREITE, bild.hoehe // SPIELHOEHE
        text += " (game pixels x %d-%d, y %d-%d)" % (x0 // sx, x1 // sx, y0 // sy, y1 // sy)
    return text + ", channels by up to %d" % groesste


def differenzbild(vorher, pixel, pfad):
    """The picture before at a quarter of its brightness, with every changed pixel in full red."""
    daten = bytearray(v // 4 for v in vorher.daten)
    for x, y in pixel:
        i = (y * vorher.breite + x) * 3
        daten[i:i + 3] = b"\xff\x00\x00"
    Bildschirm(vorher.breite, vorher.hoehe, bytes(daten)).speichern(pfad)


def paar(vorher_pfad, nachher):
    """(changed pixels, largest channel difference, picture before), or a text saying why there is no pair."""
    vorher = laden(vorher_pfad)
    if (vorher.breite, vorher.hoehe) != (nachher.breite, nachher.hoehe):
        return "size differs: %d x %d, then %d x %d" % (vorher.breite, vorher.hoehe, nachher.breite, nachher.hoehe)
    return unterschiede(vorher, nachher) + (vorher,)


def vergleichen(vorher_ordner, nachher_ordner, differenzen=None):
    """One line per picture on standard output; True when every picture is the same."""
    laeufe = vorher_ordner.split(":")
    namen = sorted({n for ordner in laeufe + [nachher_ordner] for n in os.listdir(ordner)
                    if n.lower().endswith(".png")})
    gleich = 0
    for name in namen:
        vorher_pfade = [os.path.join(ordner, name) for ordner in laeufe]
        fehlt = [ordner for ordner, pfad in zip(laeufe, vorher_pfade) if not os.path.exists(pfad)]
        if not os.path.exists(os.path.join(nachher_ordner, name)):
            fehlt.append(nachher_ordner)
        if fehlt:
            print("%-40s missing in %s" % (name, fehlt[0]))
            continue
        nachher = laden(os.path.join(nachher_ordner, name))
        # The run closest to the picture after is the one to report.
        ergebnisse = [paar(pfad, nachher) for pfad in vorher_pfade]
        paare = [e for e in ergebnisse if not isinstance(e, str)]
        if not paare:
            print("%-40s %s" % (name, ergebnisse[0]))
            continue
        pixel, groesste, vorher = min(paare, key=lambda e: len(e[0]))
        if not pixel:
            gleich += 1
            print("%-40s same" % name)
            continue
        print("%-40s %s" % (name, beschreibung(vorher, pixel, groesste)))
        if differenzen:
            os.makedirs(differenzen, exist_ok=True)
            differenzbild(vorher, pixel, os.path.join(differenzen, name))
    print("%d of %d pictures the same" % (gleich, len(namen)))
    return gleich == len(namen)


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: bildvergleich.py BEFORE[:BEFORE...] AFTER [DIFFERENCES]")
    sys.exit(0 if vergleichen(*sys.argv[1:]) else 1)


if __name__ == "__main__":
    main()
