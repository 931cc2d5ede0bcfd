#!/usr/bin/env python3
"""Key to screen of the real game in a 640 x 480 window, as a player meets it.

python3 latenz.py GAMEFOLDER HELPER FLOOR LIBRARYWAY [PRESSES] [RUNS]

HELPER (stakko_tastenlatenz) sends keys through XTest and reads the window back until its picture
changes. Measured in the main menu (Down and Up in turn, the whole window) and in a game at level 1
(Left and Right in turn, the well only), and for two bare programs that read their keys at 60 ticks a
second and draw after the tick: FLOOR (stakko_xlibtakt, plain Xlib, its picture sent at once) and
LIBRARYWAY (stakko_referenztakt, as the library's manual writes one). Median and 90th percentile of
PRESSES presses (default 120) per run, for RUNS runs (default 3).
"""
import os
import subprocess
import sys
import time

# The measurements drive the game with the whole-program scenarios' own tools.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import szenarien  # noqa: E402
from stakko_e2e import Fehlschlag, Sitzung  # noqa: E402

# The well in window pixels (game pixels 110..210 across, all rows, doubled).
BRUNNEN = (220, 0, 200, 480)


def fenster_id(spiel):
    return str(int(spiel.fenster, 0))


def messen(spiel, helfer, tasten, anzahl, bereich=None):
    argumente = [helfer, fenster_id(spiel), tasten[0], tasten[1], str(anzahl)]
    if bereich:
        argumente += [str(wert) for wert in bereich]
    ausgabe = spiel.x(*argumente, timeout=anzahl * 3 + 30).decode().split()
    werte = sorted(float(w) for w in ausgabe if w != "-")
    return werte, len(ausgabe) - len(werte)


def kennzahlen(werte):
    if not werte:
        return float("nan"), float("nan")
    return werte[len(werte) // 2], werte[min(len(werte) - 1, (len(werte) * 9) // 10)]


def spiel_messen(spielordner, helfer, anzahl):
    with Sitzung(spielordner, szenarien.EINSTELLUNGEN) as spiel:
        szenarien.bis_zum_hauptmenue(spiel)
        time.sleep(1)
        menue = messen(spiel, helfer, ("Down", "Up"), anzahl)
        spiel.warten(szenarien.hauptmenue, "main menu after the presses")
        szenarien.vom_hauptmenue_ins_spiel(spiel)
        time.sleep(1)
        im_spiel = messen(spiel, helfer, ("Left", "Right"), anzahl, BRUNNEN)
        if not szenarien.spielfeld(spiel.bild()):
            raise Fehlschlag("the game was over before the presses ended")
    return menue, im_spiel


def referenz_messen(programm, titel, helfer, anzahl):
    sitzung = Sitzung(None)
    try:
        sitzung._xvfb_starten()
        sitzung.spiel = subprocess.Popen([programm], env=sitzung.umgebung(), stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        ende = time.time() + 20
        while time.time() < ende and not sitzung.fenster:
            ids = sitzung.x("xdotool", "search", "--name", titel, pruefen=False).split()
            if ids:
                sitzung.fenster = ids[-1].decode()
            time.sleep(0.1)
        if not sitzung.fenster:
            raise Fehlschlag("no window of %s" % titel)
        time.sleep(1)
        return messen(sitzung, helfer, ("Left", "Right"), anzahl)
    finally:
        sitzung.schliessen()


def zeile(name, laeufe):
    teile = []
    for werte, verpasst in laeufe:
        median, p90 = kennzahlen(werte)
        teile.append("%5.1f/%5.1f%s" % (median, p90, " (%d missed)" % verpasst if verpasst else ""))
    print("%-22s median/p90 ms per run: %s" % (name, "   ".join(teile)))


def main():
    spielordner, helfer, boden, bibliothek = sys.argv[1:5]
    anzahl = int(sys.argv[5]) if len(sys.argv) > 5 else 120
    runden = int(sys.argv[6]) if len(sys.argv) > 6 else 3
    szenarien.SPIELORDNER = spielordner
    laeufe = [spiel_messen(spielordner, helfer, anzahl) for _ in range(runden)]
    boeden = [referenz_messen(boden, "Xlibtakt", helfer, anzahl) for _ in range(runden)]
    referenzen = [referenz_messen(bibliothek, "Referenztakt", helfer, anzahl) for _ in range(runden)]
    print("load average at the end: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
    print("%d presses per run, key through XTest until the window's picture changes" % anzahl)
    zeile("main menu", [lauf[0] for lauf in laeufe])
    zeile("in game (level 1)", [lauf[1] for lauf in laeufe])
    zeile("bare Xlib (the floor)", boeden)
    zeile("bare, library's way", referenzen)


if __name__ == "__main__":
    main()
