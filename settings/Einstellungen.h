#pragma once
// The settings file "settings.ini": read whole into memory (settings/EinstellungsDatei), looked up
// through Allegro's configuration routines and replaced as a whole when it is written.
#include <cstdint>
#include <string>

#define CFGNAME "settings.ini"

extern int32_t VOLLBILD;   // 1 = full screen, 0 = window

// The window sizes the settings screen offers, in the order of its list (two to a row). Read by the
// settings screen for its list, and by the loading, which takes each of them as it stands.
struct FENSTERGROESSE {
  int32_t BREITE;
  int32_t HOEHE;
};
constexpr int32_t AUFLOESUNGSANZAHL = 11;
extern const FENSTERGROESSE AUFLOESUNGEN[AUFLOESUNGSANZAHL];
// The entries the settings file fills in are owned by the rooms that use them: VSYNC and the window
// size by app/BildschirmFunktionen, the volumes by text/Ressourcen, the game options by
// settings/Spieloptionen, the handling values by settings/Handhabung.

// Reads the settings file PFAD whole into memory (any bytes, of which those that are not UTF-8 are
// dropped) and remembers it for saving; a file that is there but cannot be read (a folder, no
// permission, more than 16 MB) reads as empty and is never replaced. Before the library starts the
// library's configuration routines are pointed at the file only when it was read clean and is of a
// usual size, after that they read the entries of the library's and the game's sections from memory. Called by the program entry with CFGNAME in the player's folder
// (SPIELERDATEI) before the library starts; tests point it at a file of their own.
void SETTINGSDATEISETZEN(const std::string& PFAD);
// Reads every entry into its global with defaults and corrections. Called by the start-up mode
// after keyboard and gamepads are installed, and by the settings screen when it discards changes.
void SETTINGSLADEN();
// Writes every entry and replaces the file as a whole, every entry under its own section, in time
// that grows with the file's size; false when the file could not be written or could not be read
// (the old one is then intact and the entries stay in force). Called at the end of the start-up mode and
// by the settings screen when it keeps its changes.
bool SETTINGSSPEICHERN();
// True when the settings file holds the current display mode: full-screen flag, width and height.
// Called by the settings screen's keep line to learn whether the mode must be set again.
bool BILDSCHIRMGESPEICHERT();
// Allegro looks up "[system] language" itself while it starts and opens whatever file that entry
// names: the library is started through STARTEN (allegro_init, or a start without a system driver
// in the tests and the fuzzer) with the entry hidden behind an empty one (the game's texts never
// come from the library); after it the file's own entry counts again, for reading and for saving,
// and the library reads the entries from memory. STARTEN's result. Called by the program entry
// once, after the settings file is set.
int BIBLIOTHEKOHNESPRACHESTARTEN(int (*STARTEN)());
