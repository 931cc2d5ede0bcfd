#!/usr/bin/env python3
"""Screenshots of every screen, played through once: python3 bildschirmfotos.py GAMEFOLDER TARGETFOLDER.

Called by `make screenshots`. The pictures are PNGs of the 640 x 480 window, numbered in the order a
player meets the screens.
"""
import os
import struct
import sys
import time
import zlib

import szenarien
import stakko_e2e
from stakko_e2e import Fehlschlag, Sitzung, nahe

ZIEL = None


def foto(spiel, name):
    pfad = os.path.join(ZIEL, name + ".png")
    spiel.foto(pfad)
    print("wrote", pfad)


def im_fenster(spielordner, sprache):
    """A session of the game in a window that speaks SPRACHE from its first frame."""
    return Sitzung(spielordner, "[screen]\nfullscreen = 0\n[system]\nlanguage = %s\n" % sprache)


def pfeile_sichtbar(bildschirm):
    """Count of pixels in the arrow's bright yellow: the choice arrows blink, and a picture should show them."""
    return bildschirm.anteil(0, 0, 320, 240, lambda f: f[0] > 200 and f[1] > 150 and f[2] < 90)


def menue_geschrieben(bildschirm):
    """The main menu with its lines typed: the selected line shows its dark red outline. The logo comes
    first, so a picture taken as soon as it shows may catch the box still empty."""
    return szenarien.hauptmenue(bildschirm) and \
        bildschirm.anteil(120, 140, 200, 220, lambda f: nahe(f, (150, 0, 0))) > 0


def bestes_foto(spiel, name, wertung, sekunden=1.2):
    """Watches a screen for a while and keeps the moment that scores best (for blinking parts)."""
    bestes, wert = None, -1.0
    ende = time.time() + sekunden
    while time.time() < ende:
        bild = spiel.bild()
        neu = wertung(bild)
        if neu > wert:
            bestes, wert = bild, neu
        time.sleep(0.05)
    bestes.speichern(os.path.join(ZIEL, name + ".png"))
    print("wrote", os.path.join(ZIEL, name + ".png"))
    return bestes


def gleichmaessige_reihe(bildschirm, reihe):
    """All ten cells of a playfield row look alike: the lost sequence fills the well with one texture."""
    def zelle(spalte):
        x0, y0 = 120 + 8 * spalte, 40 + 8 * (reihe - 2)
        return [bildschirm.px(x0 + dx, y0 + dy) for dy in (1, 4, 6) for dx in (1, 4, 6)]
    erste = zelle(0)
    # An empty row is alike too, but dark.
    return max(erste[4]) > 40 and all(all(nahe(a, b, 8) for a, b in zip(erste, zelle(s))) for s in range(1, 10))


def verloren(bildschirm):
    return szenarien.spielfeld(bildschirm) and gleichmaessige_reihe(bildschirm, 21) and \
        gleichmaessige_reihe(bildschirm, 6)


def bis_zur_niederlage(spiel):
    for _ in range(60):
        if verloren(spiel.bild()):
            return
        spiel.taste("Up", 4, 6)
    raise Fehlschlag("no game-over sequence after 60 hard drops")


def eigener_hintergrund(spiel):
    """From the game-mode menu: the player's animated background previewed, accepted and played in front of."""
    spiel.warten(szenarien.spielmodusmenue, "game-mode menu")
    for _ in range(3):
        spiel.taste("Down")
    spiel.taste("Return")
    spiel.warten(szenarien.anpassen, "customise screen")
    szenarien.eigene_vorschau(spiel)
    bestes_foto(spiel, "18-customise-with-preview", pfeile_sichtbar)
    spiel.taste("Down")
    spiel.taste("Down")
    spiel.taste("Return")
    spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.anpassen(b), "game-mode menu after accepting")
    for _ in range(3):
        spiel.taste("Up")
    spiel.taste("Return")
    spiel.warten(szenarien.levelauswahl, "level select")
    spiel.taste("Return")
    spiel.warten(szenarien.spielfeld, "play screen")
    for taste in ("Left", "Up", "Right", "Up"):
        spiel.taste(taste, 4, 10)
    foto(spiel, "19-game-with-own-background")
    spiel.taste("Escape")
    time.sleep(0.6)
    spiel.taste("Down")
    spiel.taste("Return")
    spiel.warten(szenarien.levelauswahl, "level select after quitting")
    spiel.taste("Escape")


def wiedergabenfotos(spiel):
    """From the game-mode menu (cursor on its first line): the list of kept replays, the newest one
    watched in the viewer, and back by the list to the game-mode menu."""
    spiel.warten(szenarien.spielmodusmenue, "game-mode menu")
    for _ in range(szenarien.SPIELMODUSWIEDERGABEN):
        spiel.taste("Down")
    spiel.taste("Return")
    spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.spielmodusmenue(b), "replay list")
    time.sleep(0.8)
    foto(spiel, "41-replay-list")
    # The second newest is the endless game played to its end; the newest was given up at once.
    spiel.taste("Down")
    spiel.taste("Return")
    spiel.warten(szenarien.spielfeld, "the replay on the play screen")
    time.sleep(1.5)
    foto(spiel, "42-replay-viewer")
    spiel.taste("Escape")
    spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.spielfeld(b) and not szenarien.spielmodusmenue(b),
                 "replay list after watching")
    time.sleep(0.5)
    spiel.taste("Escape")
    spiel.warten(szenarien.spielmodusmenue, "game-mode menu after the replays")


def erster_start(spiel, code, namen):
    """The first start in language CODE up to the window choice: pictures NAMEN of both screens."""
    spiel.starten()
    spiel.fenster_suchen()
    szenarien.sprache_waehlen(spiel, code)
    bestes_foto(spiel, namen[0], pfeile_sichtbar)
    spiel.taste("Return")
    spiel.warten(szenarien.textseite, "display-mode question")
    foto(spiel, namen[1])
    spiel.taste("Return")


def durchspielen(spiel):
    erster_start(spiel, "EN", ("01-language-choice", "02-display-mode-question"))
    spiel.warten(szenarien.intro, "intro")
    time.sleep(0.3)
    foto(spiel, "03-intro")
    spiel.warten(menue_geschrieben, "main menu")
    foto(spiel, "04-main-menu")

    spiel.taste("Return")
    spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.hauptmenue(b), "game-mode menu")
    spiel.taste("Down")
    time.sleep(0.3)
    foto(spiel, "05-game-mode-menu")
    spiel.taste("Return")
    spiel.warten(szenarien.levelauswahl, "level select of the forty-line game")
    spiel.taste("Down")
    for _ in range(3):
        spiel.taste("Right")
    bestes_foto(spiel, "07-level-select-40-lines", pfeile_sichtbar)
    spiel.taste("Return")
    spiel.warten(szenarien.spielfeld, "play screen")
    for taste in ("Left", "Up", "Right", "Right", "Up", "a", "Up"):
        spiel.taste(taste, 4, 10)
    time.sleep(0.5)
    foto(spiel, "08-game")
    spiel.taste("Escape")
    time.sleep(0.6)
    foto(spiel, "09-pause")
    # Quit the game from the pause menu: back to the level select.
    spiel.taste("Down")
    spiel.taste("Return")
    spiel.warten(szenarien.levelauswahl, "level select after quitting")
    spiel.taste("Escape")
    spiel.warten(szenarien.spielmodusmenue, "game-mode menu")
    spiel.taste("Up")
    spiel.taste("Return")
    spiel.warten(szenarien.levelauswahl, "level select of the endless game")
    bestes_foto(spiel, "06-level-select-endless", pfeile_sichtbar)

    spiel.taste("Return")
    spiel.warten(szenarien.spielfeld, "play screen")
    bis_zur_niederlage(spiel)
    time.sleep(1.6)
    foto(spiel, "10-game-over")
    spiel.warten(szenarien.statistik, "statistics after the game", 60)
    spiel.taste("Return")
    spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.spielfeld(b) and not szenarien.statistik(b),
                 "highscore name entry", 60)
    spiel.tippen("Stakko")
    time.sleep(0.3)
    foto(spiel, "11-highscore-entry")
    spiel.taste("Return")
    spiel.warten_auf(lambda: spiel.highscores_lesen()[3][1] == "Stakko", "the name saved")
    spiel.taste("Return")
    spiel.warten(szenarien.levelauswahl, "level select after the highscores")
    foto(spiel, "13-level-select-with-trophy-table")
    spiel.taste("Escape")
    eigener_hintergrund(spiel)
    wiedergabenfotos(spiel)
    spiel.taste("Escape")
    spiel.warten(szenarien.hauptmenue, "main menu")

    spiel.taste("Down")
    spiel.taste("Down")
    spiel.taste("Return")
    time.sleep(4)
    foto(spiel, "12-credits")
    spiel.taste("Return")
    spiel.warten(szenarien.hauptmenue, "main menu after the credits")
    szenarien.beenden_ueber_menue(spiel, 2)


def neue_sprachen(spielordner):
    """The language choice on French, the first start in French, and the main menu in French and Spanish."""
    with Sitzung(spielordner) as spiel:
        erster_start(spiel, "FR", ("14-language-choice-french", "15-display-mode-question-french"))
        spiel.warten(menue_geschrieben, "main menu in French")
        foto(spiel, "16-main-menu-french")
        szenarien.beenden_ueber_menue(spiel)
    with im_fenster(spielordner, "ES") as spiel:
        szenarien.bis_zum_hauptmenue(spiel)
        spiel.warten(menue_geschrieben, "main menu in Spanish")
        foto(spiel, "17-main-menu-spanish")
        szenarien.beenden_ueber_menue(spiel)


def einstellungsfotos(spielordner, sprache):
    """The settings screen, an open volume box and the resolution list, in one language."""
    kennung = sprache.lower()
    with im_fenster(spielordner, sprache) as spiel:
        szenarien.zu_den_einstellungen(spiel)
        time.sleep(0.3)
        foto(spiel, "20-settings-" + kennung)
        for _ in range(5):
            spiel.taste("Down")                       # line 5, the music volume
        szenarien.tasten_und_warten(spiel, "Return")
        spiel.taste("Left")
        bestes_foto(spiel, "21-settings-volume-" + kennung, pfeile_sichtbar, 2.5)
        szenarien.tasten_und_warten(spiel, "Return")
        for _ in range(5):
            spiel.taste("Up")                         # back to line 0
        spiel.taste("Right")                          # line 7, the size
        szenarien.tasten_und_warten(spiel, "Return")
        time.sleep(0.3)
        foto(spiel, "22-settings-resolution-" + kennung)


def steuerung_fotografieren(spielordner, sprache):
    """The controls screen and a key capture waiting, in one language."""
    kennung = sprache.lower()
    with im_fenster(spielordner, sprache) as spiel:
        szenarien.zur_steuerung(spiel)
        # Back bound to Backspace: the line shows the fixed key, "/" and the new one.
        szenarien.taste_fangen(spiel, 1, "BackSpace")
        bestes_foto(spiel, "23-controls-" + kennung, pfeile_sichtbar)
        vorher = spiel.bild()
        spiel.taste("Return")
        spiel.warten(lambda b: not szenarien.gleich_im_bereich(b, vorher, szenarien.FANGBEREICH), "capture box")
        time.sleep(0.3)
        # The capture waits five seconds; the arrows of the line behind it blink meanwhile.
        bestes_foto(spiel, "24-controls-capture-" + kennung, pfeile_sichtbar)


def uhrfotos(spielordner, sprache):
    """The two-minute game from its menu line to its clock, the forty-line times in the level select
    and restart on the controls screen, in one language."""
    kennung = sprache.lower()
    with im_fenster(spielordner, sprache) as spiel:
        stakko_e2e.rekorde_schreiben(spiel.datei("records.dat"),
                                     [(3512, 101, 81, "Ada"), (4100, 99, 40, "Kurt"), (5230, 120, 81, "Mia")],
                                     [(61200, "Zoe")])
        szenarien.bis_zum_hauptmenue(spiel)
        spiel.taste("Return")
        spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.hauptmenue(b), "game-mode menu")
        spiel.taste("Down")
        spiel.taste("Down")
        time.sleep(0.5)
        foto(spiel, "25-game-mode-two-minutes-" + kennung)
        spiel.taste("Return")
        spiel.warten(szenarien.levelauswahl, "level select of the two-minute game")
        bestes_foto(spiel, "26-level-select-two-minutes-" + kennung, pfeile_sichtbar)
        spiel.taste("Return")
        spiel.warten(szenarien.spielfeld, "play screen")
        for taste in ("Left", "Up", "Right", "Up"):
            spiel.taste(taste, 4, 10)
        time.sleep(0.5)
        foto(spiel, "27-game-two-minutes-" + kennung)
        spiel.taste("Escape")
        time.sleep(0.6)
        spiel.taste("Down")
        spiel.taste("Return")
        spiel.warten(szenarien.levelauswahl, "level select after quitting")
        time.sleep(0.5)
        spiel.taste("Escape")
        spiel.warten(szenarien.spielmodusmenue, "game-mode menu")
        time.sleep(0.3)
        spiel.taste("Up")
        spiel.taste("Return")
        spiel.warten(szenarien.levelauswahl, "level select of the forty-line game")
        time.sleep(0.5)
        foto(spiel, "28-level-select-40-lines-times-" + kennung)
        time.sleep(5.2)
        foto(spiel, "29-level-select-40-lines-points-" + kennung)
    with im_fenster(spielordner, sprache) as spiel:
        szenarien.zur_steuerung(spiel)
        spiel.taste("Left")
        bestes_foto(spiel, "30-controls-restart-" + kennung, pfeile_sichtbar)
    # A forty-line game won by a prepared last row: its time on the results screen, then the time table.
    with im_fenster(spielordner, sprache) as spiel:
        szenarien.bis_zum_hauptmenue(spiel)
        spiel.taste("Return")
        spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.hauptmenue(b), "game-mode menu")
        time.sleep(0.3)
        spiel.taste("Down")
        spiel.taste("Return")
        spiel.warten(szenarien.levelauswahl, "level select of the forty-line game")
        time.sleep(0.3)
        spiel.taste("Return")
        spiel.warten(szenarien.spielfeld, "play screen")
        time.sleep(2.0)
        szenarien.feld_vorbereiten(spiel, ["XXXXXXXXXX"], ["set var REIHEN = 1"])
        spiel.taste("Up")
        spiel.warten(szenarien.statistik, "statistics after the game", 30)
        spiel.taste("Return")
        spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.spielfeld(b) and
                     not szenarien.statistik(b), "results", 30)
        time.sleep(0.8)
        spiel.tippen("Stakko")
        time.sleep(0.3)
        foto(spiel, "33-results-40-lines-time-" + kennung)
        spiel.taste("Return")
        time.sleep(0.8)
        foto(spiel, "34-results-40-lines-times-" + kennung)


def handhabung_fotografieren(spielordner, sprache):
    """The handling screen, with the soft-drop line chosen and stepped once, in one language."""
    kennung = sprache.lower()
    with im_fenster(spielordner, sprache) as spiel:
        szenarien.zu_den_einstellungen(spiel)
        for taste in ("Right", "Down", "Down", "Down"):
            spiel.taste(taste)                        # lines 7, 8, 9, then the handling line
        szenarien.tasten_und_warten(spiel, "Return")
        spiel.taste("Down")
        spiel.taste("Down")
        spiel.taste("Right")                          # soft drop one step faster
        bestes_foto(spiel, "31-handling-" + kennung, pfeile_sichtbar)


def aussehenfotos(spielordner, sprache):
    """The level select of the forty-line game with the cursor on each of its lines, a T-spin double's
    text on the well, and the pause box, in one language."""
    kennung = sprache.lower()
    with im_fenster(spielordner, sprache) as spiel:
        szenarien.zur_levelauswahl(spiel, 1)
        bestes_foto(spiel, "32-level-select-40-lines-level-" + kennung, pfeile_sichtbar)
        spiel.taste("Down")
        bestes_foto(spiel, "33-level-select-40-lines-height-" + kennung, pfeile_sichtbar)
        spiel.taste("Down")
        time.sleep(0.3)
        foto(spiel, "34-level-select-40-lines-start-" + kennung)
        spiel.taste("Escape")
        time.sleep(1.0)  # the game-mode menu (its box reaches the bottom edge as the table does)
        spiel.taste("Up")
        spiel.taste("Return")
        spiel.warten(szenarien.levelauswahl, "level select of the endless game")
        time.sleep(0.3)
        spiel.taste("Return")
        spiel.warten(szenarien.spielfeld, "play screen")
        szenarien.feld_vorbereiten(spiel, ["...X......", "XXX...XXXX", "XXXX.XXXXX"],
                                   ["set var AKTUELLERSTEIN = TSTEIN", "call STEINDREHEN(AKTUELLERSTEIN, 1)",
                                    "set var AKTUELLERSTEIN.XPOS = 2", "set var AKTUELLERSTEIN.YPOS = 18",
                                    "set var LOCKTIMER = 600", "set var LOCKCOUNTDOWN = 180"])
        spiel.taste("s", 2, 2)
        spiel.taste("Up", 2, 2)
        spiel.warten(szenarien.farbe_im_schacht(szenarien.PUNKTEGELB), "the T-spin's text on the well", 5)
        time.sleep(0.25)
        foto(spiel, "35-game-clear-text-" + kennung)
        time.sleep(1.5)
        spiel.taste("Escape")
        time.sleep(0.6)
        foto(spiel, "36-pause-" + kennung)


def statistikfotos(spielordner, sprache):
    """The statistics after an endless game of pieces dropped to the left, the middle and the right,
    in one language."""
    kennung = sprache.lower()
    with im_fenster(spielordner, sprache) as spiel:
        szenarien.zur_levelauswahl(spiel, 0)
        spiel.taste("Return")
        spiel.warten(szenarien.spielfeld, "play screen")
        for runde in range(80):
            if not szenarien.spielfeld(spiel.bild()):
                break
            for taste in (("Left", "Left", "Left"), (), ("Right", "Right", "Right"), ("space",))[runde % 4]:
                spiel.taste(taste, 2, 2)
            spiel.taste("Up", 3, 6)
        spiel.warten(szenarien.statistik, "statistics after the game", 60)
        time.sleep(0.3)
        foto(spiel, "37-statistics-" + kennung)


def verlauf_schreiben(pfad):
    """A history of 40 games of every type with rising results, and a damaged line among them."""
    kopf = ("date,type,start_level,start_height,score,lines,level,ticks,pieces,keys,holds,singles,doubles,"
            "triples,fours,tspins,b2b,end")
    zeilen = [kopf]
    for n in range(40):
        typ = n % 3
        ende = "goal" if typ != 0 and n % 4 else "topout"
        punkte = 2000 + 900 * n + (n * 37) % 1500
        ticks = 7200 if typ == 2 else 9000 - 60 * n + (n * 53) % 700
        zeilen.append("2026-12-%02dT20:%02d:00+01:00,%d,1,0,%d,%d,3,%d,%d,%d,3,5,2,1,1,1,1,%s"
                      % (1 + n % 28, n, typ, punkte, 10 + n, ticks, 60 + n * 2, 150 + n * 3, ende))
        if n == 20:
            zeilen.append("2026-12-21T20:20:00+01:00,0,1,0,cut off")
    with open(pfad, "w", encoding="utf-8") as datei:
        datei.write("\n".join(zeilen) + "\n")


def gesamtstatistikfotos(spielordner, sprache):
    """The game-mode menu on its statistics line and the statistics of a history, endless and forty
    lines, in one language."""
    kennung = sprache.lower()
    with im_fenster(spielordner, sprache) as spiel:
        verlauf_schreiben(spiel.datei("history.csv"))
        szenarien.bis_zum_hauptmenue(spiel)
        spiel.taste("Return")
        spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.hauptmenue(b), "game-mode menu")
        for _ in range(2):
            spiel.taste("Up")  # round past back to the line above it
        time.sleep(0.5)
        foto(spiel, "38-game-mode-statistics-" + kennung)
        spiel.taste("Return")
        spiel.warten(lambda b: b.anteil(10, 130, 310, 235, lambda f: nahe(f, szenarien.STAPELFARBE, 12)) > 0.01,
                     "statistics of all games")
        bestes_foto(spiel, "39-statistics-menu-endless-" + kennung, pfeile_sichtbar)
        spiel.taste("Right")
        time.sleep(0.3)
        bestes_foto(spiel, "40-statistics-menu-40-lines-" + kennung, pfeile_sichtbar)


def fremde_wiedergabe(quelle, ziel):
    """A copy of a replay as a build with other rules would have written it (rules version + 1)."""
    with open(quelle, "rb") as datei:
        daten = bytearray(datei.read())
    daten[6] += 1
    daten[-4:] = struct.pack("<I", zlib.crc32(bytes(daten[:-4])) & 0xFFFFFFFF)
    with open(ziel, "wb") as datei:
        datei.write(bytes(daten))


def wiedergabefotos(spielordner, sprache):
    """Replays in one language: the results screen's offer, the viewer at its speed and paused, the
    highscore entry chosen in the level select, the game-mode menu's replay line, the list and the
    box refusing a replay of other rules."""
    kennung = sprache.lower()
    with im_fenster(spielordner, sprache) as spiel:
        szenarien.zur_levelauswahl(spiel, 0)
        spiel.taste("Return")
        spiel.warten(szenarien.spielfeld, "play screen")
        szenarien.bis_verloren(spiel)
        spiel.warten(szenarien.statistik, "statistics after the game", 60)
        spiel.taste("Return")
        spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.spielfeld(b) and
                     not szenarien.statistik(b), "highscore name entry", 60)
        spiel.tippen("Rita")
        spiel.taste("Return")
        time.sleep(1.0)
        foto(spiel, "44-results-watch-replay-" + kennung)
        ordner = spiel.datei("replays")
        erste = os.path.join(ordner, sorted(os.listdir(ordner))[0])
        fremde_wiedergabe(erste, os.path.join(ordner, "20200101-120000-001.replay"))
        spiel.taste("Right")
        spiel.warten(szenarien.spielfeld, "the replay on the play screen")
        time.sleep(0.4)
        foto(spiel, "45-replay-" + kennung)
        spiel.taste("Left")
        spiel.taste("Return")
        time.sleep(0.3)
        foto(spiel, "46-replay-paused-" + kennung)
        # Left, the replay hands back to the results screen, and the table is confirmed from there.
        spiel.taste("Escape")
        spiel.warten(lambda b: szenarien.hintergrund(b) and not szenarien.spielfeld(b) and
                     not szenarien.levelauswahl(b), "the results screen after the replay")
        time.sleep(0.5)
        spiel.taste("Return")
        spiel.warten(szenarien.levelauswahl, "level select after the results")
        for _ in range(3):
            spiel.taste("Down")
        bestes_foto(spiel, "47-level-select-replay-entry-" + kennung, pfeile_sichtbar)
        spiel.taste("Escape")
        spiel.warten(szenarien.spielmodusmenue, "game-mode menu")
        for _ in range(4):
            spiel.taste("Down")
        time.sleep(0.5)
        foto(spiel, "48-game-mode-replays-" + kennung)
        spiel.taste("Return")
        time.sleep(1.0)
        foto(spiel, "49-replay-list-" + kennung)
        spiel.taste("Down")
        spiel.taste("Return")
        time.sleep(1.0)
        foto(spiel, "50-replay-other-rules-" + kennung)


def main():
    global ZIEL
    if len(sys.argv) != 3:
        sys.exit("usage: bildschirmfotos.py GAMEFOLDER TARGETFOLDER")
    szenarien.SPIELORDNER = sys.argv[1]
    ZIEL = os.path.abspath(sys.argv[2])
    os.makedirs(ZIEL, exist_ok=True)
    # Three earlier results with trophies of every grade the table shows; the game played here ranks fourth.
    with Sitzung(sys.argv[1], highscores=[(1000000, "Ada"), (600000, "Kurt"), (300000, "Mia")]) as spiel:
        szenarien.eigene_dateien(spiel.spielpfad)
        try:
            durchspielen(spiel)
        except Fehlschlag as fehler:
            spiel.beweis("failure")
            sys.exit("screenshots stopped: %s" % fehler)
    try:
        neue_sprachen(sys.argv[1])
        for sprache in ("EN", "DE"):
            einstellungsfotos(sys.argv[1], sprache)
            steuerung_fotografieren(sys.argv[1], sprache)
        for sprache in ("EN", "DE", "FR", "ES", "IT", "PT"):
            uhrfotos(sys.argv[1], sprache)
            handhabung_fotografieren(sys.argv[1], sprache)
            aussehenfotos(sys.argv[1], sprache)
            statistikfotos(sys.argv[1], sprache)
            gesamtstatistikfotos(sys.argv[1], sprache)
            wiedergabefotos(sys.argv[1], sprache)
    except Fehlschlag as fehler:
        sys.exit("screenshots stopped: %s" % fehler)


if __name__ == "__main__":
    main()
