#!/usr/bin/env python3
"""Plays the real game in a virtual X display, the way a player would.

A session starts Xvfb on a free display, copies the built game folder into a fresh temporary folder,
starts the program there, holds keys with xdotool and reads the window through screenshots. Every
process it starts is ended by its process id when the session closes, whatever happened.

Screens are recognised by what they show (pixels of the shipped pictures at the places the game
draws them), never by fixed sleeps: on a loaded machine everything may take longer.
"""
import os
import shutil
import signal
import struct
import zlib
import subprocess
import sys
import tempfile
import time

TICK = 1.0 / 60.0
SPIELBREITE, SPIELHOEHE = 320, 240
GRAU = (128, 128, 128)


class Fehlschlag(Exception):
    """The game did not show what the scenario expected."""


# ---- Pictures ----

def tga_laden(pfad):
    """Reads an uncompressed or run-length TGA of 24 or 32 bits into (width, height, rows of RGBA)."""
    with open(pfad, "rb") as datei:
        daten = datei.read()
    idlaenge, _, typ = daten[0], daten[1], daten[2]
    breite, hoehe, tiefe, merkmale = struct.unpack("<HHBB", daten[12:18])
    bpp = tiefe // 8
    pos = 18 + idlaenge
    pixel = []
    anzahl = breite * hoehe
    def farbe(stelle):
        b, g, r = daten[stelle:stelle + 3]
        return (r, g, b, daten[stelle + 3] if bpp == 4 else 255)

    if typ == 2:
        pixel = [farbe(pos + i * bpp) for i in range(anzahl)]
    elif typ == 10:
        while len(pixel) < anzahl:
            kopf = daten[pos]
            pos += 1
            n = (kopf & 0x7F) + 1
            if kopf & 0x80:
                pixel.extend([farbe(pos)] * n)
                pos += bpp
            else:
                for _ in range(n):
                    pixel.append(farbe(pos))
                    pos += bpp
    else:
        raise ValueError("TGA type %d not supported: %s" % (typ, pfad))
    zeilen = [pixel[y * breite:(y + 1) * breite] for y in range(hoehe)]
    if not merkmale & 0x20:
        zeilen.reverse()  # stored bottom-up
    return breite, hoehe, zeilen


MAGENTA = (255, 0, 255)

# Set by the scenarios: names what a screenshot shows, for the message of a failed wait.
BESCHREIBER = None


class Bildschirm:
    """One screenshot of the game window, read in coordinates of the game's 320 x 240 picture."""

    def __init__(self, breite, hoehe, daten):
        self.breite, self.hoehe, self.daten = breite, hoehe, daten

    def px(self, x, y):
        """The colour at game pixel (x, y): the centre of the scaled-up pixel."""
        fx = (2 * x + 1) * self.breite // (2 * SPIELBREITE)
        fy = (2 * y + 1) * self.hoehe // (2 * SPIELHOEHE)
        i = (fy * self.breite + fx) * 3
        return tuple(self.daten[i:i + 3])

    def anteil(self, x0, y0, x1, y1, test):
        """Share of game pixels in the rectangle [x0, x1) x [y0, y1) for which test(colour) holds."""
        treffer = gesamt = 0
        for y in range(y0, y1):
            for x in range(x0, x1):
                gesamt += 1
                treffer += 1 if test(self.px(x, y)) else 0
        return treffer / max(gesamt, 1)

    def speichern(self, pfad):
        """Writes the screenshot as PNG through ImageMagick."""
        kopf = b"P6\n%d %d\n255\n" % (self.breite, self.hoehe)
        umwandler = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"
        subprocess.run([umwandler, "ppm:-", pfad], input=kopf + self.daten, check=True)

    def gleich(self, anderer):
        return self.daten == anderer.daten


def nahe(a, b, toleranz=24):
    return all(abs(p - q) <= toleranz for p, q in zip(a, b))


def schwarz(farbe):
    return max(farbe) <= 16


def weiss(farbe):
    return min(farbe) >= 235


def ppm_lesen(daten):
    """Parses a binary PPM with 8-bit samples."""
    teile = []
    pos = 0
    while len(teile) < 4:
        while daten[pos:pos + 1].isspace():
            pos += 1
        if daten[pos:pos + 1] == b"#":
            pos = daten.index(b"\n", pos) + 1
            continue
        anfang = pos
        while not daten[pos:pos + 1].isspace():
            pos += 1
        teile.append(daten[anfang:pos])
    if teile[0] != b"P6" or int(teile[3]) != 255:
        raise ValueError("unexpected screenshot format")
    breite, hoehe = int(teile[1]), int(teile[2])
    return Bildschirm(breite, hoehe, daten[pos + 1:pos + 1 + breite * hoehe * 3])


# ---- The session ----

LEERERNAME = "-" * 10 + " " * 10


def highscores_schreiben(pfad, eintraege):
    """Writes ten (score, name) records of 88 bytes; missing entries are empty ones."""
    eintraege = list(eintraege) + [(0, LEERERNAME)] * (10 - len(eintraege))
    with open(pfad, "wb") as datei:
        for punkte, name in eintraege[:10]:
            kodiert = name.encode("utf-32-le")[:80]
            datei.write(struct.pack("<iB", punkte, len(kodiert)) + kodiert.ljust(80, b"\0") + b"\0" * 3)


def rekorde_schreiben(pfad, zeiten=(), zweiminuten=()):
    """Writes records.dat: up to five forty-line times (ticks, pieces, line-clear delay, name), best
    first, and up to five two-minute scores (score, name), as the game keeps them."""
    saetze = []
    for ticks, steine, verzoegerung, name in list(zeiten)[:5]:
        saetze.append((ticks, steine, verzoegerung, name))
    saetze += [(0, 0, 0, LEERERNAME)] * (5 - len(saetze))
    punkte = [(p, 0, 0, n) for p, n in list(zweiminuten)[:5]]
    saetze += punkte + [(0, 0, 0, LEERERNAME)] * (5 - len(punkte))
    inhalt = b"STAKKREK" + struct.pack("<II", 1, 10)
    for wert, steine, verzoegerung, name in saetze:
        kodiert = name.encode("utf-32-le")[:80]
        inhalt += struct.pack("<iiiB", wert, steine, verzoegerung, len(kodiert)) + kodiert.ljust(80, b"\0") + b"\0" * 3
    with open(pfad, "wb") as datei:
        datei.write(inhalt + struct.pack("<I", zlib.crc32(inhalt) & 0xFFFFFFFF))


class Sitzung:
    """Xvfb, a private copy of the game folder and the running game; closes all of it on exit."""

    def __init__(self, spielordner, einstellungen=None, entfernen=(), highscores=None):
        self.spielordner = spielordner
        self.einstellungen = einstellungen
        self.highscores = highscores
        self.entfernen = entfernen
        self.xvfb = None
        self.spiel = None
        self.ordner = None
        self.anzeige = None
        self.fenster = None
        self.start = None
        self.zusatzumgebung = {}  # more environment for the game (set before starten)
        self.protokoll = []  # (seconds since the start, what the driver did), told when a wait fails
        self.letztesbild = None  # the last screenshot a wait looked at

    # -- starting and ending --

    def __enter__(self):
        try:
            self._xvfb_starten()
            self._ordner_anlegen()
        except BaseException:
            self.schliessen()
            raise
        return self

    def __exit__(self, *fehler):
        self.schliessen()
        return False

    def _xvfb_starten(self):
        # Xvfb picks a free display itself and reports its number: two tests started at the same
        # moment could otherwise both take the same display for theirs.
        lesen, schreiben = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24", "-noreset",
                 "-nolisten", "tcp"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(schreiben,))
            os.close(schreiben)
            schreiben = None
            nummer = b""
            while not nummer.endswith(b"\n"):
                teil = os.read(lesen, 16)
                if not teil:
                    raise Fehlschlag("Xvfb did not start")
                nummer += teil
            self.anzeige = ":" + nummer.decode().strip()
        finally:
            os.close(lesen)
            if schreiben is not None:
                os.close(schreiben)

    def _ordner_anlegen(self):
        self.ordner = tempfile.mkdtemp(prefix="stakko-e2e-")
        ziel = os.path.join(self.ordner, "game")
        shutil.copytree(self.spielordner, ziel)
        for name in self.entfernen:
            os.remove(os.path.join(ziel, name))
        if self.einstellungen is not None:
            with open(os.path.join(ziel, "settings.ini"), "w") as datei:
                datei.write(self.einstellungen)
        if self.highscores is not None:
            highscores_schreiben(os.path.join(ziel, "highscores.dat"), self.highscores)
        self.spielpfad = ziel

    def umgebung(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.anzeige
        env.update(self.zusatzumgebung)
        return env

    def starten(self, vorsatz=()):
        """Starts the game in its folder, as `make run` does; VORSATZ runs it under another program."""
        self.ausgabe = open(os.path.join(self.ordner, "ausgabe.txt"), "w")
        self.start = time.time()
        self.spiel = subprocess.Popen(list(vorsatz) + ["./stakkomat"], cwd=self.spielpfad, env=self.umgebung(),
                                      stdout=self.ausgabe, stderr=subprocess.STDOUT)
        return self.spiel.pid

    @staticmethod
    def _beenden(prozess):
        if prozess is None or prozess.poll() is not None:
            return
        prozess.terminate()
        try:
            prozess.wait(5)
        except subprocess.TimeoutExpired:
            prozess.kill()
            prozess.wait(5)

    def schliessen(self):
        for kind in self.kinder():
            try:
                os.kill(kind, signal.SIGTERM)
            except ProcessLookupError:
                pass
        self._beenden(self.spiel)
        self._beenden(self.xvfb)
        if self.ordner and not os.environ.get("STAKKO_E2E_BEHALTEN"):
            shutil.rmtree(self.ordner, ignore_errors=True)

    # -- looking at the game --

    def x(self, *argumente, pruefen=True, timeout=20):
        """Runs an X client on the session's display and returns its standard output."""
        try:
            ergebnis = subprocess.run(list(argumente), env=self.umgebung(), stdout=subprocess.PIPE,
                                      stderr=subprocess.DEVNULL, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Fehlschlag("%s hung" % argumente[0])
        if pruefen and ergebnis.returncode != 0:
            raise Fehlschlag("%s failed" % " ".join(argumente))
        return ergebnis.stdout

    def laeuft(self):
        return self.spiel is not None and self.spiel.poll() is None

    def fenster_suchen(self, timeout=20):
        ende = time.time() + timeout
        while time.time() < ende:
            if not self.laeuft():
                raise Fehlschlag("the game ended before its window appeared")
            ids = self.x("xdotool", "search", "--name", "Stakkomat", pruefen=False).split()
            if ids:
                self.fenster = ids[-1].decode()
                return self.fenster
            time.sleep(0.02)
        raise Fehlschlag("no game window after %d s" % timeout)

    def vollbild_suchen(self, timeout=20):
        """In full screen the picture lies in an unnamed 640 x 480 window inside a screen-sized one."""
        ende = time.time() + timeout
        while time.time() < ende:
            for zeile in self.x("xwininfo", "-root", "-tree", pruefen=False).decode().splitlines():
                teile = zeile.split()
                if len(teile) >= 4 and "(has no name)" in zeile and teile[-2].startswith("640x480+") \
                        and not teile[-2].startswith("640x480+0+0"):
                    self.fenster = teile[0]
                    return self.fenster
            time.sleep(0.1)
        raise Fehlschlag("no full-screen picture after %d s" % timeout)

    def groesse(self):
        """Width and height of the game window as the X server has it."""
        werte = {}
        for zeile in self.x("xwininfo", "-id", self.fenster).decode().splitlines():
            teile = zeile.strip().split(":")
            if len(teile) == 2 and teile[0] in ("Width", "Height"):
                werte[teile[0]] = int(teile[1])
        return werte.get("Width"), werte.get("Height")

    def bild(self):
        # On a busy machine a single capture can fail while the game redraws; a few tries settle it.
        for versuch in range(4):
            try:
                return ppm_lesen(self.x("import", "-window", self.fenster, "-depth", "8", "ppm:-", timeout=5))
            except (Fehlschlag, ValueError, IndexError):
                if versuch == 3:
                    raise
                time.sleep(0.1)

    def merken(self, was):
        self.protokoll.append((time.time() - (self.start or time.time()), was))
        del self.protokoll[:-40]

    def warten(self, test, beschreibung, timeout=30):
        """Takes screenshots until test(screenshot) holds; returns that screenshot."""
        anfang = time.time()
        ende = anfang + timeout
        bilder = 0
        while time.time() < ende:
            if not self.laeuft():
                raise Fehlschlag("the game ended while waiting for: " + beschreibung)
            try:
                bild = self.bild()
            except Fehlschlag:
                bild = None  # the window may be changing its mode
            if bild is not None:
                bilder += 1
                self.letztesbild = bild
            if bild is not None and test(bild):
                self.merken("saw %s after %.2f s, %d pictures" % (beschreibung, time.time() - anfang, bilder))
                return bild
            time.sleep(0.05)
        self.merken("gave up waiting for %s, %d pictures" % (beschreibung, bilder))
        raise Fehlschlag("timed out waiting for: " + beschreibung + self.befund(beschreibung))

    def befund(self, beschreibung):
        """What the window showed when a wait failed: the last picture kept, what it looked like, and
        the driver's last steps."""
        teile = []
        if self.letztesbild is not None:
            if BESCHREIBER is not None:
                teile.append("the last picture showed: " + BESCHREIBER(self.letztesbild))
            ziel = os.environ.get("STAKKO_E2E_BEWEISE") or tempfile.gettempdir()
            pfad = os.path.join(ziel, "stakko-e2e-%d-" % os.getpid() +
                                "".join(c if c.isalnum() else "_" for c in beschreibung)[:60] + ".png")
            try:
                os.makedirs(ziel, exist_ok=True)
                self.letztesbild.speichern(pfad)
                teile.append("kept as " + pfad)
            except (OSError, subprocess.CalledProcessError):
                pass
        teile += ["%7.2f s  %s" % schritt for schritt in self.protokoll]
        return "".join("\n  " + teil for teil in teile)

    def warten_auf(self, test, beschreibung, timeout=30):
        """Waits until test() holds, for conditions outside the window (files the game writes)."""
        ende = time.time() + timeout
        while time.time() < ende:
            try:
                if test():
                    self.merken("found " + beschreibung)
                    return
            except (OSError, IndexError):
                pass  # the file is not there yet
            time.sleep(0.05)
        self.merken("gave up waiting for " + beschreibung)
        raise Fehlschlag("timed out waiting for: " + beschreibung + self.befund(beschreibung))

    def beweis(self, name):
        """Keeps a screenshot of a failure beside the test output."""
        ziel = os.environ.get("STAKKO_E2E_BEWEISE")
        if ziel and self.fenster:
            os.makedirs(ziel, exist_ok=True)
            dateiname = "".join(c if c.isalnum() else "_" for c in name)[:60] + ".png"
            self.x("import", "-window", self.fenster, os.path.join(ziel, dateiname), pruefen=False)

    def foto(self, pfad):
        """Saves the window as a PNG (for the screenshots of the README)."""
        self.x("import", "-window", self.fenster, pfad)

    # -- acting as the player --

    def taste(self, name, ticks=5, pause=5):
        """Holds a key for a few ticks: the game samples the keyboard once per tick. Press and release
        go in one run of xdotool, which waits between them itself: a second program started for the
        release comes late on a busy machine, and the key is held longer than it was meant to be."""
        self.x("xdotool", "windowfocus", "--sync", self.fenster, pruefen=False)
        self.merken("key %s down" % name)
        self.x("xdotool", "keydown", name, "sleep", "%.3f" % (ticks * TICK), "keyup", name)
        self.merken("key %s up" % name)
        time.sleep(pause * TICK)

    def tippen(self, text):
        """Types characters into the key buffer, one per few ticks (the game reads one per tick)."""
        self.x("xdotool", "windowfocus", "--sync", self.fenster, pruefen=False)
        self.merken("typing %r" % text)
        for zeichen in text:
            self.x("xdotool", "type", "--delay", "0", zeichen)
            time.sleep(4 * TICK)

    def schliessknopf(self):
        """What a window manager does when the player clicks the close button."""
        self.x("xdotool", "windowclose", self.fenster, pruefen=False)

    def schliessknopf_senden(self, helfer):
        """Sends WM_DELETE_WINDOW, as a window manager does when the close button is clicked."""
        if not helfer:
            raise Fehlschlag("no close-button helper given")
        self.x(helfer, self.fenster)

    def signal_senden(self, nummer):
        """What a desktop logout (SIGHUP, SIGTERM) or Ctrl+C in the terminal (SIGINT) sends."""
        os.kill(self.spiel.pid, nummer)

    def nachricht_abwarten(self, timeout=30):
        """Waits for the game's message box and returns its text, read from its argument vector."""
        ende = time.time() + timeout
        while time.time() < ende:
            for kind in self.kinder():
                try:
                    with open("/proc/%d/cmdline" % kind, "rb") as datei:
                        argumente = datei.read().split(b"\0")
                except OSError:
                    continue
                if os.path.basename(argumente[0]) == b"xmessage":
                    return argumente[-2].decode(errors="replace") if argumente[-1] == b"" else \
                        argumente[-1].decode(errors="replace")
            if not self.laeuft():
                raise Fehlschlag("the game ended without a message box")
            time.sleep(0.05)
        raise Fehlschlag("no message box within %d s" % timeout)

    def nachricht_bestaetigen(self):
        """Presses OK in the message box (Return triggers its default button)."""
        ende = time.time() + 10
        while time.time() < ende:
            ids = self.x("xdotool", "search", "--name", "^xmessage$", pruefen=False).split()
            if ids:
                self.x("xdotool", "windowfocus", "--sync", ids[0], pruefen=False)
                self.x("xdotool", "key", "Return", pruefen=False)
                return
            time.sleep(0.05)
        raise Fehlschlag("message box window not found")

    def ende_abwarten(self, timeout=20):
        try:
            return self.spiel.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Fehlschlag("the game did not end within %d s" % timeout)

    # -- what the game left behind --

    def faeden(self):
        """The game's threads: {thread id: voluntary context switches so far}."""
        wurzel = "/proc/%d/task" % self.spiel.pid
        stand = {}
        for faden in os.listdir(wurzel):
            try:
                with open(os.path.join(wurzel, faden, "status")) as datei:
                    for zeile in datei:
                        if zeile.startswith("voluntary_ctxt_switches:"):
                            stand[int(faden)] = int(zeile.split()[1])
            except OSError:
                pass
        return stand

    def prozesszeit(self):
        """Processor time the game has used so far, in seconds (user and system, all threads)."""
        with open("/proc/%d/stat" % self.spiel.pid) as datei:
            felder = datei.read().rsplit(")", 1)[1].split()
        return (int(felder[11]) + int(felder[12])) / os.sysconf("SC_CLK_TCK")

    def kinder(self):
        """Process ids of the game's children (the message box)."""
        if self.spiel is None:
            return []
        gefunden = []
        for eintrag in os.listdir("/proc"):
            if not eintrag.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % eintrag) as datei:
                    felder = datei.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(felder[1]) == self.spiel.pid:
                gefunden.append(int(eintrag))
        return gefunden

    def datei(self, name):
        return os.path.join(self.spielpfad, name)

    def einstellungen_lesen(self):
        """settings.ini as {section: {key: value}}."""
        abschnitte, abschnitt = {}, None
        with open(self.datei("settings.ini")) as datei:
            for zeile in datei:
                zeile = zeile.strip()
                if zeile.startswith("[") and zeile.endswith("]"):
                    abschnitt = abschnitte.setdefault(zeile[1:-1], {})
                elif "=" in zeile and abschnitt is not None and not zeile.startswith("#"):
                    schluessel, wert = zeile.split("=", 1)
                    abschnitt[schluessel.strip()] = wert.strip()
        return abschnitte

    def highscores_lesen(self):
        """highscores.dat as ten (score, name) pairs."""
        with open(self.datei("highscores.dat"), "rb") as datei:
            daten = datei.read()
        eintraege = []
        for n in range(len(daten) // 88):
            satz = daten[n * 88:(n + 1) * 88]
            punkte, laenge = struct.unpack("<iB", satz[:5])
            name = satz[5:5 + min(laenge, 80)].decode("utf-32-le", errors="replace")
            eintraege.append((punkte, name))
        return eintraege


def spielordner_aus_argumenten():
    if len(sys.argv) < 3:
        sys.exit("usage: %s SCENARIO GAMEFOLDER" % sys.argv[0])
    return sys.argv[2]
