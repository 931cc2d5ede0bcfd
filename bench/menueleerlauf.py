#!/usr/bin/env python3
"""The game idle on the menu screens past the main menu, in a 640 x 480 window.

python3 menueleerlauf.py GAMEFOLDER [SECONDS] [RUNS]

Processor time of the game (no sound card) while it waits on the game-mode menu, the level select of
the forty-line game, the settings screen, the customise screen and the controls screen, with nothing
pressed: the same probe as bench/fenster.sh's main menu, a fresh game for each screen and run. Every
figure is the median of RUNS runs (default 3).
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import messungen  # noqa: E402
import szenarien  # noqa: E402
from stakko_e2e import Sitzung  # noqa: E402


def spielmodusmenue(spiel):
    szenarien.bis_zum_hauptmenue(spiel)
    spiel.taste("Return")
    spiel.warten(szenarien.spielmodusmenue, "game-mode menu")


# The screens and the way to each from the start.
BILDSCHIRME = (
    ("game-mode menu", spielmodusmenue),
    ("level select (40 lines)", lambda spiel: szenarien.zur_levelauswahl(spiel, 1)),
    ("settings", szenarien.zu_den_einstellungen),
    ("customise", szenarien.zum_anpassen),
    ("controls", szenarien.zur_steuerung),
)


def probe(spielordner, weg, sekunden):
    with Sitzung(spielordner, szenarien.EINSTELLUNGEN) as spiel:
        weg(spiel)
        time.sleep(1)  # the boxes are typed and the fade is over
        messung = messungen.Probe(spiel.spiel.pid, spiel.xvfb.pid)
        time.sleep(sekunden)
        return messung.ende()


def main():
    spielordner = sys.argv[1]
    sekunden = float(sys.argv[2]) if len(sys.argv) > 2 else 15.0
    runden = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    szenarien.SPIELORDNER = spielordner
    for name, weg in BILDSCHIRME:
        proben = [probe(spielordner, weg, sekunden) for _ in range(runden)]
        print("%-24s %2.0f s: game %s -> median %5.2f %%; X server median %5.2f %%" % (
            name, sekunden, " ".join("%5.2f" % p[0] for p in proben), messungen.median(p[0] for p in proben),
            messungen.median(p[1] for p in proben)))
    print("load average at the end: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))


if __name__ == "__main__":
    main()
