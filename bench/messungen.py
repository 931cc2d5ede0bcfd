#!/usr/bin/env python3
"""Measures the real game in a 640 x 480 window.

python3 messungen.py GAMEFOLDER SECONDS STARTHELPER [RUNS] [EMPTYWINDOW] [CARD]

Time from launch to the window and to the first intro frame, processor time of the game and of the
X server while idle in the main menu and while a game runs (keys are sent all through the sample, so
the game really plays), the game's peak resident memory, and the game's threads: processor time and
wake-ups per second of each. With EMPTYWINDOW (the bench program leeresfenster) the same samples are
taken of an empty Allegro window that only keeps the game's pace: the floor the library sets.
The main menu and a game are measured once more with a sound card (ALSA's default device writing into a
file), whose mixing runs in a thread of the library's; with CARD (the preloaded stakko_tonkarte) the file
device is paced like a real card, which takes no more than 44100 frames a second and runs dry when it is
not fed in time (its underruns are counted). Every figure is the median of RUNS runs (default 3).
"""
import os
import subprocess
import sys
import time

# The measurements drive the game with the whole-program scenarios' own tools.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
import szenarien  # noqa: E402
from stakko_e2e import Fehlschlag, Sitzung  # noqa: E402

TAKT = os.sysconf("SC_CLK_TCK")
# Held in turn during the game: the piece moves and turns but is never dropped, so the game keeps
# running for the whole sample.
SPIELTASTEN = ("Left", "a", "Right", "s")


def cpu_sekunden(pfad):
    with open(pfad + "/stat") as datei:
        felder = datei.read().rsplit(")", 1)[1].split()
    return (int(felder[11]) + int(felder[12])) / TAKT


def aufwachen(pfad):
    """Voluntary context switches: how often the thread went to sleep and was woken again."""
    with open(pfad + "/status") as datei:
        for zeile in datei:
            if zeile.startswith("voluntary_ctxt_switches:"):
                return int(zeile.split()[1])
    return 0


def spitzenspeicher_mb(pid):
    with open("/proc/%d/status" % pid) as datei:
        for zeile in datei:
            if zeile.startswith("VmHWM:"):
                return int(zeile.split()[1]) / 1024.0
    return 0.0


def faeden(pid):
    """Per thread (by position: 0 is the main thread, then in order of creation): CPU seconds and wake-ups."""
    wurzel = "/proc/%d/task" % pid
    stand = {}
    for tid in sorted(os.listdir(wurzel), key=int):
        try:
            stand[int(tid)] = (cpu_sekunden(wurzel + "/" + tid), aufwachen(wurzel + "/" + tid))
        except OSError:
            pass
    return stand


class Probe:
    """CPU of the program and of Xvfb, and of each of the program's threads, over a stretch of wall time."""

    def __init__(self, programm, xvfb):
        self.pids = (programm, xvfb)
        self.vorher = [cpu_sekunden("/proc/%d" % p) for p in self.pids]
        self.faeden_vorher = faeden(programm)
        self.anfang = time.time()

    def ende(self):
        dauer = time.time() - self.anfang
        anteile = [100.0 * (cpu_sekunden("/proc/%d" % p) - v) / dauer for p, v in zip(self.pids, self.vorher)]
        nachher = faeden(self.pids[0])
        je_faden = []
        for tid in sorted(nachher):
            cpu, wach = nachher[tid]
            cpu0, wach0 = self.faeden_vorher.get(tid, (0.0, 0))
            je_faden.append((100.0 * (cpu - cpu0) / dauer, (wach - wach0) / dauer))
        return anteile + [je_faden]


def spielen_waehrend(spiel, sekunden):
    """Samples while keys are held in turn; the game must still be on the play screen at the end."""
    probe = Probe(spiel.spiel.pid, spiel.xvfb.pid)
    ende = time.time() + sekunden
    n = 0
    while time.time() < ende:
        spiel.taste(SPIELTASTEN[n % len(SPIELTASTEN)], ticks=4, pause=20)
        n += 1
    ergebnis = probe.ende()
    if not szenarien.spielfeld(spiel.bild()):
        raise Fehlschlag("the game was over before the sample ended")
    return ergebnis


def ein_lauf(spielordner, sekunden, helfer, mit_startzeiten):
    with Sitzung(spielordner, szenarien.EINSTELLUNGEN) as spiel:
        zeiten = []
        for _ in range(5 if mit_startzeiten else 0):
            ausgabe = spiel.x(helfer, spiel.spielpfad).split()
            zeiten.append((float(ausgabe[0]), float(ausgabe[1])))
        spiel.starten()
        spiel.fenster_suchen()
        spiel.warten(szenarien.hauptmenue, "main menu")
        time.sleep(1)  # the fade and the first frames are over
        menue = Probe(spiel.spiel.pid, spiel.xvfb.pid)
        time.sleep(sekunden)
        menue = menue.ende()
        szenarien.vom_hauptmenue_ins_spiel(spiel)
        im_spiel = spielen_waehrend(spiel, sekunden)
        speicher = spitzenspeicher_mb(spiel.spiel.pid)
    return zeiten, menue, im_spiel, speicher


def kartenstand(bericht):
    return szenarien.kartenstand(bericht) if bericht else (0, 0, time.monotonic())


def mit_ton(spielordner, sekunden, karte):
    """The main menu and a game with a sound card: ALSA mixes into a file, in the library's thread.
    Each sample with the frames a second the card got and its underruns."""
    with Sitzung(spielordner, szenarien.EINSTELLUNGEN) as spiel:
        ton = os.path.join(spiel.ordner, "ton.raw")
        if karte:
            szenarien.TONKARTE = karte
            bericht = szenarien.tonkarte_einrichten(spiel, ton)
        else:
            szenarien.alsa_einrichten(spiel, szenarien.ALSA_DATEI % ton)
            bericht = None
        szenarien.bis_zum_hauptmenue(spiel)
        time.sleep(1)
        proben = []
        for phase in ("menu", "game"):
            vorher = kartenstand(bericht)
            if phase == "menu":
                probe = Probe(spiel.spiel.pid, spiel.xvfb.pid)
                time.sleep(sekunden)
                ergebnis = probe.ende()
            else:
                szenarien.vom_hauptmenue_ins_spiel(spiel)
                vorher = kartenstand(bericht)
                ergebnis = spielen_waehrend(spiel, sekunden)
            nachher = kartenstand(bericht)
            proben.append(ergebnis + [(nachher[0] - vorher[0]) / (nachher[2] - vorher[2]), nachher[1] - vorher[1]])
        return proben + [spitzenspeicher_mb(spiel.spiel.pid)]


def leeres_fenster(programm, sekunden):
    """The empty window under its own Xvfb, sampled like the main menu."""
    sitzung = Sitzung(None)
    try:
        sitzung._xvfb_starten()
        sitzung.spiel = subprocess.Popen([programm], env=sitzung.umgebung(), stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        time.sleep(3)
        probe = Probe(sitzung.spiel.pid, sitzung.xvfb.pid)
        time.sleep(sekunden)
        return probe.ende()
    finally:
        sitzung.schliessen()


def median(werte):
    werte = sorted(werte)
    return werte[len(werte) // 2]


def fadentabelle(name, proben):
    """Median CPU and wake-ups per second of each thread position over the runs."""
    anzahl = max(len(p[2]) for p in proben)
    for i in range(anzahl):
        zeilen = [p[2][i] for p in proben if i < len(p[2])]
        rolle = "main thread" if i == 0 else "thread %d" % i
        print("    %-11s %-12s %5.2f %% of a core, %6.0f wake-ups/s" %
              (name, rolle, median(z[0] for z in zeilen), median(z[1] for z in zeilen)))


def main():
    spielordner = sys.argv[1]
    sekunden = float(sys.argv[2]) if len(sys.argv) > 2 else 20.0
    helfer = sys.argv[3]
    runden = int(sys.argv[4]) if len(sys.argv) > 4 else 3
    leer = sys.argv[5] if len(sys.argv) > 5 else None
    karte = os.path.abspath(sys.argv[6]) if len(sys.argv) > 6 else None
    szenarien.SPIELORDNER = spielordner
    laeufe = [ein_lauf(spielordner, sekunden, helfer, n == 0) for n in range(runden)]
    zeiten = laeufe[0][0]
    print("load average at the end: %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
    print("launch to window (median of 5):      %6.0f ms   (goal 150 ms)" % median(z[0] for z in zeiten))
    print("launch to first intro frame (median): %6.0f ms   (goal 1000 ms)" % median(z[1] for z in zeiten))
    for name, stelle in (("main menu", 1), ("in game", 2)):
        proben = [lauf[stelle] for lauf in laeufe]
        print("%-9s %2.0f s: game %s -> median %5.2f %%; X server %s -> median %5.2f %%" % (
            name, sekunden, " ".join("%5.2f" % p[0] for p in proben), median(p[0] for p in proben),
            " ".join("%5.2f" % p[1] for p in proben), median(p[1] for p in proben)))
        fadentabelle(name, proben)
    mitton = [mit_ton(spielordner, sekunden, karte) for _ in range(runden)]
    for name, stelle in (("main menu", 0), ("in game", 1)):
        proben = [lauf[stelle] for lauf in mitton]
        print("%s with sound (ALSA into a file%s) %2.0f s: %s -> median %5.2f %%" % (
            name, ", paced like a card" if karte else "", sekunden, " ".join("%5.2f" % p[0] for p in proben),
            median(p[0] for p in proben)))
        fadentabelle("with sound", proben)
        print("    card fed %s frames/s (it plays 44100), underruns %s" % (
            " ".join("%.0f" % p[3] for p in proben), " ".join("%d" % p[4] for p in proben)))
    print("peak resident memory: %s -> median %6.1f MB; with sound %s -> median %6.1f MB   (goal 20 MB)" % (
        " ".join("%.1f" % lauf[3] for lauf in laeufe), median(lauf[3] for lauf in laeufe),
        " ".join("%.1f" % lauf[2] for lauf in mitton), median(lauf[2] for lauf in mitton)))
    if leer:
        proben = [leeres_fenster(leer, sekunden) for _ in range(runden)]
        print("empty window %2.0f s: %s -> median %5.2f %%; X server median %5.2f %%" % (
            sekunden, " ".join("%5.2f" % p[0] for p in proben), median(p[0] for p in proben),
            median(p[1] for p in proben)))
        fadentabelle("empty", proben)


if __name__ == "__main__":
    main()
