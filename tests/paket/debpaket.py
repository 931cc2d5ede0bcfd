#!/usr/bin/env python3
"""The Debian package as a player meets it: python3 debpaket.py BUILDFOLDER (called by make pakettest).

Installs the package built by make deb with dpkg -i (as root, when it is not installed already and
dpkg is free), or else unpacks it with dpkg-deb -x. Then a new user starts the installed launcher
under Xvfb, picks French at the first start, reaches the main menu and quits; the user's folder must
hold that user's files and the installed files must be unchanged. A second user starts too and must
leave the first user's files alone. With dpkg, the package is then installed again (an upgrade keeps
every user's files) and removed (the users' folders stay).
"""
import glob
import os
import pwd
import shutil
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, "..", "e2e"))

import spielerordner as so  # noqa: E402
import szenarien  # noqa: E402
from spielerordner import Fehler, pruefen  # noqa: E402
from stakko_e2e import Fehlschlag, Sitzung  # noqa: E402

# The PATH a Debian login gives a user: the games folders are on it.
BENUTZERPFAD = "/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games"


def befehl(*argumente, pruefen_=True):
    ergebnis = subprocess.run(list(argumente), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if pruefen_ and ergebnis.returncode != 0:
        raise Fehler("%s failed:\n%s" % (" ".join(argumente), ergebnis.stdout))
    return ergebnis


def paket_finden(build):
    pakete = sorted(glob.glob(os.path.join(build, "stakkomat_*.deb")), key=os.path.getmtime)
    pruefen(pakete, "no package in %s: run make deb" % build)
    return pakete[-1]


def steuerdaten_pruefen(paket):
    feld = lambda name: befehl("dpkg-deb", "-f", paket, name).stdout.strip()  # noqa: E731
    pruefen(feld("Package") == "stakkomat", "package name %r" % feld("Package"))
    pruefen(feld("Version"), "no version")
    for abhaengigkeit in ("liballegro4.4", "libvorbisfile3"):
        pruefen(abhaengigkeit in feld("Depends"), "Depends lacks %s: %r" % (abhaengigkeit, feld("Depends")))
    pruefen("puzzle" in feld("Description"), "no description")


def installiert():
    ergebnis = befehl("dpkg-query", "-W", "-f=${Status}", "stakkomat", pruefen_=False)
    return ergebnis.returncode == 0 and "ok installed" in ergebnis.stdout


class Anlage:
    """Where the package went: installed with dpkg (prefix /usr) or unpacked below a folder."""

    def __init__(self, paket, arbeit):
        self.paket = paket
        self.mit_dpkg = False
        if os.geteuid() == 0 and not installiert() and shutil.which("dpkg"):
            ergebnis = befehl("dpkg", "-i", paket, pruefen_=False)
            if ergebnis.returncode == 0:
                self.mit_dpkg = True
            else:
                print("dpkg -i failed, unpacking instead:\n" + ergebnis.stdout)
                befehl("dpkg", "-r", "stakkomat", pruefen_=False)
        if self.mit_dpkg:
            self.praefix = "/usr"
            self.pfad = BENUTZERPFAD
        else:
            wurzel = os.path.join(arbeit, "wurzel")
            befehl("dpkg-deb", "-x", paket, wurzel)
            self.praefix = os.path.join(wurzel, "usr")
            self.pfad = os.path.join(self.praefix, "games") + ":" + BENUTZERPFAD
        print("package %s at %s" % ("installed with dpkg -i" if self.mit_dpkg else "unpacked", self.praefix))

    def entfernen(self):
        if self.mit_dpkg and installiert():
            befehl("dpkg", "-r", "stakkomat")


class Spieler:
    """A new user with an empty home (as root a real account, otherwise a fresh HOME of ours)."""

    def __init__(self, arbeit, nummer):
        self.echt = os.geteuid() == 0
        if self.echt:
            self.name = "stakko%d%d" % (os.getpid() % 100000, nummer)
            befehl("useradd", "-m", "-s", "/bin/sh", self.name)
            konto = pwd.getpwnam(self.name)
            self.home, self.uid = konto.pw_dir, konto.pw_uid
        else:
            self.name = pwd.getpwuid(os.getuid()).pw_name
            self.home = os.path.join(arbeit, "home%d" % nummer)
            os.makedirs(self.home)
            self.uid = os.getuid()
        self.ordner = os.path.join(self.home, ".local/share/stakkomat")

    def aufruf(self, anlage, anzeige=None):
        """The command line that starts the launcher as this user would, by name from the PATH."""
        umgebung = ["HOME=" + self.home, "PATH=" + anlage.pfad, "USER=" + self.name, "LANG=C.UTF-8"]
        if anzeige:
            umgebung.append("DISPLAY=" + anzeige)
        vorne = ["runuser", "-u", self.name, "--"] if self.echt else []
        return vorne + ["env", "-i"] + umgebung + ["stakkomat"]

    def entfernen(self):
        if self.echt:
            befehl("userdel", "-r", self.name, pruefen_=False)
            shutil.rmtree(self.home, ignore_errors=True)


class PaketSitzung(Sitzung):
    """A session whose game is the installed launcher, started as the given user."""

    def __init__(self, anlage, spieler):
        super().__init__(None)
        self.anlage, self.spieler = anlage, spieler

    def _ordner_anlegen(self):
        self.ordner = tempfile.mkdtemp(prefix="stakko-paket-")
        self.spielpfad = self.spieler.ordner

    def starten(self):
        self.ausgabe = open(os.path.join(self.ordner, "ausgabe.txt"), "w")
        self.spiel = subprocess.Popen(self.spieler.aufruf(self.anlage, self.anzeige), cwd="/",
                                      stdout=self.ausgabe, stderr=subprocess.STDOUT)
        return self.spiel.pid


def erster_start(anlage, spieler):
    with PaketSitzung(anlage, spieler) as spiel:
        spiel.starten()
        spiel.fenster_suchen()
        szenarien.sprache_waehlen(spiel, "FR")
        spiel.taste("Return")
        spiel.warten(szenarien.textseite, "display-mode question")
        spiel.taste("Return")
        spiel.warten(szenarien.hauptmenue, "main menu")
        szenarien.beenden_ueber_menue(spiel)
        werte = spiel.einstellungen_lesen()
        pruefen(werte["system"]["language"] == "FR", "language %r saved, FR chosen" % werte["system"]["language"])


def eigene_dateien_pruefen(spieler):
    for name in ("settings.ini", "highscores.dat", "stakkomat", "graphics/custom", "music/custom"):
        pfad = os.path.join(spieler.ordner, name)
        pruefen(os.path.exists(pfad), "no %s in the player's folder" % name)
        pruefen(os.stat(pfad).st_uid == spieler.uid, "%s does not belong to the player" % pfad)


def schreiben_muss_scheitern(spieler):
    """Through the links of the user's folder, the installed files cannot be written."""
    if not spieler.echt:
        return
    ziel = os.path.join(spieler.ordner, "graphics", "Stakko-Main_BG.tga")
    ergebnis = befehl("runuser", "-u", spieler.name, "--", "sh", "-c", "printf x >> '%s'" % ziel, pruefen_=False)
    pruefen(ergebnis.returncode != 0, "the player could write an installed picture through the link")


def durchlauf(build):
    paket = paket_finden(build)
    steuerdaten_pruefen(paket)
    arbeit = tempfile.mkdtemp(prefix="stakko-paket-")
    os.chmod(arbeit, 0o755)  # the new users must reach an unpacked package
    anlage = None
    spieler = []
    try:
        anlage = Anlage(paket, arbeit)
        szenarien.SPIELORDNER = os.path.join(anlage.praefix, so.DATEN)
        so.nur_lesbar(anlage.praefix)
        vorher = so.abbild(so.installierte_dateien(anlage.praefix))

        spieler.append(Spieler(arbeit, 1))
        erster_start(anlage, spieler[0])
        so.spielerordner_pruefen(spieler[0].ordner, anlage.praefix)
        eigene_dateien_pruefen(spieler[0])
        schreiben_muss_scheitern(spieler[0])
        pruefen(not so.unterschiede(vorher, so.abbild(so.installierte_dateien(anlage.praefix))),
                "playing changed the installed files")
        if anlage.mit_dpkg:
            pruefen(not befehl("dpkg", "--verify", "stakkomat").stdout.strip(), "dpkg --verify finds changes")

        # A second player, started without a display: a folder of their own, the first one's untouched.
        erster = so.abbild([spieler[0].home])
        spieler.append(Spieler(arbeit, 2))
        subprocess.run(spieler[1].aufruf(anlage), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        so.spielerordner_pruefen(spieler[1].ordner, anlage.praefix)
        pruefen(not so.unterschiede(erster, so.abbild([spieler[0].home])), "the second player changed the first's files")

        if anlage.mit_dpkg:
            befehl("dpkg", "-i", paket)
            pruefen(not so.unterschiede(erster, so.abbild([spieler[0].home])), "the upgrade changed the player's files")
            befehl("dpkg", "-r", "stakkomat")
            for pfad in so.installierte_dateien("/usr"):
                pruefen(not os.path.exists(pfad), "%s is left after removing the package" % pfad)
            pruefen(not so.unterschiede(erster, so.abbild([spieler[0].home])), "removing changed the player's files")
    finally:
        for s in spieler:
            s.entfernen()
        if anlage:
            anlage.entfernen()
        shutil.rmtree(arbeit, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: debpaket.py BUILDFOLDER")
    try:
        durchlauf(os.path.abspath(sys.argv[1]))
    except (Fehler, Fehlschlag) as fehler:
        print("pakettest: 0 passed, 1 failed")
        sys.exit("FAILED: %s" % fehler)
    print("pakettest: 1 passed, 0 failed")


if __name__ == "__main__":
    main()
