#!/usr/bin/env python3
"""Whole-program scenarios: python3 szenarien.py SCENARIO GAMEFOLDER [HELPER].

Each scenario plays the real game in its own virtual display and exits non-zero with a reason when
the game does not behave as a player expects.
"""
import math
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import wave

import stakko_e2e
from stakko_e2e import GRAU, TICK, Bildschirm, Fehlschlag, MAGENTA, Sitzung, nahe, schwarz, tga_laden, weiss

SPIELORDNER = None
SCHLIESSKNOPF = None
TONDATEI = None
FREMDARBEIT = None
TONKARTE = None

# The game-mode menu's lines, as app/Menues.h names them.
SPIELMODUSWIEDERGABEN = 4

# A stored language and display mode: the game goes straight to the intro.
EINSTELLUNGEN = "[screen]\nfullscreen = 0\n[system]\nlanguage = EN\n"

EINTRAEGE = {
    "game": ["colormode", "harddrop", "ghostpiece", "bgmvolume", "soundvolume"],
    "screen": ["fullscreen", "vsync", "windowwidth", "windowheight", "fps"],
    "system": ["language"],
    "gamepad": ["gamepadno"] + ["button%d" % n for n in range(1, 14)],
    "keyboard": ["key%d" % n for n in range(1, 14)],
}


# ---- What the screens show ----

_BILDER = {}


def bild(name):
    if name not in _BILDER:
        _BILDER[name] = tga_laden(os.path.join(SPIELORDNER, "graphics", name))
    return _BILDER[name]


def stichproben(name, anzahl=24):
    """Opaque pixels of a picture (not the mask colour, no translucency), spread over it: (x, y, colour)."""
    breite, hoehe, zeilen = bild(name)
    punkte = [(x, y, zeilen[y][x][:3]) for y in range(hoehe) for x in range(breite)
              if zeilen[y][x][:3] != MAGENTA and zeilen[y][x][3] >= 250]
    schritt = max(1, len(punkte) // anzahl)
    return punkte[::schritt][:anzahl]


def zeigt(bildschirm, name, x0, y0, anteil=0.8):
    """True when most sample pixels of the picture appear at offset (x0, y0)."""
    proben = stichproben(name)
    treffer = sum(1 for x, y, farbe in proben if nahe(bildschirm.px(x0 + x, y0 + y), farbe, 12))
    return treffer >= anteil * len(proben)


def hintergrund(bildschirm):
    """The main background shows in the four corners, where no box of the menus reaches."""
    _, _, zeilen = bild("Stakko-Main_BG.tga")
    ecken = [(2, 2), (317, 2), (2, 237), (317, 237), (2, 200), (317, 200)]
    return sum(1 for x, y in ecken if nahe(bildschirm.px(x, y), zeilen[y][x][:3], 12)) >= 5


def hauptmenue(bildschirm):
    breite, _, _ = bild("Stakko-Title_Logo.tga")
    return hintergrund(bildschirm) and zeigt(bildschirm, "Stakko-Title_Logo.tga", 160 - breite // 2, 30)


def intro(bildschirm):
    breite, hoehe, _ = bild("Kelvrin-Intro_Logo.tga")
    return zeigt(bildschirm, "Kelvrin-Intro_Logo.tga", 160 - breite // 2, 120 - hoehe // 2)


def sprachauswahl(bildschirm):
    """The flag of the highlighted language at (148, 101) on a black screen."""
    flagge = bildschirm.anteil(148, 101, 172, 119, lambda f: not schwarz(f))
    rand = bildschirm.anteil(0, 0, 320, 60, schwarz)
    return flagge > 0.5 and rand > 0.98


def flaggenbild(bildschirm):
    """The pixels of the flag place of the language choice, to see the flag change."""
    return [bildschirm.px(x, y) for y in range(101, 119) for x in range(148, 172)]


def zeigt_flagge(code):
    return lambda bildschirm: sprachauswahl(bildschirm) and \
        zeigt(bildschirm, "Stakko-Flag_%s.tga" % code, 148, 101)


def sprache_waehlen(spiel, code):
    """Steps right through the language choice until CODE's flag shows: the choice follows the order
    in which the folder lists the language files, which differs from file system to file system."""
    for _ in range(8):
        bild = spiel.warten(sprachauswahl, "language choice")
        if zeigt_flagge(code)(bild):
            return bild
        vorher = flaggenbild(bild)
        spiel.taste("Right")
        spiel.warten(lambda b: sprachauswahl(b) and flaggenbild(b) != vorher, "the next language's flag")
    raise Fehlschlag("no flag of %s in the language choice" % code)


def textseite(bildschirm):
    """A frameless box of white text on black, as the display-mode question is."""
    return (bildschirm.anteil(148, 101, 172, 119, schwarz) > 0.6 and
            bildschirm.anteil(8, 8, 312, 232, weiss) > 0.005 and bildschirm.anteil(0, 0, 320, 6, schwarz) > 0.99)


def hell(farbe):
    return min(farbe) >= 120


def einstellungen(bildschirm):
    """The settings screen: the frames of its two columns reach the left and the right edge under the
    title, and the background shows between them and the boxes below (where the game-mode menu has its
    instructions)."""
    _, _, zeilen = bild("Stakko-Main_BG.tga")
    frei = all(nahe(bildschirm.px(x, y), zeilen[y][x][:3], 12) for x, y in ((2, 2), (290, 140)))
    return frei and hell(bildschirm.px(0, 100)) and hell(bildschirm.px(319, 60))


def spielfeld(bildschirm):
    """The play-screen overlay is in place around the well."""
    # Column 0 of a layer picture is its marker column; the picture shows from column 1 on.
    return zeigt(bildschirm, "Stakko-Overlay.tga", -1, 0, 0.7)


def levelauswahl(bildschirm):
    """The highscore frame of the level select stands on the bottom edge, where other menus show the background
    (the game-mode menu's box reaches down there too, but only in the middle)."""
    _, _, zeilen = bild("Stakko-Main_BG.tga")
    return hintergrund(bildschirm) and not nahe(bildschirm.px(80, 236), zeilen[236][80][:3], 12)


def spielmodusmenue(bildschirm):
    """The game-mode menu: its box of instructions reaches both side edges halfway up, where the level
    select and the main menu show the background."""
    _, _, zeilen = bild("Stakko-Main_BG.tga")
    return hintergrund(bildschirm) and not hauptmenue(bildschirm) and \
        all(not nahe(bildschirm.px(x, 100), zeilen[100][x][:3], 12) for x in (2, 317))


def grauezellen(bildschirm, reihe):
    """Columns of a playfield row whose cell shows the grey of garbage."""
    spalten = []
    for spalte in range(10):
        x0, y0 = 120 + 8 * spalte, 40 + 8 * (reihe - 2)
        if bildschirm.anteil(x0, y0, x0 + 8, y0 + 8, lambda f: nahe(f, GRAU, 20)) >= 0.25:
            spalten.append(spalte)
    return spalten


def anders(vorher):
    return lambda bildschirm: not bildschirm.gleich(vorher)


# ---- The player's own files ----

# The animated background of the scenarios: two frames, each shown for 30 ticks.
HIMMEL = "Himmel[animate=2,29].tga"
HIMMELFARBEN = [(220, 60, 20), (20, 60, 220)]
SCHLEIFE = "Schleife[loop=0,0,500,0].wav"


def tga_schreiben(pfad, breite, zeilenfarben):
    """An uncompressed 24-bit TGA stored top-down; zeilenfarben gives the colour of every row."""
    kopf = struct.pack("<BBB5sHHHHBB", 0, 0, 2, b"\0" * 5, 0, 0, breite, len(zeilenfarben), 24, 0x20)
    with open(pfad, "wb") as datei:
        datei.write(kopf)
        for r, g, b in zeilenfarben:
            datei.write(bytes((b, g, r)) * breite)


def wav_schreiben(pfad, sekunden=1.0, rate=22050):
    with wave.open(pfad, "wb") as datei:
        datei.setnchannels(1)
        datei.setsampwidth(2)
        datei.setframerate(rate)
        datei.writeframes(b"".join(struct.pack("<h", int(3000 * math.sin(0.06 * i)))
                                   for i in range(int(sekunden * rate))))


def eigene_dateien(spielpfad, kaputt=False):
    """Puts the animated background and the looping track into the custom folders (or a broken picture)."""
    bilder = os.path.join(spielpfad, "graphics", "custom")
    musik = os.path.join(spielpfad, "music", "custom")
    os.makedirs(bilder, exist_ok=True)
    os.makedirs(musik, exist_ok=True)
    if kaputt:
        with open(os.path.join(bilder, "Kaputt.bmp"), "wb") as datei:
            datei.write(b"BM this is no picture at all")
        return
    tga_schreiben(os.path.join(bilder, HIMMEL), 64, [HIMMELFARBEN[y // 48] for y in range(96)])
    wav_schreiben(os.path.join(musik, SCHLEIFE))


def himmelanteil(bildschirm, frame):
    """Share of the screen in the colour of one frame of the animated background."""
    return bildschirm.anteil(0, 0, 320, 240, lambda f: nahe(f, HIMMELFARBEN[frame], 16))


def anpassen(bildschirm):
    """The customise screen's headings are cyan."""
    return bildschirm.anteil(0, 0, 320, 240, lambda f: f[0] < 40 and f[1] > 220 and f[2] > 220) > 0.0015


# ---- Steps shared by the scenarios ----

def bis_zum_hauptmenue(spiel):
    spiel.starten()
    spiel.fenster_suchen()
    return spiel.warten(hauptmenue, "main menu")


def vom_hauptmenue_ins_spiel(spiel):
    """From the main menu (cursor on its first line) into an endless game at level 1."""
    spiel.taste("Return")
    spiel.warten(lambda b: hintergrund(b) and not hauptmenue(b), "game-mode menu")
    spiel.taste("Return")
    spiel.warten(levelauswahl, "level select")
    spiel.taste("Return")
    spiel.warten(spielfeld, "play screen")


def beenden_ueber_menue(spiel, cursor=0):
    """Quit is the fourth line of the main menu; the cursor starts on line CURSOR."""
    for _ in range(3 - cursor):
        spiel.taste("Down")
    spiel.taste("Return")
    if spiel.ende_abwarten() != 0:
        raise Fehlschlag("the game did not end cleanly")


def zu_den_einstellungen(spiel):
    """The main menu's second line opens the settings with the cursor on their first line."""
    bis_zum_hauptmenue(spiel)
    spiel.taste("Down")
    spiel.taste("Return")
    return spiel.warten(einstellungen, "settings screen")


def tasten_und_warten(spiel, *tasten):
    """Presses the keys one after another, then waits until the window shows what they changed."""
    vorher = spiel.bild()
    for taste in tasten:
        spiel.taste(taste)
    return spiel.warten(anders(vorher), "the screen after " + " ".join(tasten))


def pruefen(bedingung, meldung):
    if not bedingung:
        raise Fehlschlag(meldung)


def meldung_mit_ende(spiel, datei):
    """A message box that names DATEI; once it is confirmed the game ends cleanly."""
    meldung = spiel.nachricht_abwarten()
    pruefen(datei in meldung, "the message does not name the file: %r" % meldung)
    spiel.nachricht_bestaetigen()
    pruefen(spiel.ende_abwarten() == 0, "the game did not end cleanly after the message")


# ---- Scenarios ----

def erster_start():
    """No settings file: language choice, window question, intro, main menu; quitting saves it all."""
    with Sitzung(SPIELORDNER) as spiel:
        spiel.starten()
        spiel.fenster_suchen()
        spiel.warten(zeigt_flagge("EN"), "language choice starting at English")
        sprache_waehlen(spiel, "DE")
        spiel.taste("Return")
        spiel.warten(textseite, "display-mode question")
        spiel.taste("Return")
        spiel.warten(intro, "intro logo", 20)
        spiel.warten(hauptmenue, "main menu")
        pruefen(not os.path.exists(spiel.datei("settings.ini")) or
                "language" in spiel.einstellungen_lesen().get("system", {}),
                "settings.ini written before the start-up ended")
        beenden_ueber_menue(spiel)
        werte = spiel.einstellungen_lesen()
        for abschnitt, schluessel in EINTRAEGE.items():
            for name in schluessel:
                pruefen(name in werte.get(abschnitt, {}), "settings.ini lacks [%s] %s" % (abschnitt, name))
        pruefen(werte["system"]["language"] == "DE", "language %r saved, DE chosen" % werte["system"]["language"])
        pruefen(werte["screen"]["fullscreen"] == "0", "display mode %r saved, window chosen"
                % werte["screen"]["fullscreen"])


def vollbild():
    """First start choosing full screen: the logo waits for the monitor, the answer is saved."""
    with Sitzung(SPIELORDNER) as spiel:
        spiel.starten()
        spiel.fenster_suchen()
        spiel.warten(sprachauswahl, "language choice")
        spiel.taste("Return")
        spiel.warten(textseite, "display-mode question")
        spiel.taste("Down")
        spiel.taste("Return")
        gewaehlt = time.time()
        spiel.vollbild_suchen()
        spiel.warten(intro, "intro logo in full screen")
        # 150 ticks of waiting while a real monitor would switch modes; a busy machine only adds to it.
        pruefen(time.time() - gewaehlt >= 2.0, "the logo came %.2f s after the choice" % (time.time() - gewaehlt))
        spiel.warten(hauptmenue, "main menu in full screen")
        beenden_ueber_menue(spiel)
        pruefen(spiel.einstellungen_lesen()["screen"]["fullscreen"] == "1", "full screen not saved")


def zum_anpassen(spiel):
    """From the start to the customise screen: the fourth line of the game-mode menu."""
    bis_zum_hauptmenue(spiel)
    spiel.taste("Return")
    spiel.warten(lambda b: hintergrund(b) and not hauptmenue(b), "game-mode menu")
    spiel.taste("Down")
    spiel.taste("Down")
    spiel.taste("Down")
    spiel.taste("Return")
    return spiel.warten(anpassen, "customise screen")


def eigene_vorschau(spiel):
    """On the customise screen: the animated background and the looping track chosen and previewed."""
    spiel.taste("Right")
    spiel.taste("Return")
    spiel.warten(lambda b: anpassen(b) and himmelanteil(b, 0) + himmelanteil(b, 1) > 0.1, "background preview")
    spiel.taste("Down")
    spiel.taste("Down")
    spiel.taste("Left")
    spiel.taste("Return")
    time.sleep(0.5)


def zur_levelauswahl(spiel, spieltyp):
    hauptmenue_bild = bis_zum_hauptmenue(spiel)
    spiel.taste("Return")
    menue = spiel.warten(lambda b: hintergrund(b) and not hauptmenue(b), "game-mode menu")
    for _ in range(spieltyp):
        spiel.taste("Down")
    spiel.taste("Return")
    return spiel.warten(levelauswahl, "level select")


def bis_verloren(spiel, maximal=60):
    """Hard drops in the middle column until the play screen is gone."""
    for _ in range(maximal):
        if not spielfeld(spiel.bild()):
            return
        spiel.taste("Up", 4, 8)
    raise Fehlschlag("still playing after %d hard drops" % maximal)


def spielen_bis_eintrag(spiel, name):
    """From the main menu: an endless game of hard drops until it tops out, NAME in the table."""
    zur_levelauswahl(spiel, 0)
    spiel.taste("Return")
    spiel.warten(spielfeld, "play screen")
    bis_verloren(spiel)
    spiel.warten(statistik, "statistics after the game", 60)
    spiel.taste("Return")
    spiel.warten(lambda b: hintergrund(b) and not spielfeld(b) and not statistik(b), "highscore name entry")
    namen_eintragen(spiel, name)


# The dark red under the line that says how to watch the game just played.
HINWEISROT = (150, 0, 0)


def tabelle(bildschirm):
    """The results after the name is entered: the line about watching the replay at the bottom edge,
    which the name entry does not show yet."""
    return hintergrund(bildschirm) and not levelauswahl(bildschirm) and \
        bildschirm.anteil(90, 224, 230, 236, lambda f: nahe(f, HINWEISROT, 12)) > 0.1


def namen_eintragen(spiel, name):
    """Types NAME into the name entry and confirms it; returns once the table shows, since saving the
    table can hold the game up on a slow disk and the table's own keys wait for it."""
    spiel.tippen(name)
    spiel.taste("Return")
    spiel.warten_auf(lambda: spiel.highscores_lesen()[0][1] == name, "the name saved in highscores.dat")
    spiel.warten(tabelle, "the table with the name entered")


# The colours of the statistics picture: the bars of the stack, the line and legend of the pace.
STAPELFARBE = (37, 225, 183)
TEMPOFARBE = (255, 201, 14)


def statistik(bildschirm):
    """The statistics after a game: no well, the legend and the picture in their two colours."""
    if spielfeld(bildschirm):
        return False
    return bildschirm.anteil(10, 130, 310, 235, lambda f: nahe(f, STAPELFARBE, 12)) > 0.01 and \
        bildschirm.anteil(10, 130, 310, 235, lambda f: nahe(f, TEMPOFARBE, 12)) > 0.001


def erkannte_schirme(bildschirm):
    """The names of the screens whose marks a screenshot shows, for the message of a failed wait."""
    schirme = {"main menu": hauptmenue, "game-mode menu": spielmodusmenue, "level select": levelauswahl,
               "play screen": spielfeld, "statistics": statistik, "settings": einstellungen,
               "menu background": hintergrund, "intro": intro, "language choice": sprachauswahl}
    namen = [name for name, test in schirme.items() if test(bildschirm)]
    return ", ".join(namen) if namen else "no screen the scenarios know"


stakko_e2e.BESCHREIBER = erkannte_schirme


def verlauf_lesen(spiel):
    """history.csv as a list of rows, each a dict by the header's names; empty when there is none."""
    pfad = spiel.datei("history.csv")
    if not os.path.exists(pfad):
        return []
    with open(pfad, encoding="utf-8") as datei:
        zeilen = datei.read().split("\n")
    kopf = zeilen[0].split(",")
    return [dict(zip(kopf, z.split(","))) for z in zeilen[1:] if z]


def neueste_wiedergabe(spiel):
    """The newest replay checked by the program itself: its line "score S lines L ... pieces P end E"."""
    ordner = spiel.datei("replays")
    neueste = max((os.path.join(ordner, n) for n in os.listdir(ordner)), key=os.path.getmtime)
    ausgabe = subprocess.run(["./stakkomat", "--check-replay", neueste], cwd=spiel.spielpfad,
                             capture_output=True, text=True, timeout=60).stdout.split()
    return dict(zip(ausgabe[0::2], ausgabe[1::2]))


def ganzes_spiel():
    """A whole endless game: level select, hard drops until lost, a name in the table, quit."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        spielen_bis_eintrag(spiel, "Erika")
        # The table stays until it is confirmed, then the level select comes back.
        spiel.taste("Return")
        spiel.warten(levelauswahl, "level select after the highscores")
        spiel.taste("Escape")
        spiel.taste("Escape")
        spiel.warten(hauptmenue, "main menu")
        beenden_ueber_menue(spiel)
        punkte, name = spiel.highscores_lesen()[0]
        pruefen(name == "Erika", "best endless entry is %r, not Erika" % name)
        pruefen(punkte > 0, "the hard drops scored nothing")


def statistik_nach_dem_spiel():
    """A game played to its end shows its statistics, and history.csv has one more line with its
    pieces and its score, as the game's replay and the highscore table have them."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        vorher = verlauf_lesen(spiel)
        zur_levelauswahl(spiel, 0)
        spiel.taste("Return")
        spiel.warten(spielfeld, "play screen")
        bis_verloren(spiel)
        spiel.warten(statistik, "statistics after the game", 60)
        nachher = verlauf_lesen(spiel)
        pruefen(len(nachher) == len(vorher) + 1, "history.csv has %d lines, not %d" % (len(nachher), len(vorher) + 1))
        zeile = nachher[-1]
        pruefen(zeile["type"] == "0" and zeile["end"] == "topout", "the last line is not this game: %r" % zeile)
        wiedergabe = neueste_wiedergabe(spiel)
        pruefen(zeile["pieces"] == wiedergabe["pieces"] and zeile["score"] == wiedergabe["score"],
                "history.csv says %s pieces, %s points; the replay %s pieces, %s points"
                % (zeile["pieces"], zeile["score"], wiedergabe["pieces"], wiedergabe["score"]))
        pruefen(int(zeile["pieces"]) >= 5, "only %s pieces counted" % zeile["pieces"])
        # Enter goes on at once to the results, which show the same score.
        spiel.taste("Return")
        spiel.warten(lambda b: hintergrund(b) and not spielfeld(b) and not statistik(b), "highscore name entry")
        namen_eintragen(spiel, "Ida")
        pruefen(str(spiel.highscores_lesen()[0][0]) == zeile["score"],
                "the table has %d points, history.csv %s" % (spiel.highscores_lesen()[0][0], zeile["score"]))
        spiel.taste("Return")
        spiel.warten(levelauswahl, "level select after the highscores")


def statistik_im_menue():
    """The statistics line of the game-mode menu opens the statistics of the history (a damaged line
    in it does no harm); Left and Right change the picture's game type; Esc goes back to the menu."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        with open(spiel.datei("history.csv"), "w", encoding="utf-8") as datei:
            datei.write("date,type,start_level,start_height,score,lines,level,ticks,pieces,keys,holds,singles,"
                        "doubles,triples,fours,tspins,b2b,end\n"
                        "2026-12-30T20:00:00+01:00,0,1,0,5000,12,2,6000,40,90,2,4,2,0,1,0,0,topout\n"
                        "2026-12-30T20:10:00+01:00,0,1,0,9000,20,3,9000,70,150,3,6,3,1,1,0,0,quit\n"
                        "2026-12-30T20:2\n")
        bis_zum_hauptmenue(spiel)
        spiel.taste("Return")
        spiel.warten(lambda b: hintergrund(b) and not hauptmenue(b), "game-mode menu")
        for _ in range(2):
            spiel.taste("Up")  # round past back to the line above it
        spiel.taste("Return")
        balken = lambda b: b.anteil(10, 130, 310, 235, lambda f: nahe(f, STAPELFARBE, 12))
        endlos = spiel.warten(lambda b: balken(b) > 0.05, "statistics of all games with the endless bars")
        spiel.taste("Right")
        spiel.warten(lambda b: balken(b) < 0.01, "the forty-line picture, empty")
        spiel.taste("Left")
        spiel.warten(lambda b: balken(b) > 0.05, "the endless picture again")
        pruefen(balken(endlos) > 0.05, "no bars")
        spiel.taste("Escape")
        spiel.warten(lambda b: hintergrund(b) and not hauptmenue(b) and balken(b) < 0.01, "game-mode menu again")


def startreihen():
    """A forty-line game at start height 3 begins with six rows of grey garbage."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        zur_levelauswahl(spiel, 1)
        spiel.taste("Down")
        for _ in range(3):
            spiel.taste("Right")
        spiel.taste("Return")
        spiel.warten(spielfeld, "play screen")
        # The first frames of the game start show the well before it is filled.
        try:
            spielbild = spiel.warten(lambda b: all(grauezellen(b, reihe) for reihe in range(16, 22)),
                                     "six rows of garbage", 10)
        except Fehlschlag:
            spielbild = spiel.bild()
        for reihe in range(16, 22):
            zellen = grauezellen(spielbild, reihe)
            pruefen(1 <= len(zellen) <= 9, "row %d holds %d garbage cells" % (reihe, len(zellen)))
        for reihe in range(10, 16):
            pruefen(not grauezellen(spielbild, reihe), "garbage above the start height in row %d" % reihe)
        # The close button also ends a running game.
        spiel.schliessknopf_senden(SCHLIESSKNOPF)
        pruefen(spiel.ende_abwarten() == 0, "the game did not end cleanly after the close button")


def fehlende_datei():
    """Without the title logo the game ends and a message box names the file."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN, entfernen=["graphics/Stakko-Title_Logo.tga"]) as spiel:
        spiel.starten()
        meldung_mit_ende(spiel, "graphics/Stakko-Title_Logo.tga")


def eigene_medien():
    """A game in front of the player's animated background to the player's looping track."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        eigene_dateien(spiel.spielpfad)
        zum_anpassen(spiel)
        eigene_vorschau(spiel)
        # Accept is two lines further down; the game-mode menu comes back on its customise line.
        uebernehmen_und_spielen(spiel, 2)
        # Both frames follow each other behind the well, each for half a second.
        gesehen = []
        ende = time.time() + 15
        while time.time() < ende and len(gesehen) < 3:
            bild = spiel.bild()
            pruefen(spielfeld(bild), "the play screen went away")
            for frame in (0, 1):
                if himmelanteil(bild, frame) > 0.05 and himmelanteil(bild, 1 - frame) < 0.01 and \
                        (not gesehen or gesehen[-1] != frame):
                    gesehen.append(frame)
            time.sleep(0.05)
        pruefen(len(gesehen) >= 3, "the background did not change frames behind the well: %r" % gesehen)
        spiel.schliessknopf_senden(SCHLIESSKNOPF)
        pruefen(spiel.ende_abwarten() == 0, "the game did not end cleanly")


def kaputtes_bild():
    """A broken picture in the custom folder, chosen and previewed, ends the game naming the file."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        eigene_dateien(spiel.spielpfad, kaputt=True)
        zum_anpassen(spiel)
        spiel.taste("Right")
        spiel.taste("Return")
        meldung_mit_ende(spiel, "graphics/custom/Kaputt.bmp")


def schliessknopf():
    """The window's close button ends the game from the main menu, without a message."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        bis_zum_hauptmenue(spiel)
        spiel.schliessknopf_senden(SCHLIESSKNOPF)
        pruefen(spiel.ende_abwarten() == 0, "the game did not end cleanly")
        pruefen(not spiel.kinder(), "a message box after the close button")


def einstellungen_behalten():
    """Settings: the music five steps lower and the ghost off, kept; after quitting the file holds both."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        zu_den_einstellungen(spiel)
        tasten_und_warten(spiel, "Down", "Down", "Return")            # line 2, the ghost: off
        tasten_und_warten(spiel, "Down", "Down", "Down", "Return")    # line 5 opens the music volume
        for _ in range(5):
            spiel.taste("Left")
        tasten_und_warten(spiel, "Return")                            # 75 %, the box closes
        spiel.taste("Down")
        spiel.taste("Down")                                           # line 6, then keep
        spiel.taste("Return")
        spiel.warten(hauptmenue, "main menu after keeping")
        spiel.warten_auf(lambda: spiel.einstellungen_lesen()["game"]["bgmvolume"] == "75", "the volume saved")
        beenden_ueber_menue(spiel, 1)
        werte = spiel.einstellungen_lesen()["game"]
        pruefen(werte["bgmvolume"] == "75", "music volume %r saved, 75 chosen" % werte["bgmvolume"])
        pruefen(werte["ghostpiece"] == "1", "ghost %r saved, switched off" % werte["ghostpiece"])


def fenstergroesse():
    """The size 800 x 600 chosen and kept: the window has it at once, and the file says so."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        zu_den_einstellungen(spiel)
        pruefen(spiel.groesse() == (640, 480), "the window starts at %r" % (spiel.groesse(),))
        spiel.taste("Right")                                          # line 7, the size
        tasten_und_warten(spiel, "Return")                            # the list, on 640 x 480
        tasten_und_warten(spiel, "Right", "Return")                   # 800 x 600
        for _ in range(4):
            spiel.taste("Down")                                       # lines 8, 9, the handling line, keep
        spiel.taste("Return")
        spiel.warten_auf(lambda: spiel.groesse() == (800, 600), "a window of 800 x 600")
        spiel.fenster_suchen()
        spiel.warten(hauptmenue, "main menu in the new window")
        werte = spiel.einstellungen_lesen()["screen"]
        pruefen((werte["windowwidth"], werte["windowheight"]) == ("800", "600"),
                "size %s x %s saved" % (werte["windowwidth"], werte["windowheight"]))
        beenden_ueber_menue(spiel, 1)


def fenster_von_hand():
    """Sizes edited by hand into settings.ini on the 1280 x 1024 desktop: a window of 99999 x -480
    opens as 640 x 480 with the main menu in it; a full screen of 1280 x 1024 (the monitor's own size)
    stays 1280 x 1024 and shows the whole picture, 1280 x 960 with black bars above and below, the
    settings screen's frames at both edges; both keep their size in the file."""
    with Sitzung(SPIELORDNER, "[screen]\nfullscreen = 0\nwindowwidth = 99999\nwindowheight = -480\n"
                              "[system]\nlanguage = EN\n") as spiel:
        bis_zum_hauptmenue(spiel)
        pruefen(spiel.groesse() == (640, 480), "the window opened at %r" % (spiel.groesse(),))
        beenden_ueber_menue(spiel)
        werte = spiel.einstellungen_lesen()["screen"]
        pruefen((werte["windowwidth"], werte["windowheight"]) == ("640", "480"),
                "size %s x %s saved" % (werte["windowwidth"], werte["windowheight"]))
    with Sitzung(SPIELORDNER, "[screen]\nfullscreen = 1\nwindowwidth = 1280\nwindowheight = 1024\n"
                              "[system]\nlanguage = EN\n") as spiel:
        spiel.starten()

        def bildfenster():
            # The picture lies in an unnamed window of the screen's size inside the full-screen one.
            for zeile in spiel.x("xwininfo", "-root", "-tree", pruefen=False).decode().splitlines():
                if "(has no name)" in zeile and "1280x1024+0+0" in zeile:
                    spiel.fenster = zeile.split()[0]
            return spiel.fenster is not None
        spiel.warten_auf(bildfenster, "the full-screen picture")

        def ganzes_bild(test):
            # The rows between the bars, as the game's picture; the bars themselves all black.
            def pruefung(bildschirm):
                zeile = 1280 * 3
                balken = bildschirm.daten[:32 * zeile] + bildschirm.daten[992 * zeile:]
                return max(balken) <= 16 and test(Bildschirm(1280, 960, bildschirm.daten[32 * zeile:992 * zeile]))
            return pruefung
        spiel.warten(ganzes_bild(hauptmenue), "main menu between two bars")
        spiel.taste("Down")
        spiel.taste("Return")
        spiel.warten(ganzes_bild(einstellungen), "the whole settings screen between two bars")
        spiel.taste("Escape")
        spiel.warten(ganzes_bild(hauptmenue), "main menu again")
        beenden_ueber_menue(spiel, 1)
        werte = spiel.einstellungen_lesen()["screen"]
        pruefen((werte["fullscreen"], werte["windowwidth"], werte["windowheight"]) == ("1", "1280", "1024"),
                "%s, %s x %s saved" % (werte["fullscreen"], werte["windowwidth"], werte["windowheight"]))


def einstellungen_verwerfen():
    """Colours, size and music changed, then the back key: the file stays as it was, byte for byte."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        zu_den_einstellungen(spiel)
        with open(spiel.datei("settings.ini"), "rb") as datei:
            vorher = datei.read()
        tasten_und_warten(spiel, "Return")                            # colours on
        spiel.taste("Right")
        tasten_und_warten(spiel, "Return")                            # the size list
        tasten_und_warten(spiel, "Right", "Return")                   # 800 x 600
        spiel.taste("Left")
        spiel.taste("Down")
        spiel.taste("Down")
        spiel.taste("Down")
        spiel.taste("Down")
        spiel.taste("Down")                                           # line 5, the music
        tasten_und_warten(spiel, "Return")
        spiel.taste("Left")
        tasten_und_warten(spiel, "Return")
        spiel.taste("Escape")
        spiel.warten(hauptmenue, "main menu after discarding")
        pruefen(spiel.groesse() == (640, 480), "the window is %r after discarding" % (spiel.groesse(),))
        beenden_ueber_menue(spiel, 1)
        with open(spiel.datei("settings.ini"), "rb") as datei:
            pruefen(datei.read() == vorher, "settings.ini changed although the changes were discarded")


def fremde_sprachdatei():
    """A language entry that points out of the game's folder makes nobody look there."""
    einstellungen = "[screen]\nfullscreen = 0\n[system]\nlanguage = ../fremd\n"
    with Sitzung(SPIELORDNER, einstellungen) as spiel:
        with open(os.path.join(spiel.ordner, "fremd"), "w") as datei:
            datei.write("[language]\n")
        protokoll = os.path.join(spiel.ordner, "dateien.txt")
        spiel.starten(["strace", "-f", "-qq", "-e", "trace=%file", "-o", protokoll])
        spiel.fenster_suchen()
        # The game refuses the code itself and asks for a language.
        spiel.warten(sprachauswahl, "language choice")
        spiel.schliessknopf_senden(SCHLIESSKNOPF)
        pruefen(spiel.ende_abwarten() == 0, "the game did not end cleanly")
        with open(protokoll) as datei:
            zeilen = datei.readlines()
        pruefen(any('"settings.ini"' in zeile for zeile in zeilen), "the trace saw no file access")
        zugriffe = [zeile.strip() for zeile in zeilen if "fremd" in zeile]
        pruefen(not zugriffe, "the file outside the game's folder was looked at: %s" % (zugriffe[:1],))


def fremde_einstellungen():
    """A settings file from an old editor (a Latin-1 letter in it) and one of 10 MB both start the
    game up to the main menu, the big one as fast as a small one give or take two seconds, and the
    start-up's save keeps the game's entries and the player's own."""
    klein = EINSTELLUNGEN.encode()
    latin1 = b"# Einstellungen f\xfcr J\xf6rg\n" + klein + b"[eigen]\nname = J\xf6rg\n"
    viele = b"".join(b"eintrag%07d = ein Wert, der Platz braucht\n" % n for n in range(250000))
    gross = b"[viel]\n" + viele + klein
    pruefen(len(gross) >= 10 * 1024 * 1024, "the big file holds only %d bytes" % len(gross))
    zeiten = {}
    rechenzeit = {}  # the game's own processor time up to the intro: what a busy machine does not stretch
    for name, inhalt in (("small", klein), ("Latin-1", latin1), ("10 MB", gross)):
        with Sitzung(SPIELORDNER) as spiel:
            with open(spiel.datei("settings.ini"), "wb") as datei:
                datei.write(inhalt)
            spiel.starten()
            spiel.fenster_suchen()
            spiel.warten(intro, "intro logo (%s settings file)" % name, 20)
            zeiten[name] = time.time() - spiel.start
            rechenzeit[name] = spiel.prozesszeit()
            spiel.warten(hauptmenue, "main menu (%s settings file)" % name)
            beenden_ueber_menue(spiel)
            with open(spiel.datei("settings.ini"), "rb") as datei:
                gespeichert = datei.read()
            werte = spiel.einstellungen_lesen() if name != "Latin-1" else {}
            if name == "Latin-1":
                pruefen(b"[eigen]\nname = Jrg\n" in gespeichert, "the player's entry is lost: %r" % gespeichert)
                pruefen(b"\xf6" not in gespeichert, "the Latin-1 byte was saved again")
            else:
                pruefen(werte["system"]["language"] == "EN" and werte["screen"]["fullscreen"] == "0",
                        "the game's entries were not saved (%s settings file)" % name)
            if name == "10 MB":
                pruefen(gespeichert.startswith(b"[viel]\n" + viele), "the player's 250000 entries are lost")
    print("to the intro: %s" % ", ".join("%s %.2f s" % (n, t) for n, t in zeiten.items()))
    print("processor time to the intro: %s" % ", ".join("%s %.2f s" % (n, t) for n, t in rechenzeit.items()))
    # The time on the clock is printed for a look; the check is on the game's processor time, since
    # the other scenarios running beside this one stretch the clock time of a start on a busy machine.
    pruefen(rechenzeit["10 MB"] < rechenzeit["small"] + 2.0, "the 10 MB settings file cost the start %.2f s"
            % (rechenzeit["10 MB"] - rechenzeit["small"]))


def endesignale():
    """SIGTERM, SIGHUP and SIGINT end the game as the close button does, wherever it is."""
    # signal, where it arrives, how to get there
    for nummer, wo in ((signal.SIGTERM, "main menu"), (signal.SIGHUP, "play screen"),
                       (signal.SIGINT, "language choice")):
        erster = nummer == signal.SIGINT
        # Allegro files entries it adds into the section above them unless a blank line ends it.
        einstellungen = None if erster else EINSTELLUNGEN.replace("\n[system]", "\n\n[system]")
        with Sitzung(SPIELORDNER, einstellungen) as spiel:
            if wo == "main menu":
                bis_zum_hauptmenue(spiel)
            elif wo == "play screen":
                zur_levelauswahl(spiel, 0)
                spiel.taste("Return")
                spiel.warten(spielfeld, "play screen")
            else:
                spiel.starten()
                spiel.fenster_suchen()
                spiel.warten(sprachauswahl, "language choice")
            spiel.signal_senden(nummer)
            pruefen(spiel.ende_abwarten() == 0, "%s in the %s: the game did not end cleanly" % (nummer.name, wo))
            pruefen(not spiel.kinder(), "%s in the %s: a message box" % (nummer.name, wo))
            with open(os.path.join(spiel.ordner, "ausgabe.txt")) as datei:
                ausgabe = datei.read()
            pruefen("signal" not in ausgabe, "%s in the %s: %r" % (nummer.name, wo, ausgabe[-200:]))
            pruefen(len(spiel.highscores_lesen()) == 10, "%s in the %s: highscores.dat incomplete" % (nummer.name, wo))
            if erster:
                # As with the close button, a start-up left during the language choice saves nothing.
                pruefen(not os.path.exists(spiel.datei("settings.ini")), "settings saved before the start-up ended")
            else:
                werte = spiel.einstellungen_lesen()
                for abschnitt, schluessel in EINTRAEGE.items():
                    for name in schluessel:
                        pruefen(name in werte.get(abschnitt, {}), "%s in the %s: settings.ini lacks [%s] %s"
                                % (nummer.name, wo, abschnitt, name))


# ---- The controls screen ----

def ist_hintergrund(bildschirm, x, y):
    _, _, zeilen = bild("Stakko-Main_BG.tga")
    return nahe(bildschirm.px(x, y), zeilen[y][x][:3], 12)


def steuerung(bildschirm):
    """The controls screen: two panels across the whole width, one under the other, the lower one
    reaching down past y 200 (the settings screen's columns end above it); the title above and the
    way back below are narrow, so the background shows in the four corners."""
    return all(ist_hintergrund(bildschirm, x, y) for x in (2, 317) for y in (2, 237)) and \
        not any(ist_hintergrund(bildschirm, x, y) for x in (2, 317) for y in (60, 150, 200))


# Where the capture box stands in the middle of the controls screen, clear of the blinking arrows.
FANGBEREICH = (70, 100, 250, 140)


def gleich_im_bereich(a, b, bereich):
    x0, y0, x1, y1 = bereich
    return all(nahe(a.px(x, y), b.px(x, y), 8) for y in range(y0, y1) for x in range(x0, x1))


def zur_steuerung(spiel):
    """Main menu, settings, then line 4 of the settings: the controls."""
    zu_den_einstellungen(spiel)
    for _ in range(4):
        spiel.taste("Down")
    spiel.taste("Return")
    return spiel.warten(steuerung, "controls screen")


def taste_fangen(spiel, rechts, taste):
    """Shows action 1 + RECHTS on line 0, starts a capture and presses TASTE for it."""
    for _ in range(rechts):
        spiel.taste("Right")
    vorher = spiel.bild()
    spiel.taste("Return")
    spiel.warten(lambda b: not gleich_im_bereich(b, vorher, FANGBEREICH), "the capture box")
    spiel.taste(taste)
    spiel.warten(lambda b: steuerung(b) and gleich_im_bereich(b, vorher, FANGBEREICH), "the capture box closed")


# The two bottom rows of the well, where a hard-dropped first piece lands.
BODENREIHEN = (120, 184, 200, 200)


def steuerung_harddrop():
    """Hard drop bound to H on the controls screen, kept: in the game H drops the piece, Up no longer does."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        zur_steuerung(spiel)
        taste_fangen(spiel, 6, "h")
        spiel.taste("Escape")
        spiel.warten(einstellungen, "settings screen again")
        for _ in range(3):
            spiel.taste("Down")  # line 4 (controls), 5, 6, then 10: keep
        spiel.taste("Return")
        spiel.warten(hauptmenue, "main menu after keeping")
        spiel.warten_auf(lambda: spiel.einstellungen_lesen()["keyboard"]["key7"] == "8", "key7 = 8 (H) saved")
        werte = spiel.einstellungen_lesen()["keyboard"]
        pruefen(werte["key11"] == "84" and werte["key1"] == "67", "other keys changed: %r" % werte)
        spiel.taste("Up")  # the main menu comes back with its settings line selected
        spiel.taste("Return")
        spiel.warten(lambda b: hintergrund(b) and not hauptmenue(b), "game-mode menu")
        spiel.taste("Return")
        spiel.warten(levelauswahl, "level select")
        spiel.taste("Return")
        spiel.warten(spielfeld, "play screen")
        time.sleep(1.5)  # the game start has settled
        vorher = spiel.bild()
        spiel.taste("Up")
        time.sleep(0.3)
        pruefen(gleich_im_bereich(spiel.bild(), vorher, BODENREIHEN), "Up still drops the piece")
        spiel.taste("h")
        spiel.warten(lambda b: not gleich_im_bereich(b, vorher, BODENREIHEN), "the piece dropped by H", 5)


def handhabung_behalten():
    """The handling screen: the shift delay one tick longer, back, kept; the file holds it."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        zu_den_einstellungen(spiel)
        for taste in ("Right", "Down", "Down", "Down"):
            spiel.taste(taste)                                        # line 7, 8, 9, then the handling line
        tasten_und_warten(spiel, "Return")                            # the handling screen
        tasten_und_warten(spiel, "Right")                             # the shift delay: 11 ticks
        spiel.taste("Escape")
        spiel.warten(einstellungen, "settings screen again")
        spiel.taste("Down")                                           # keep
        spiel.taste("Return")
        spiel.warten(hauptmenue, "main menu after keeping")
        spiel.warten_auf(lambda: spiel.einstellungen_lesen()["handling"]["das"] == "11", "das = 11 saved")
        werte = spiel.einstellungen_lesen()["handling"]
        pruefen(werte["arr"] == "5" and werte["linedelay"] == "81", "other values changed: %r" % werte)
        beenden_ueber_menue(spiel, 1)


def tastenvorgabe():
    """The controls screen's line for the keys of other games, kept: Up turns, Space drops, C holds."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        zur_steuerung(spiel)
        spiel.taste("Down")
        spiel.taste("Down")                                           # the keys of other games
        spiel.taste("Return")
        spiel.taste("Escape")
        spiel.warten(einstellungen, "settings screen again")
        for _ in range(3):
            spiel.taste("Down")                                       # lines 5, 6, then keep
        spiel.taste("Return")
        spiel.warten(hauptmenue, "main menu after keeping")
        spiel.warten_auf(lambda: spiel.einstellungen_lesen()["keyboard"]["key7"] == "75", "key7 = 75 (Space) saved")
        werte = spiel.einstellungen_lesen()["keyboard"]
        pruefen((werte["key3"], werte["key4"], werte["key8"], werte["key1"]) == ("26", "84", "3", "67"),
                "keys saved: %r" % werte)
        beenden_ueber_menue(spiel, 1)


def belegte_spalten(bildschirm, reihen=(20, 21)):
    """The columns of the well in which a cell of the given rows shows a piece's own colour. The ghost
    is drawn at 80 of 255 over the dark well and stays far below; a falling piece between two rows
    still shows its colour at some of the nine points looked at."""
    spalten = set()
    for reihe in reihen:
        for spalte in range(10):
            x, y = 120 + 8 * spalte, 40 + 8 * (reihe - 2)
            if any(max(bildschirm.px(x + dx, y + dy)) > 200 for dx in (1, 4, 6) for dy in (1, 4, 6)):
                spalten.add(spalte)
    return spalten


def stein_im_schacht(bildschirm):
    """The first piece is in play: a lit cell in the upper half of the well (the ghost below is dim)."""
    return spielfeld(bildschirm) and any(max(bildschirm.px(120 + 8 * spalte + 4, 40 + 8 * (reihe - 2) + 4)) > 150
                                         for reihe in range(2, 12) for spalte in range(10))


def gehaltene_laeufe(pfad, aktion):
    """The runs of ticks in which ACTION (1..12) was held in a replay file, as (first tick, ticks).
    The input follows the sync records: changes of the held state, each a number of 7 bits a byte
    (low first), the ticks since the last change times 16 plus the bit flipped, or 15 and the whole
    new state in two bytes."""
    with open(pfad, "rb") as datei:
        daten = datei.read()
    abgleiche, laenge = struct.unpack_from("<II", daten, 112)
    pos = 120 + 52 * abgleiche
    ende = pos + laenge
    bit = 1 << (aktion - 1)
    wort, tick, seit, laeufe = 0, 0, None, []
    while pos < ende:
        wert, schieben = 0, 0
        while True:
            teil = daten[pos]
            pos += 1
            wert |= (teil & 0x7F) << schieben
            schieben += 7
            if not teil & 0x80:
                break
        tick += wert >> 4
        if wert & 15 == 15:
            neu = struct.unpack_from("<H", daten, pos)[0]
            pos += 2
        else:
            neu = wort ^ (1 << (wert & 15))
        if neu & bit and not wort & bit:
            seit = tick
        elif wort & bit and not neu & bit:
            laeufe.append((seit, tick - seit))
        wort = neu
    return laeufe


# The action Right (settings/TastenAbfragen.h).
RECHTSAKTION = 10


def schieben_halten():
    """Right held for eight ticks, then a hard drop: with a delay of 4 and a rate of 0 the piece lies
    against the right wall; with the classic values it moved one column (the repeat comes at tick 11).
    How long the game saw Right held is read from the game's replay: on a busy machine the game may
    run late and see a press of eight ticks shorter or longer, or not at all. A game that did not see
    it held for 5 to 10 ticks (where the two sets differ) tells nothing and is played again."""
    for handhabung, erwartet in (("[handling]\ndas = 4\narr = 0\n", "wall"), ("", "one")):
        gesehen = []
        for _ in range(3):
            with Sitzung(SPIELORDNER, EINSTELLUNGEN + handhabung) as spiel:
                bis_zum_hauptmenue(spiel)
                vom_hauptmenue_ins_spiel(spiel)
                # A key pressed before the first piece is in play counts as held since the menus.
                spiel.warten(stein_im_schacht, "the first piece in the well")
                spiel.taste("Right", ticks=8)
                spiel.taste("Up")
                spiel.warten(lambda b: len(belegte_spalten(b)) >= 2, "the piece dropped")
                time.sleep(0.2)  # the picture of the tick after
                spalten = belegte_spalten(spiel.bild())
                # Quit from the pause menu: the game is kept as a replay.
                spiel.taste("Escape")
                spiel.warten(pausenbox, "the pause box")
                spiel.taste("Down")
                spiel.taste("Return")
                spiel.warten(levelauswahl, "level select after quitting")
                ordner = spiel.datei("replays")
                spiel.warten_auf(lambda: os.path.isdir(ordner) and os.listdir(ordner), "the replay written")
                laeufe = gehaltene_laeufe(os.path.join(ordner, os.listdir(ordner)[0]), RECHTSAKTION)
            gesehen.append(laeufe)
            print("%s: Right seen held %r" % (erwartet, laeufe))
            if len(laeufe) == 1 and laeufe[0][0] > 0 and 5 <= laeufe[0][1] <= 10:
                break
        else:
            raise Fehlschlag("%s: in three games Right was never seen held for 5 to 10 ticks: %r" % (erwartet, gesehen))
        breite = max(spalten) - min(spalten) + 1
        # Every piece comes in with its right edge in column 5, the I in column 6.
        rechts = 9 if erwartet == "wall" else (7 if breite == 4 else 6)
        pruefen(max(spalten) == rechts, "%s: Right held %d ticks, columns %r, right edge %d expected" %
                (erwartet, laeufe[0][1], sorted(spalten), rechts))


def pausenbox(bildschirm):
    """The pause box over the play screen: its cyan text in the middle, the well hidden."""
    cyan = bildschirm.anteil(100, 90, 220, 150, lambda f: f[0] < 90 and f[1] > 180 and f[2] > 180)
    return spielfeld(bildschirm) and cyan > 0.01


# The leftmost column of the well in its bottom rows: a piece held to the left wall lands there.
LINKERBODEN = (120, 184, 128, 200)


def fensterwechsel():
    """During a game another window takes the keyboard while Left is held: the game pauses at once
    and stays paused when the window has the keyboard back; resumed from the pause menu, the piece
    is not pushed on by the Left that was held (it lands away from the left wall)."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        zur_levelauswahl(spiel, 0)
        spiel.taste("Return")
        spiel.warten(spielfeld, "play screen")
        time.sleep(1)
        leer = spiel.bild()
        anderes = subprocess.Popen(["xmessage", "-geometry", "+900+800", "-name", "anderesfenster", "Chat"],
                                   env=spiel.umgebung(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            ende = time.time() + 10
            ids = []
            while not ids and time.time() < ende:
                ids = spiel.x("xdotool", "search", "--name", "anderesfenster", pruefen=False).split()
                time.sleep(0.05)
            pruefen(ids, "the second window did not appear")
            # One xdotool run: Left goes down in the game and, four ticks later, the other window
            # takes the keyboard (a held Left would push the piece on every 5 ticks from its 11th).
            spiel.x("xdotool", "windowfocus", "--sync", spiel.fenster, "keydown", "Left", "sleep", "%.3f" % (4 * TICK),
                    "windowfocus", "--sync", ids[-1].decode(), pruefen=False)
            spiel.warten(pausenbox, "the pause box after the window lost the keyboard", 5)
            time.sleep(0.5)
            pruefen(pausenbox(spiel.bild()), "the pause ended while Left was still held elsewhere")
            spiel.x("xdotool", "keyup", "Left")
        finally:
            anderes.terminate()
            anderes.wait(5)
        spiel.x("xdotool", "windowfocus", "--sync", spiel.fenster, pruefen=False)
        time.sleep(0.5)
        pruefen(pausenbox(spiel.bild()), "the game went on when the window had the keyboard back")
        spiel.taste("Return")  # "continue", the first line of the pause menu
        spiel.warten(lambda b: spielfeld(b) and not pausenbox(b), "the game resumed from the pause menu", 5)
        time.sleep(1)  # a Left still held would push the piece to the wall meanwhile
        spiel.taste("Up")
        spiel.warten(lambda b: not gleich_im_bereich(b, leer, BODENREIHEN), "the piece dropped by Up", 5)
        pruefen(gleich_im_bereich(spiel.bild(), leer, LINKERBODEN), "the piece was pushed on to the left wall")


def verdeckt():
    """A window hidden and shown again shows the main menu, although a still menu sends no new rows:
    the library repaints the window from its own copy."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        bis_zum_hauptmenue(spiel)
        time.sleep(1)
        spiel.x("xdotool", "windowunmap", "--sync", spiel.fenster)
        spiel.x("xdotool", "windowmap", "--sync", spiel.fenster)
        spiel.warten(hauptmenue, "the main menu in the window shown again", 10)


# ---- Sound and the library's background thread ----

# ALSA's default device for the game alone, through a private HOME: the sound the library mixes,
# written to a file of raw samples, or a card that does not exist.
ALSA_DATEI = 'pcm.!default {\n  type file\n  slave.pcm { type null }\n  file "%s"\n  format "raw"\n}\n'
ALSA_KEINE = 'pcm.!default {\n  type hw\n  card 99\n}\n'


def alsa_einrichten(spiel, inhalt):
    with open(os.path.join(spiel.ordner, ".asoundrc"), "w") as datei:
        datei.write(inhalt)
    spiel.zusatzumgebung["HOME"] = spiel.ordner


def aufwachen_je_sekunde(spiel, sekunden=2.0):
    """Wake-ups per second of each of the game's threads over SEKUNDEN."""
    vorher = spiel.faeden()
    time.sleep(sekunden)
    nachher = spiel.faeden()
    return {faden: (nachher[faden] - vorher.get(faden, 0)) / sekunden for faden in nachher}


def verschiedene_werte(pfad, sekunden=1.0):
    """Distinct 16-bit sample values written to PFAD during SEKUNDEN (the file keeps growing)."""
    groesse = os.path.getsize(pfad)
    time.sleep(sekunden)
    with open(pfad, "rb") as datei:
        datei.seek(groesse - groesse % 2)
        daten = datei.read()
    return len(set(struct.unpack("<%dh" % (len(daten) // 2), daten[:len(daten) // 2 * 2])))


def tonkarte_einrichten(spiel, ton):
    """ALSA's file device at TON, paced like a real card by the preloaded TONKARTE; gives the file in
    which the card reports the frames it got and its underruns."""
    alsa_einrichten(spiel, ALSA_DATEI % ton)
    bericht = os.path.join(spiel.ordner, "karte.txt")
    spiel.zusatzumgebung.update({"LD_PRELOAD": TONKARTE, "STAKKO_TONKARTE": bericht})
    return bericht


def kartenstand(bericht):
    with open(bericht) as datei:
        frames, leer = datei.read().split()
    return int(frames), int(leer), time.monotonic()


def tonkarte():
    """Without a sound card the game is one thread: the X events are read by its own loop. With one,
    the library mixes the music in a thread of its own that sleeps between its runs, feeds a card that
    plays in real time its 44100 frames a second without running dry (each run of the thread writes
    one period of the driver's), and the game still ends cleanly."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        alsa_einrichten(spiel, ALSA_KEINE)
        bis_zum_hauptmenue(spiel)
        faeden = aufwachen_je_sekunde(spiel)
        pruefen(len(faeden) == 1, "%d threads without a sound card" % len(faeden))
        beenden_ueber_menue(spiel)
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        ton = os.path.join(spiel.ordner, "ton.raw")
        bericht = tonkarte_einrichten(spiel, ton)
        bis_zum_hauptmenue(spiel)
        vorher = kartenstand(bericht)
        faeden = aufwachen_je_sekunde(spiel, 4.0)
        nachher = kartenstand(bericht)
        pruefen(len(faeden) == 2, "%d threads with a sound card" % len(faeden))
        mischen = [wach for faden, wach in faeden.items() if faden != spiel.spiel.pid][0]
        pruefen(mischen < 250, "the mixing thread wakes %.0f times a second" % mischen)
        rate = (nachher[0] - vorher[0]) / (nachher[2] - vorher[2])
        pruefen(rate > 0.95 * 44100, "the card got %.0f frames a second, it plays 44100" % rate)
        # A late run on a loaded machine may let the card run dry once; too short periods did so at
        # every run, some thirty times a second.
        pruefen(nachher[1] - vorher[1] <= 2, "the card ran dry %d times in 4 s" % (nachher[1] - vorher[1]))
        pruefen(verschiedene_werte(ton) > 100, "no music reaches the sound card")
        pruefen("[sound]" not in open(os.path.join(spiel.spielpfad, "settings.ini")).read(),
                "the sound card's buffer was written into the settings")
        beenden_ueber_menue(spiel)


# ---- The files players really have ----

# A camera-sized photo: orange sky over a teal sea, as a run-length TGA (a few hundred kilobytes).
FOTOFARBEN = [(230, 120, 20), (20, 160, 150)]
# A twenty-minute track of one tone at a rate of its own: heard at 660 Hz only when the game plays
# it at its true pitch (at the mixer's 44.1 kHz it would sound at 2634 Hz, at 48 kHz at 2873 Hz).
LANGERTON = 660.0
LANGERATE = 11025
ALSA_STEREO = ('pcm.!default {\n  type plug\n  slave { pcm "datei"; format S16_LE; rate 44100; channels 2 }\n}\n'
               'pcm.datei {\n  type file\n  slave.pcm { type null }\n  file "%s"\n  format "raw"\n}\n')


def foto_schreiben(pfad, breite=6000, hoehe=4000):
    """A top-down 24-bit TGA whose lines are runs of at most 128 pixels each."""
    kopf = struct.pack("<BBB5sHHHHBB", 0, 0, 10, b"\0" * 5, 0, 0, breite, hoehe, 24, 0x20)
    with open(pfad, "wb") as datei:
        datei.write(kopf)
        for r, g, b in FOTOFARBEN:
            zeile = bytearray()
            for anfang in range(0, breite, 128):
                zeile += bytes((0x80 | (min(128, breite - anfang) - 1), b, g, r))
            datei.write(bytes(zeile) * (hoehe // 2))


def grosse_dateien(spielpfad):
    bilder = os.path.join(spielpfad, "graphics", "custom")
    musik = os.path.join(spielpfad, "music", "custom")
    os.makedirs(bilder, exist_ok=True)
    os.makedirs(musik, exist_ok=True)
    foto_schreiben(os.path.join(bilder, "Urlaub.tga"))
    ogg = os.path.join(musik, "Zwanzig Minuten.ogg")
    if subprocess.call([TONDATEI, ogg, "20", str(LANGERATE), str(LANGERTON)]) != 0:
        raise Fehlschlag("the long track could not be written")


def foto_sichtbar(bildschirm, anteil=0.08):
    return all(bildschirm.anteil(0, 0, 320, 240, lambda f, farbe=farbe: nahe(f, farbe, 20)) > anteil
               for farbe in FOTOFARBEN)


def tonhoehe(pfad, sekunden=1.0):
    """The pitch of the last SEKUNDEN the game sent to the card, from the zero crossings of the left
    channel (with a dead band, so that the mixer's small steps do not count)."""
    time.sleep(sekunden + 0.2)
    with open(pfad, "rb") as datei:
        datei.seek(0, 2)
        ende = datei.tell() // 4 * 4
        frames = int(44100 * sekunden)
        datei.seek(max(0, ende - 4 * frames))
        daten = datei.read(4 * frames)
    werte = struct.unpack("<%dh" % (len(daten) // 2), daten)[0::2]
    spitze = max(abs(w) for w in werte) if werte else 0
    if spitze < 200:
        return 0.0
    schwelle, seite, wechsel = spitze // 4, 0, 0
    for w in werte:
        if w > schwelle and seite <= 0:
            wechsel, seite = wechsel + (seite < 0), 1
        elif w < -schwelle and seite >= 0:
            wechsel, seite = wechsel + (seite > 0), -1
    return wechsel / 2.0 / (len(werte) / 44100.0)


def uebernehmen_und_spielen(spiel, zeilen, spielbild=None):
    """On the customise screen, accept stands ZEILEN lines below the cursor: accepted, then an endless
    game started from the game-mode menu; waits for the play screen (SPIELBILD tells it)."""
    for _ in range(zeilen):
        spiel.taste("Down")
    spiel.taste("Return")
    spiel.warten(lambda b: hintergrund(b) and not anpassen(b), "game-mode menu after accepting")
    spiel.taste("Up")
    spiel.taste("Up")
    spiel.taste("Up")
    spiel.taste("Return")
    spiel.warten(levelauswahl, "level select")
    spiel.taste("Return")
    spiel.warten(spielbild or spielfeld, "the play screen", 60)


def grosse_medien():
    """A camera photo and a twenty-minute Ogg in the custom folders: both previewed (the tone heard at
    its true pitch in what the game sends to the card), accepted and played in a game."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        ton = os.path.join(spiel.ordner, "ton.raw")
        alsa_einrichten(spiel, ALSA_STEREO % ton)
        grosse_dateien(spiel.spielpfad)
        zum_anpassen(spiel)
        spiel.taste("Right")
        spiel.taste("Return")
        spiel.warten(lambda b: anpassen(b) and foto_sichtbar(b), "the photo behind the customise screen", 20)
        spiel.taste("Down")
        spiel.taste("Down")
        spiel.taste("Left")
        spiel.taste("Return")
        hoehe = 0.0
        ende = time.time() + 20
        while time.time() < ende and abs(hoehe - LANGERTON) > LANGERTON * 0.02:
            hoehe = tonhoehe(ton)
        pruefen(abs(hoehe - LANGERTON) <= LANGERTON * 0.02, "the previewed track sounds at %.0f Hz" % hoehe)
        uebernehmen_und_spielen(spiel, 2, lambda b: spielfeld(b) and foto_sichtbar(b, 0.03))
        hoehe = tonhoehe(ton)
        pruefen(abs(hoehe - LANGERTON) <= LANGERTON * 0.02, "the game's track sounds at %.0f Hz" % hoehe)
        spiel.schliessknopf_senden(SCHLIESSKNOPF)
        pruefen(spiel.ende_abwarten() == 0, "the game did not end cleanly")


def fremde_arbeit():
    """A library that keeps more background work than the X handler the game expects (a preloaded
    test library registers one more function while the library starts): the game hands all of it back
    to the library's own thread, and still plays, hears the keys and ends by its close button."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        alsa_einrichten(spiel, ALSA_KEINE)
        spiel.zusatzumgebung["LD_PRELOAD"] = FREMDARBEIT
        zur_levelauswahl(spiel, 0)
        faeden = aufwachen_je_sekunde(spiel, 1.0)
        pruefen(len(faeden) == 2, "%d threads: the library's own should handle the X events" % len(faeden))
        spiel.taste("Return")
        spiel.warten(spielfeld, "play screen")
        time.sleep(0.5)
        vorher = spiel.bild()
        spiel.taste("Up")  # a hard drop: the piece lands at the bottom
        spiel.warten(lambda b: not gleich_im_bereich(b, vorher, BODENREIHEN), "the piece dropped by Up", 5)
        spiel.schliessknopf_senden(SCHLIESSKNOPF)
        pruefen(spiel.ende_abwarten() == 0, "the game did not end cleanly")


# ---- What a clear shows on the well ----

def feld_vorbereiten(spiel, zeilen, stein_befehle=()):
    """Lays a prepared field into the running game, as the debugger sees it: ZEILEN are the bottom
    rows as text ('X' a grey cell, '.' empty), the last being row 21; STEIN_BEFEHLE set the falling
    piece. The game stands still while the debugger holds it and goes on where it was."""
    befehle = []
    erste = 22 - len(zeilen)
    for r in range(22):
        for c in range(10):
            zeichen = zeilen[r - erste][c] if r >= erste else "."
            befehle.append("set var SPIELFELD[%d][%d].TEXTUR = %d" % (c, r, 1 if zeichen == "X" else 0))
            befehle.append("set var SPIELFELD[%d][%d].FARBE = 0x808080" % (c, r))
    befehle.extend(stein_befehle)
    # Given as a command file, the debugger stops at the first command that fails (a name it does not
    # know, a call it cannot make), so the closing line shows only when every command went through;
    # given one by one, it would go on past a failure and still end well.
    befehle.append("echo FELD BEREIT\\n")
    with tempfile.NamedTemporaryFile("w", suffix=".gdb") as datei:
        datei.write("\n".join(befehle) + "\n")
        datei.flush()
        ergebnis = subprocess.run(["gdb", "-p", str(spiel.spiel.pid), "-batch", "-nx", "-x", datei.name],
                                  capture_output=True, text=True, timeout=60)
    pruefen(ergebnis.returncode == 0 and "FELD BEREIT" in ergebnis.stdout,
            "the debugger could not prepare the field: " + ergebnis.stderr[-300:])


def farbe_im_schacht(farbe, mindestens=6):
    """The well shows at least MINDESTENS pixels of a text colour of the clear's lines."""
    return lambda b: b.anteil(120, 40, 200, 200, lambda f: nahe(f, farbe, 10)) * 80 * 160 >= mindestens


def abraumtexte():
    """A four-line clear and a T-spin double, from prepared fields, show what they were on the well:
    the four-line clear's name in gold and its points, the T-spin in pink."""
    if not shutil.which("gdb"):
        raise Fehlschlag("gdb is needed to prepare the field")
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        bis_zum_hauptmenue(spiel)
        vom_hauptmenue_ins_spiel(spiel)
        # A hard drop pressed before the first piece is in play counts as held since the menus.
        spiel.warten(stein_im_schacht, "the first piece in the well")
        pruefen(not farbe_im_schacht(GOLD)(spiel.bild()), "gold on the well before any clear")
        # Four full rows at the bottom: the next piece that locks clears them.
        feld_vorbereiten(spiel, ["XXXXXXXXXX"] * 4)
        spiel.taste("Up")
        # Name and points stand together for a second and a half: one picture must show both, since
        # on a busy machine a second picture may come after they are gone.
        spiel.warten(lambda b: farbe_im_schacht(GOLD)(b) and farbe_im_schacht(PUNKTEGELB)(b),
                     "the four-line clear's name and points on the well", 5)
        spiel.warten(lambda b: not farbe_im_schacht(GOLD)(b), "the four-line clear's text gone again", 5)
        # The text blinks out while the rows are still being removed: only once they are gone and the
        # next piece is in play may a new field be laid in (the removal would take its rows).
        time.sleep(1.0)
        spiel.warten(stein_im_schacht, "the next piece in the well")
        # A T-slot: the T stands in it pointing right and turns clockwise into it, three of the corners
        # round its centre blocked, and fills two rows.
        # The game catches up on the ticks it missed while the debugger held it, and on a busy machine
        # the turn may come in a tick in which the piece has already moved on: then the slot is laid
        # again for the next piece, a few times at the most.
        for versuch in range(3):
            feld_vorbereiten(spiel, ["...X......", "XXX...XXXX", "XXXX.XXXXX"],
                             ["set var AKTUELLERSTEIN = TSTEIN", "call STEINDREHEN(AKTUELLERSTEIN, 1)",
                              "set var AKTUELLERSTEIN.XPOS = 2", "set var AKTUELLERSTEIN.YPOS = 18",
                              # on the ground it would lock before the key arrives
                              "set var LOCKTIMER = 600", "set var LOCKCOUNTDOWN = 180"])
            spiel.taste("s", 2, 2)
            spiel.taste("Up", 2, 2)
            try:
                spiel.warten(lambda b: farbe_im_schacht(TSPINROSA)(b) and farbe_im_schacht(PUNKTEGELB)(b),
                             "the T-spin and its points on the well", 5)
                return
            except Fehlschlag:
                if versuch == 2:
                    raise
                print("the T-spin did not come in try %d: the slot is laid again" % (versuch + 1))
                time.sleep(1.0)
                spiel.warten(stein_im_schacht, "the next piece in the well")


def zweiminutenrekord(spiel):
    """The first place of the two-minute table in records.dat as (score, name), or None."""
    with open(spiel.datei("records.dat"), "rb") as datei:
        inhalt = datei.read()
    if len(inhalt) != 980 or inhalt[:8] != b"STAKKREK":
        return None
    satz = inhalt[16 + 5 * 96:16 + 6 * 96]
    punkte, laenge = struct.unpack("<i", satz[:4])[0], satz[12]
    return punkte, satz[13:13 + laenge].decode("utf-32-le")


def schacht_leeren(spiel):
    """Empties the well of the running game from the debugger; returns how long the game stood still."""
    beginn = time.time()
    ergebnis = subprocess.run(["gdb", "-p", str(spiel.spiel.pid), "-batch", "-nx", "-ex",
                               "call (void*) memset(SPIELFELD, 0, sizeof(SPIELFELD))"],
                              capture_output=True, text=True, timeout=60)
    pruefen(ergebnis.returncode == 0, "the debugger could not empty the well: " + ergebnis.stderr[-300:])
    return time.time() - beginn


def zwei_minuten():
    """A two-minute game played with nothing but a few hard drops ends as won two minutes of game time
    after it started (7200 ticks, then the won sequence's pause of at most three seconds before the
    results), not earlier; its score
    enters the two-minute table in records.dat under the name typed. Untouched pieces pile up in the
    middle and would top out within a minute, so the debugger empties the well now and then; the game
    stands still meanwhile, and that time is no game time."""
    if not shutil.which("gdb"):
        raise Fehlschlag("gdb is needed to empty the well")
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        bis_zum_hauptmenue(spiel)
        spiel.taste("Return")
        spiel.warten(lambda b: hintergrund(b) and not hauptmenue(b), "game-mode menu")
        time.sleep(0.3)
        spiel.taste("Down")
        spiel.taste("Down")  # the line after the forty-line game's
        spiel.taste("Return")
        spiel.warten(levelauswahl, "level select of the two-minute game")
        time.sleep(0.3)
        spiel.taste("Return")
        spiel.warten(spielfeld, "play screen")
        beginn = time.time()
        for _ in range(3):
            time.sleep(1.0)
            spiel.taste("Up")
        angehalten = 0.0
        naechstes = beginn + 15
        while time.time() - beginn < 170:
            if not spielfeld(spiel.bild()):
                break
            if time.time() >= naechstes:
                angehalten += schacht_leeren(spiel)
                naechstes = time.time() + 15
            time.sleep(0.1)
        dauer = time.time() - beginn
        pruefen(hintergrund(spiel.bild()) and not spielfeld(spiel.bild()), "no end after %.1f s" % dauer)
        pruefen(dauer >= 7200 / 60.0 - 0.5, "the game ended %.1f s after it started" % dauer)
        # After a stop the game catches up at most half a second of ticks: the rest of it was no game time.
        pruefen(dauer - angehalten <= 7200 / 60.0 + 3.0 + 2.0,
                "the game ended %.1f s after it started, %.1f s of it stopped" % (dauer, angehalten))
        # The game's statistics come first; Enter goes on to the results.
        spiel.warten(statistik, "statistics after the game", 30)
        spiel.taste("Return")
        spiel.warten(lambda b: hintergrund(b) and not spielfeld(b) and not statistik(b), "highscore name entry")
        time.sleep(0.5)
        spiel.tippen("Zwei")
        spiel.taste("Return")
        spiel.warten_auf(lambda: (zweiminutenrekord(spiel) or (0, ""))[1] == "Zwei",
                         "the name in the two-minute table of records.dat")
        pruefen(zweiminutenrekord(spiel)[0] > 0, "the score of the hard drops was not kept")


def neustart():
    """Restart pressed in a running game and in the paused game: at once a fresh well of the same game
    (no piece on its floor), in from black, with no menu in between. The ghost is switched off, so that
    the floor of an empty well always looks the same."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN + "[game]\nghostpiece = 1\n") as spiel:
        bis_zum_hauptmenue(spiel)
        vom_hauptmenue_ins_spiel(spiel)
        time.sleep(1.5)  # the game start has settled
        leer = spiel.bild()
        for pausiert in (False, True):
            for _ in range(3):
                spiel.taste("Up", 4, 10)
            spiel.warten(lambda b: not gleich_im_bereich(b, leer, BODENREIHEN), "pieces on the floor", 5)
            if pausiert:
                spiel.taste("Escape")
                spiel.warten(pausenbox, "the pause box", 5)
                time.sleep(0.6)
            gedrueckt = time.time()
            spiel.taste("r")
            # Paused, the well is hidden and looks empty: the pause box must be gone too.
            spiel.warten(lambda b: spielfeld(b) and not pausenbox(b) and gleich_im_bereich(b, leer, BODENREIHEN),
                         "a fresh well", 5)
            pruefen(time.time() - gedrueckt < 2.0, "the fresh well came %.1f s after restart" % (time.time() - gedrueckt))


GOLD = (255, 214, 64)
TSPINROSA = (255, 120, 255)
PUNKTEGELB = (255, 255, 150)



# ---- Replays ----

def wiedergabe_spielen(spiel):
    """An endless game of hard drops until it tops out, a name in the table: its replay file."""
    spielen_bis_eintrag(spiel, "Rita")
    ordner = spiel.datei("replays")
    dateien = sorted(os.listdir(ordner)) if os.path.isdir(ordner) else []
    pruefen(len(dateien) == 1 and dateien[0].endswith(".replay"), "replays/ holds %r" % dateien)
    return os.path.join(ordner, dateien[0])


def pruefung(spiel, datei):
    """--check-replay without a display: exit status and output."""
    umgebung = dict(os.environ)
    umgebung.pop("DISPLAY", None)
    ergebnis = subprocess.run(["./stakkomat", "--check-replay", datei], cwd=spiel.spielpfad, env=umgebung,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
    return ergebnis.returncode, ergebnis.stdout.decode(), ergebnis.stderr.decode()


def wiedergabe_pruefen(spiel, datei):
    status, ausgabe, fehler = pruefung(spiel, datei)
    pruefen(status == 0, "--check-replay exited with %d: %r %r" % (status, ausgabe, fehler))
    teile = ausgabe.split()
    pruefen(len(teile) == 12 and teile[0::2] == ["score", "lines", "level", "ticks", "pieces", "end"],
            "--check-replay printed %r" % ausgabe)
    pruefen(teile[11] == "topout", "the replay did not end by topping out: %r" % ausgabe)
    punkte = spiel.highscores_lesen()[0][0]
    pruefen(int(teile[1]) == punkte, "the replay checks with %s points, the table holds %d" % (teile[1], punkte))
    return punkte


def wiedergabe():
    """A game played until it tops out leaves a replay that checks with the table's score, and that
    plays to its end from the level select and comes back there; a damaged file is refused."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        datei = wiedergabe_spielen(spiel)
        punkte = wiedergabe_pruefen(spiel, datei)
        # Damaged: one line naming the file, exit status 2.
        with open(datei, "rb") as quelle:
            daten = quelle.read()
        kaputt = os.path.join(spiel.ordner, "kaputt.replay")
        with open(kaputt, "wb") as ziel:
            ziel.write(daten[:len(daten) // 2])
        status, ausgabe, fehler = pruefung(spiel, kaputt)
        pruefen(status == 2 and ausgabe == "" and fehler.count("\n") == 1 and "kaputt.replay" in fehler,
                "a cut-off replay gave %d: %r %r" % (status, ausgabe, fehler))
        hilfe = subprocess.run(["./stakkomat", "--help"], cwd=spiel.spielpfad, stdout=subprocess.PIPE, timeout=10)
        pruefen(hilfe.returncode == 0 and b"--check-replay" in hilfe.stdout and b"--replay" in hilfe.stdout,
                "--help: %r" % hilfe.stdout)
        # --replay: a window of its own shows the replay to its end, then the program ends by itself;
        # a damaged file is refused before any window opens.
        fenster = subprocess.run(["./stakkomat", "--replay", datei], cwd=spiel.spielpfad, env=spiel.umgebung(),
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=90)
        pruefen(fenster.returncode == 0, "--replay ended with %d: %r" % (fenster.returncode, fenster.stderr))
        fenster = subprocess.run(["./stakkomat", "--replay", kaputt], cwd=spiel.spielpfad, env=spiel.umgebung(),
                                 stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=10)
        pruefen(fenster.returncode == 2 and b"kaputt.replay" in fenster.stderr,
                "--replay of a damaged file: %d %r" % (fenster.returncode, fenster.stderr))
        # Watched from the table (Right) and left (Esc): the table again, without a second name entry.
        spiel.taste("Right")
        spiel.warten(spielfeld, "the replay watched from the table")
        spiel.taste("Escape")
        spiel.warten(tabelle, "the table again")
        pruefen(spiel.highscores_lesen()[1][1] != "Rita", "the table asked for the name again")
        # The table is confirmed; in the level select the best entry is the line below back.
        spiel.taste("Return")
        spiel.warten(levelauswahl, "level select after the highscores")
        for _ in range(3):
            spiel.taste("Down")
        spiel.beweis("wiedergabe-levelauswahl")
        spiel.taste("Return")
        spiel.warten(spielfeld, "the replay on the play screen")
        spiel.beweis("wiedergabe-ansicht")
        for _ in range(3):
            spiel.taste("Right")  # up to eight times as fast
        spiel.warten(lambda b: not spielfeld(b), "the replay's end sequence", 60)
        spiel.warten(statistik, "the replay's statistics", 60)
        spiel.taste("Return")
        spiel.warten(levelauswahl, "the level select after the replay", 60)
        pruefen(spiel.highscores_lesen()[0] == (punkte, "Rita"), "the replay changed the table")
        pruefen(len(os.listdir(spiel.datei("replays"))) == 1, "watching a replay kept another one")
        spiel.taste("Escape")
        spiel.taste("Escape")
        spiel.warten(hauptmenue, "main menu")
        beenden_ueber_menue(spiel)


def wiedergabe_30fps():
    """A game played at 30 frames per second leaves a replay that checks as one at 60 does."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN.replace("[screen]\n", "[screen]\nfps = 30\n")) as spiel:
        datei = wiedergabe_spielen(spiel)
        wiedergabe_pruefen(spiel, datei)
        spiel.schliessknopf_senden(SCHLIESSKNOPF)
        pruefen(spiel.ende_abwarten() == 0, "the game did not end cleanly after the close button")


# ---- Music longer than the whole readers kept ----

# Ten minutes of 440 Hz and six seconds of 880 Hz at 8800 Hz (20 and 10 frames a period): the last
# part lies past the ten minutes the game once decoded of a track, and it plays only when the track
# streams from its file to its end.
LANGRATE = 8800
LANGVORN, LANGHINTEN = 440.0, 880.0


def langes_stueck_schreiben(pfad, sekunden_vorn=600, sekunden_hinten=6):
    def ton(periode, sekunden):
        eine = struct.pack("<%dh" % periode, *[int(9000 * math.sin(2 * math.pi * i / periode)) for i in range(periode)])
        return eine * (sekunden * LANGRATE // periode)
    with wave.open(pfad, "wb") as datei:
        datei.setnchannels(1)
        datei.setsampwidth(2)
        datei.setframerate(LANGRATE)
        datei.writeframes(ton(LANGRATE // int(LANGVORN), sekunden_vorn) + ton(LANGRATE // int(LANGHINTEN), sekunden_hinten))
    return sekunden_vorn * LANGRATE


def vorspulen(spiel, frames):
    """Reads FRAMES frames of the playing track in the debugger, as if it had played them: the rest of
    the track follows in the ring. Only the debugger's thread runs meanwhile."""
    if not shutil.which("gdb"):
        raise Fehlschlag("gdb is needed to skip through the track")
    puffer = "((void*(*)(unsigned long))malloc)(%d)" % (2 * frames)
    argumente = ["gdb", "-p", str(spiel.spiel.pid), "-batch", "-nx", "-ex", "set scheduler-locking on",
                 "-ex", "print (long)MUSIKWEITERLESEN(AKTUELLEMUSIK, %s, %dL)" % (puffer, frames)]
    ergebnis = subprocess.run(argumente, capture_output=True, text=True, timeout=60)
    pruefen(ergebnis.returncode == 0 and (" = %d" % frames) in ergebnis.stdout,
            "the debugger could not skip through the track: " + (ergebnis.stdout + ergebnis.stderr)[-300:])


def hoehe_abwarten(ton, hertz, sekunden):
    hoehe, ende = 0.0, time.time() + sekunden
    while time.time() < ende and abs(hoehe - hertz) > hertz * 0.02:
        hoehe = tonhoehe(ton, 0.5)
    return hoehe


def langes_stueck():
    """A player's track of ten minutes and six seconds, previewed on the customise screen: skipped
    to its tenth minute, its last part is heard, and then its start again."""
    with Sitzung(SPIELORDNER, EINSTELLUNGEN) as spiel:
        ton = os.path.join(spiel.ordner, "ton.raw")
        alsa_einrichten(spiel, ALSA_STEREO % ton)
        musik = os.path.join(spiel.spielpfad, "music", "custom")
        os.makedirs(musik, exist_ok=True)
        vorn = langes_stueck_schreiben(os.path.join(musik, "Lang.wav"))
        zum_anpassen(spiel)
        spiel.taste("Down")
        spiel.taste("Down")
        spiel.taste("Left")
        spiel.taste("Return")
        hoehe = hoehe_abwarten(ton, LANGVORN, 10)
        pruefen(abs(hoehe - LANGVORN) <= LANGVORN * 0.02, "the track starts at %.0f Hz" % hoehe)
        vorspulen(spiel, vorn - 2 * LANGRATE)
        hoehe = hoehe_abwarten(ton, LANGHINTEN, 10)
        pruefen(abs(hoehe - LANGHINTEN) <= LANGHINTEN * 0.02, "the part past ten minutes sounds at %.0f Hz" % hoehe)
        hoehe = hoehe_abwarten(ton, LANGVORN, 15)
        pruefen(abs(hoehe - LANGVORN) <= LANGVORN * 0.02, "after its end the track starts again: %.0f Hz" % hoehe)
        spiel.schliessknopf_senden(SCHLIESSKNOPF)
        pruefen(spiel.ende_abwarten() == 0, "the game did not end cleanly")


SZENARIEN = {
    "langes_stueck": langes_stueck,
    "erster_start": erster_start,
    "vollbild": vollbild,
    "ganzes_spiel": ganzes_spiel,
    "statistik_nach_dem_spiel": statistik_nach_dem_spiel,
    "statistik_im_menue": statistik_im_menue,
    "startreihen": startreihen,
    "fehlende_datei": fehlende_datei,
    "schliessknopf": schliessknopf,
    "eigene_medien": eigene_medien,
    "kaputtes_bild": kaputtes_bild,
    "einstellungen_behalten": einstellungen_behalten,
    "fenstergroesse": fenstergroesse,
    "fenster_von_hand": fenster_von_hand,
    "einstellungen_verwerfen": einstellungen_verwerfen,
    "fremde_sprachdatei": fremde_sprachdatei,
    "fremde_einstellungen": fremde_einstellungen,
    "endesignale": endesignale,
    "steuerung_harddrop": steuerung_harddrop,
    "verdeckt": verdeckt,
    "tonkarte": tonkarte,
    "grosse_medien": grosse_medien,
    "fremde_arbeit": fremde_arbeit,
    "fensterwechsel": fensterwechsel,
    "abraumtexte": abraumtexte,
    "handhabung_behalten": handhabung_behalten,
    "schieben_halten": schieben_halten,
    "tastenvorgabe": tastenvorgabe,
    "wiedergabe": wiedergabe,
    "wiedergabe_30fps": wiedergabe_30fps,
    "zwei_minuten": zwei_minuten,
    "neustart": neustart,
}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in SZENARIEN:
        sys.exit("usage: szenarien.py {%s} GAMEFOLDER [CLOSEHELPER [TONEFILEHELPER [PRELOADLIB]]]" % "|".join(SZENARIEN))
    SPIELORDNER = sys.argv[2]
    SCHLIESSKNOPF = sys.argv[3] if len(sys.argv) > 3 else None
    TONDATEI = sys.argv[4] if len(sys.argv) > 4 else None
    FREMDARBEIT = sys.argv[5] if len(sys.argv) > 5 else None
    TONKARTE = sys.argv[6] if len(sys.argv) > 6 else None
    try:
        SZENARIEN[sys.argv[1]]()
    except Fehlschlag as fehler:
        sys.exit("FAILED: %s" % fehler)
    print("passed")
