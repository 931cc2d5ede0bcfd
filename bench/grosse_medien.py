#!/usr/bin/env python3
"""The player's large files in the real game (virtual display, ALSA writing to a file):
python3 bench/grosse_medien.py GAMEFOLDER TONEFILEHELPER

For a 6000 x 4000 photo (24-bit BMP and run-length TGA) and a ten-minute stereo Ogg at 44.1 kHz:
the time from choosing the preview until the photo is on screen or the track is heard (measured
through screenshots and the sound file: coarse, a screenshot can wait while the game loads), the
game's processor time over the same span (the game idles at a few percent otherwise), and the game's peak memory
(VmHWM) and resident memory (VmRSS) after the preview and three seconds into a game with that
choice. TONEFILEHELPER is build/tests/stakko_tondatei. Works with the game of any version, so the
same run measures before and after a change.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import szenarien  # noqa: E402
from szenarien import (ALSA_STEREO, EINSTELLUNGEN, alsa_einrichten, foto_sichtbar, tonhoehe,  # noqa: E402
                       uebernehmen_und_spielen, zum_anpassen)
from stakko_e2e import Fehlschlag, Sitzung  # noqa: E402

TON = 440.0


def speicher(spiel):
    werte = {}
    with open("/proc/%d/status" % spiel.spiel.pid) as datei:
        for zeile in datei:
            if zeile.startswith(("VmHWM", "VmRSS")):
                name, wert = zeile.split(":")
                werte[name] = int(wert.split()[0]) // 1024
    return werte


def rechenzeit(spiel):
    """Processor seconds the game has used so far."""
    with open("/proc/%d/stat" % spiel.spiel.pid) as datei:
        felder = datei.read().rsplit(")", 1)[1].split()
    return (int(felder[11]) + int(felder[12])) / os.sysconf("SC_CLK_TCK")


def bmp_schreiben(pfad, breite=6000, hoehe=4000):
    """An uncompressed 24-bit BMP, sky over sea like the scenario's photo."""
    import struct
    zeile = breite * 3
    kopf = b"BM" + struct.pack("<IHHIIiiHHIIiiII", 54 + zeile * hoehe, 0, 0, 54, 40, breite, hoehe, 1, 24, 0,
                               zeile * hoehe, 2835, 2835, 0, 0)
    with open(pfad, "wb") as datei:
        datei.write(kopf)
        for r, g, b in reversed(szenarien.FOTOFARBEN):  # bottom-up
            datei.write(bytes((b, g, r)) * breite * (hoehe // 2))


def im_spiel(spiel, ergebnis, zeilen):
    """Accepts the choice (ZEILEN lines below the cursor), starts an endless game and measures it
    three seconds in."""
    uebernehmen_und_spielen(spiel, zeilen)
    time.sleep(3)
    ergebnis["in a game"] = speicher(spiel)


def foto(spielordner, name, schreiben):
    ergebnis = {}
    with Sitzung(spielordner, EINSTELLUNGEN) as spiel:
        alsa_einrichten(spiel, ALSA_STEREO % os.path.join(spiel.ordner, "ton.raw"))
        ordner = os.path.join(spiel.spielpfad, "graphics", "custom")
        os.makedirs(ordner, exist_ok=True)
        schreiben(os.path.join(ordner, name))
        zum_anpassen(spiel)
        ergebnis["customise screen"] = speicher(spiel)
        spiel.taste("Right")
        time.sleep(1)  # the screen settles; the file written just before is on its way to the disk
        anfang, rechnen = time.time(), rechenzeit(spiel)
        spiel.taste("Return")
        try:
            spiel.warten(lambda b: foto_sichtbar(b), "the photo", 30)
        except Fehlschlag:
            ergebnis["preview"] = "refused (the game ends)" if not spiel.laeuft() else "not shown"
            return ergebnis
        ergebnis["preview s"] = round(time.time() - anfang - 0.1, 2)  # the key is held 0.1 s
        ergebnis["preview cpu s"] = round(rechenzeit(spiel) - rechnen, 2)
        ergebnis["after the preview"] = speicher(spiel)
        im_spiel(spiel, ergebnis, 4)
    return ergebnis


def track(spielordner, tonhelfer):
    ergebnis = {}
    with Sitzung(spielordner, EINSTELLUNGEN) as spiel:
        ton = os.path.join(spiel.ordner, "ton.raw")
        alsa_einrichten(spiel, ALSA_STEREO % ton)
        ordner = os.path.join(spiel.spielpfad, "music", "custom")
        os.makedirs(ordner, exist_ok=True)
        subprocess.check_call([tonhelfer, os.path.join(ordner, "Zehn Minuten.ogg"), "10", "44100", str(TON), "2"])
        zum_anpassen(spiel)
        ergebnis["customise screen"] = speicher(spiel)
        spiel.taste("Down")
        spiel.taste("Down")
        spiel.taste("Left")
        time.sleep(1)
        anfang, rechnen = time.time(), rechenzeit(spiel)
        spiel.taste("Return")
        while time.time() - anfang < 60 and abs(tonhoehe(ton, 0.1) - TON) > TON * 0.05:
            pass
        ergebnis["preview s"] = round(time.time() - anfang - 0.1, 2)
        ergebnis["preview cpu s"] = round(rechenzeit(spiel) - rechnen, 2)
        ergebnis["after the preview"] = speicher(spiel)
        im_spiel(spiel, ergebnis, 2)
    return ergebnis


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    spielordner, tonhelfer = sys.argv[1:]
    szenarien.SPIELORDNER = spielordner
    print("6000 x 4000 BMP (24 bit):", foto(spielordner, "Foto.bmp", bmp_schreiben))
    print("6000 x 4000 TGA (run-length):", foto(spielordner, "Urlaub.tga", szenarien.foto_schreiben))
    print("ten-minute Ogg (stereo, 44.1 kHz):", track(spielordner, tonhelfer))
