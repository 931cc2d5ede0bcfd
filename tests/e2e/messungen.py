#!/usr/bin/env python3
"""Measures the real game in a 640 x 480 window: python3 messungen.py GAMEFOLDER SECONDS STARTHELPER.

Time from launch to the window and to the first intro frame, CPU of the game and of the X server
while idle in the main menu and while a game runs, and the game's peak resident memory.
"""
import os
import sys
import time

import szenarien
from stakko_e2e import Sitzung

TAKT = os.sysconf("SC_CLK_TCK")


def cpu_sekunden(pid):
    with open("/proc/%d/stat" % pid) as datei:
        felder = datei.read().rsplit(")", 1)[1].split()
    return (int(felder[11]) + int(felder[12])) / TAKT


def spitzenspeicher_mb(pid):
    with open("/proc/%d/status" % pid) as datei:
        for zeile in datei:
            if zeile.startswith("VmHWM:"):
                return int(zeile.split()[1]) / 1024.0
    return 0.0


def cpu_anteil(spiel, sekunden):
    """Per cent of one core used by the game and by Xvfb over the given wall time."""
    pids = (spiel.spiel.pid, spiel.xvfb.pid)
    vorher = [cpu_sekunden(p) for p in pids]
    anfang = time.time()
    time.sleep(sekunden)
    dauer = time.time() - anfang
    return [100.0 * (cpu_sekunden(p) - v) / dauer for p, v in zip(pids, vorher)]


def main():
    spielordner = sys.argv[1]
    sekunden = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
    helfer = sys.argv[3]
    szenarien.SPIELORDNER = spielordner
    with Sitzung(spielordner, szenarien.EINSTELLUNGEN) as spiel:
        zeiten = []
        for _ in range(5):
            ausgabe = spiel.x(helfer, spiel.spielpfad).split()
            zeiten.append((float(ausgabe[0]), float(ausgabe[1])))
        fenster = sorted(z[0] for z in zeiten)[len(zeiten) // 2] / 1000
        intro = sorted(z[1] for z in zeiten)[len(zeiten) // 2] / 1000
        spiel.starten()
        spiel.fenster_suchen()
        spiel.warten(szenarien.hauptmenue, "main menu")
        menue = cpu_anteil(spiel, sekunden)
        spiel.taste("Return")
        spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.hauptmenue(b), "game-mode menu")
        spiel.taste("Return")
        spiel.warten(lambda b: not szenarien.hauptmenue(b), "level select")
        time.sleep(0.3)
        spiel.taste("Return")
        spiel.warten(szenarien.spielfeld, "play screen")
        im_spiel = cpu_anteil(spiel, sekunden)
        speicher = spitzenspeicher_mb(spiel.spiel.pid)
    print("launch to window (median of 5):      %6.0f ms   (goal 150 ms)" % (fenster * 1000))
    print("launch to first intro frame (median): %6.0f ms   (goal 1000 ms)" % (intro * 1000))
    print("main menu, %2.0f s: game %5.1f %% of a core, X server %5.1f %%   (goal < 3 %%)" % (sekunden, *menue))
    print("in game,   %2.0f s: game %5.1f %% of a core, X server %5.1f %%   (goal < 3 %%)" % (sekunden, *im_spiel))
    print("peak resident memory:        %6.1f MB   (goal 80 MB)" % speicher)


if __name__ == "__main__":
    main()
