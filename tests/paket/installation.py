#!/usr/bin/env python3
"""make install, staged: python3 installation.py BUILDFOLDER.

Installs the built game below a scratch DESTDIR, validates the desktop entry, the metainfo and the
manual page with their standard tools, checks the icons and that nothing installed is writable, then
runs the installed launcher for a user without a display (the game ends at once, the launcher has
made the folder by then) and once more after a pretend upgrade.
"""
import os
import shutil
import subprocess
import sys
import tempfile

import spielerordner as so
from spielerordner import Fehler, pruefen

PRAEFIX = "/usr/local"


def installieren(build, ziel):
    env = dict(os.environ, DESTDIR=ziel)
    subprocess.run(["cmake", "--install", build, "--prefix", PRAEFIX, "--strip"], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    return ziel + PRAEFIX


def validieren(praefix):
    """Each file through its own tool; any complaint fails, warnings included."""
    pruefungen = [
        ["desktop-file-validate", os.path.join(praefix, so.DESKTOP)],
        ["appstreamcli", "validate", "--no-net", os.path.join(praefix, so.METAINFO)],
        ["man", "--warnings", "-l", os.path.join(praefix, so.HANDBUCH)],
    ]
    for befehl in pruefungen:
        ergebnis = subprocess.run(befehl, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                                  env=dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8"))
        # man writes the page to stdout and its warnings to stderr; desktop-file-validate prints only
        # findings; appstreamcli prints findings as lines "E: ...", "W: ...", "I: ...", "P: ...".
        if befehl[0] == "man":
            befunde = ergebnis.stderr.strip()
        elif befehl[0] == "appstreamcli":
            befunde = "\n".join(z for z in ergebnis.stdout.splitlines() if z[:2] in ("E:", "W:", "I:"))
        else:
            befunde = (ergebnis.stdout + ergebnis.stderr).strip()
        pruefen(ergebnis.returncode == 0 and not befunde,
                "%s complains (%d):\n%s" % (befehl[0], ergebnis.returncode, ergebnis.stdout + ergebnis.stderr))
    with open(os.path.join(praefix, so.DESKTOP)) as datei:
        eintrag = datei.read()
    for zeile in ("Exec=stakkomat", "Icon=stakkomat", "Categories=Game;"):
        pruefen(zeile in eintrag, "the desktop entry lacks " + zeile)
    with open(os.path.join(praefix, so.METAINFO)) as datei:
        metainfo = datei.read()
    for teil in ("<description>", "<screenshot type=\"default\">", "stakkomat.desktop"):
        pruefen(teil in metainfo, "the metainfo lacks " + teil)


def starten(praefix, home, xdg=None):
    """The launcher as a user would call it, without a display: the game reports that and ends."""
    env = {"HOME": home, "PATH": "/usr/bin:/bin"}
    if xdg is not None:
        env["XDG_DATA_HOME"] = xdg
    ergebnis = subprocess.run([os.path.join(praefix, so.STARTER)], env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, timeout=60)
    pruefen("graphics library could not be started" in ergebnis.stdout,
            "the game did not start from the user's folder: %r" % ergebnis.stdout)


def schreiben(pfad, inhalt):
    os.makedirs(os.path.dirname(pfad), exist_ok=True)
    with open(pfad, "wb") as datei:
        datei.write(inhalt)


def lesen(pfad):
    with open(pfad, "rb") as datei:
        return datei.read()


def spielerordner_und_upgrade(praefix, arbeit):
    home = os.path.join(arbeit, "home")
    os.makedirs(home)
    vorher = so.abbild(so.installierte_dateien(praefix))
    starten(praefix, home)
    ordner = os.path.join(home, ".local/share/stakkomat")
    so.spielerordner_pruefen(ordner, praefix)
    pruefen(not so.unterschiede(vorher, so.abbild(so.installierte_dateien(praefix))),
            "the first start changed the installation")

    # An absolute XDG_DATA_HOME is used; a relative one is invalid and ignored.
    xdg = os.path.join(arbeit, "xdg")
    starten(praefix, home, xdg)
    so.spielerordner_pruefen(os.path.join(xdg, "stakkomat"), praefix)
    starten(praefix, os.path.join(arbeit, "home2"), "relativ/daten")
    so.spielerordner_pruefen(os.path.join(arbeit, "home2/.local/share/stakkomat"), praefix)

    # The player's own files, then an upgrade: a new program, a new picture, a picture gone.
    eigene = {"settings.ini": b"[system]\nlanguage = FR\n", "highscores.dat": bytes(range(88)) * 10,
              "graphics/custom/meins.tga": b"mine", "music/custom/lied.ogg": b"song",
              "language/langXY.lng": b"\xef\xbb\xbf[name]=Mine\r\n"}
    for name, inhalt in eigene.items():
        schreiben(os.path.join(ordner, name), inhalt)
    programm = os.path.join(praefix, so.PROGRAMM)
    daten = os.path.join(praefix, so.DATEN)
    os.chmod(programm, 0o755)
    with open(programm, "ab") as datei:
        datei.write(b"\0upgrade")
    schreiben(os.path.join(daten, "graphics/Stakko-Neu.tga"), b"new")
    os.remove(os.path.join(daten, "graphics/Stakko-Overlay.tga"))
    vorher = so.abbild(so.installierte_dateien(praefix))
    starten(praefix, home)
    so.spielerordner_pruefen(ordner, praefix)
    pruefen(not os.path.lexists(os.path.join(ordner, "graphics/Stakko-Overlay.tga")),
            "a link to a removed file stayed")
    for name, inhalt in eigene.items():
        pruefen(lesen(os.path.join(ordner, name)) == inhalt, "the upgrade changed the player's " + name)
    pruefen(not so.unterschiede(vorher, so.abbild(so.installierte_dateien(praefix))),
            "the start after the upgrade changed the installation")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: installation.py BUILDFOLDER")
    arbeit = tempfile.mkdtemp(prefix="stakko-install-")
    try:
        praefix = installieren(os.path.abspath(sys.argv[1]), os.path.join(arbeit, "wurzel"))
        validieren(praefix)
        so.symbole_pruefen(praefix)
        so.nur_lesbar(praefix)
        spielerordner_und_upgrade(praefix, arbeit)
    except Fehler as fehler:
        sys.exit("FAILED: %s" % fehler)
    finally:
        # The installed folders are read-only for everyone; make them removable again.
        for ordner, _, _ in os.walk(arbeit):
            os.chmod(ordner, 0o755)
        shutil.rmtree(arbeit, ignore_errors=True)
    print("passed")


if __name__ == "__main__":
    main()
