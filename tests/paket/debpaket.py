#!/usr/bin/env python3
"""The Debian package as a player meets it: python3 debpaket.py BUILDFOLDER (called by make pakettest).

Checks the package built by make deb with lintian (no error, no warning) and its control data, then
installs it with dpkg -i (as root, when it is not installed already and dpkg is free), or else unpacks
it with dpkg-deb -x; its files must be 0644 and 0755, owned by root. A new user whose home is mounted
noexec starts the installed game under Xvfb from a folder of their own, picks French at the first
start, reaches the main menu and quits: the user's folder holds that user's files and nothing that
runs, the working directory stays empty, the installed files are unchanged. A second user comes from
version 1.0.0: the old launcher's folder, with the player's settings, highscores, pictures, music and
a language file, loses the program copy and the links at the first start and keeps everything else,
and the game starts in the player's language. With dpkg, the package is then installed again and
removed (the users' folders stay). Last, make deb runs a second time in a folder of its own and must
give the same bytes.
"""
import glob
import os
import pwd
import shutil
import signal
import subprocess
import sys
import tempfile

HIER = os.path.dirname(os.path.abspath(__file__))
QUELLE = os.path.normpath(os.path.join(HIER, "..", ".."))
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
    feld = lambda name: befehl("dpkg-deb", "-f", paket, name).stdout.rstrip("\n")  # noqa: E731
    pruefen(feld("Package") == "stakkomat", "package name %r" % feld("Package"))
    for abhaengigkeit in ("liballegro4.4", "libvorbisfile3"):
        pruefen(abhaengigkeit in feld("Depends"), "Depends lacks %s: %r" % (abhaengigkeit, feld("Depends")))
    beschreibung = feld("Description")
    pruefen("puzzle" in beschreibung, "no description")
    for zeile in beschreibung.splitlines():
        pruefen(len(zeile) <= 80, "a description line of %d characters: %r" % (len(zeile), zeile))
    # The changelog's newest entry names the package's version.
    with open(os.path.join(QUELLE, "packaging", "changelog")) as datei:
        kopf = datei.readline()
    pruefen(kopf.startswith("stakkomat (%s) " % feld("Version")), "changelog %r for version %s" % (kopf, feld("Version")))


def lintian_pruefen(paket):
    """Debian 12's lintian, as a maintainer runs it: no error and no warning."""
    ergebnis = befehl("lintian", "--tag-display-limit", "0", paket, pruefen_=False)
    befunde = [z for z in ergebnis.stdout.splitlines() if z[:2] in ("E:", "W:")]
    pruefen(ergebnis.returncode == 0 and not befunde, "lintian finds:\n" + ergebnis.stdout)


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
    """A new user with an empty home (as root a real account, otherwise a fresh HOME of ours). With
    NOEXEC the home is a file system on which nothing may run, where the test may mount one."""

    def __init__(self, arbeit, nummer, noexec=False):
        self.echt = os.geteuid() == 0
        self.eingehaengt = False
        if self.echt:
            self.name = "stakko%d%d" % (os.getpid() % 100000, nummer)
            befehl("useradd", "-m", "-s", "/bin/sh", self.name)
            konto = pwd.getpwnam(self.name)
            self.home, self.uid, self.gid = konto.pw_dir, konto.pw_uid, konto.pw_gid
            if noexec:
                ergebnis = befehl("mount", "-t", "tmpfs", "-o", "noexec,nosuid,nodev,size=64m,mode=0750,uid=%d,gid=%d"
                                  % (self.uid, self.gid), "tmpfs", self.home, pruefen_=False)
                self.eingehaengt = ergebnis.returncode == 0
                if self.eingehaengt:
                    print("the home of %s is a tmpfs mounted noexec" % self.name)
                else:
                    print("no noexec home (mount failed: %s); the player's folder is checked for programs instead"
                          % ergebnis.stdout.strip())
        else:
            self.name = pwd.getpwuid(os.getuid()).pw_name
            self.home = os.path.join(arbeit, "home%d" % nummer)
            os.makedirs(self.home)
            self.uid, self.gid = os.getuid(), os.getgid()
        self.ordner = os.path.join(self.home, ".local/share/stakkomat")
        # The folder the player starts the game from: the game must not write there.
        self.arbeitsordner = os.path.join(arbeit, "arbeitsordner%d" % nummer)
        os.makedirs(self.arbeitsordner)
        os.chown(self.arbeitsordner, self.uid, self.gid)

    def aufruf(self, anlage, anzeige=None, befehl_=("stakkomat",)):
        """The command line that starts the game as this user would, by name from the PATH."""
        umgebung = ["HOME=" + self.home, "PATH=" + anlage.pfad, "USER=" + self.name, "LANG=C.UTF-8"]
        if anzeige:
            umgebung.append("DISPLAY=" + anzeige)
        vorne = ["runuser", "-u", self.name, "--"] if self.echt else []
        return vorne + ["env", "-i"] + umgebung + list(befehl_)

    def ohne_anzeige(self, anlage, befehl_=("stakkomat",)):
        """Runs a command as this user from the user's folder without a display (the game ends at once)."""
        return subprocess.run(self.aufruf(anlage, None, befehl_), cwd=self.arbeitsordner, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, timeout=60)

    def entfernen(self):
        if self.eingehaengt:
            befehl("umount", self.home, pruefen_=False)
        if self.echt:
            befehl("userdel", "-r", self.name, pruefen_=False)
            shutil.rmtree(self.home, ignore_errors=True)


class PaketSitzung(Sitzung):
    """A session whose game is the installed program, started as the given user."""

    def __init__(self, anlage, spieler):
        super().__init__(None)
        self.anlage, self.spieler = anlage, spieler

    def _ordner_anlegen(self):
        self.ordner = tempfile.mkdtemp(prefix="stakko-paket-")
        self.spielpfad = self.spieler.ordner

    def starten(self):
        self.ausgabe = open(os.path.join(self.ordner, "ausgabe.txt"), "w")
        self.spiel = subprocess.Popen(self.spieler.aufruf(self.anlage, self.anzeige), cwd=self.spieler.arbeitsordner,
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


def start_nach_upgrade(anlage, spieler):
    """The player of 1.0.0 plays on: the language of the kept settings, no question, the main menu."""
    with PaketSitzung(anlage, spieler) as spiel:
        spiel.starten()
        spiel.fenster_suchen()
        spiel.warten(szenarien.hauptmenue, "main menu without the language choice")
        szenarien.beenden_ueber_menue(spiel)
        pruefen(spiel.einstellungen_lesen()["system"]["language"] == "FR", "the player's language is lost")


def eigene_dateien_pruefen(spieler):
    for name in ("settings.ini", "highscores.dat", "graphics/custom", "music/custom", "language"):
        pfad = os.path.join(spieler.ordner, name)
        pruefen(os.path.exists(pfad), "no %s in the player's folder" % name)
        pruefen(os.stat(pfad).st_uid == spieler.uid, "%s does not belong to the player" % pfad)
    so.spielerordner_pruefen(spieler.ordner)
    pruefen(not os.listdir(spieler.arbeitsordner), "the game wrote into the working directory: %s"
            % os.listdir(spieler.arbeitsordner))


def spieler_von_1_0_0(anlage, arbeit, spieler):
    so.ordner_von_1_0_0(anlage.praefix, arbeit, lambda befehl_: spieler.ohne_anzeige(anlage, befehl_))
    pruefen(os.path.isfile(os.path.join(spieler.ordner, "stakkomat")), "the 1.0.0 launcher made no program copy")
    so.eigene_dateien_anlegen(spieler.ordner, spieler.uid)
    links = so.links_zaehlen(spieler.ordner)
    ausgabe = spieler.ohne_anzeige(anlage).stdout
    pruefen("graphics library could not be started" in ausgabe, "the game did not start: %r" % ausgabe)
    so.upgrade_pruefen(spieler.ordner, anlage.praefix, links)
    start_nach_upgrade(anlage, spieler)
    eigene_dateien_pruefen(spieler)
    for name in ("highscores.dat", "graphics/custom/Meins[animate=2,9].tga", "music/custom/Lied.ogg",
                 "language/langXY.lng"):
        with open(os.path.join(spieler.ordner, name), "rb") as datei:
            pruefen(datei.read() == so.EIGENE[name], "playing changed the player's " + name)


class ZweiterLauf:
    """make deb once more, in a build folder of its own, while the players play (they mostly wait)."""

    def __init__(self, arbeit):
        self.build = os.path.join(arbeit, "zweiter")
        self.ausgabe = open(self.build + ".txt", "w+")
        # Niced, so that the game under test keeps its pace on a machine with few cores.
        self.make = subprocess.Popen(["nice", "-n", "19", "make", "-C", QUELLE, "deb", "BUILD=" + self.build],
                                     stdout=self.ausgabe, stderr=subprocess.STDOUT, start_new_session=True)

    def vergleichen(self, paket):
        """The same commit gives the same bytes; a different package is kept beside the first."""
        if self.make.wait() != 0:
            self.ausgabe.seek(0)
            raise Fehler("the second make deb failed:\n" + self.ausgabe.read()[-3000:])
        noch_eins = paket_finden(self.build + "-deb")
        with open(paket, "rb") as a, open(noch_eins, "rb") as b:
            gleich = a.read() == b.read()
        if not gleich:
            shutil.copy(noch_eins, paket + ".zweiter")
        pruefen(gleich, "two runs of make deb gave different packages: %s and %s.zweiter" % (paket, paket))

    def abbrechen(self):
        if self.make.poll() is None:
            os.killpg(self.make.pid, signal.SIGTERM)
            self.make.wait()
        self.ausgabe.close()


def durchlauf(build):
    paket = paket_finden(build)
    steuerdaten_pruefen(paket)
    lintian_pruefen(paket)
    arbeit = tempfile.mkdtemp(prefix="stakko-paket-")
    os.chmod(arbeit, 0o755)  # the new users must reach an unpacked package
    zweiter = ZweiterLauf(arbeit)
    try:
        spielen(paket, arbeit)
        zweiter.vergleichen(paket)
    finally:
        zweiter.abbrechen()
        shutil.rmtree(arbeit, ignore_errors=True)


def spielen(paket, arbeit):
    anlage = None
    spieler = []
    try:
        anlage = Anlage(paket, arbeit)
        szenarien.SPIELORDNER = os.path.join(anlage.praefix, so.DATEN)
        so.debian_rechte(anlage.praefix, root=anlage.mit_dpkg)
        vorher = so.abbild(so.installierte_dateien(anlage.praefix))

        spieler.append(Spieler(arbeit, 1, noexec=True))
        erster_start(anlage, spieler[0])
        eigene_dateien_pruefen(spieler[0])
        pruefen(not so.unterschiede(vorher, so.abbild(so.installierte_dateien(anlage.praefix))),
                "playing changed the installed files")
        if anlage.mit_dpkg:
            pruefen(not befehl("dpkg", "--verify", "stakkomat").stdout.strip(), "dpkg --verify finds changes")

        # A second player, whose folder version 1.0.0 made: the first one's files stay untouched.
        erster = so.abbild([spieler[0].home])
        spieler.append(Spieler(arbeit, 2))
        spieler_von_1_0_0(anlage, arbeit, spieler[1])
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
