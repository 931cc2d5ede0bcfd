#pragma once
// Scene layers: an ordered list of picture and tile layers with marker-pixel animation, advanced
// per tick and drawn per frame in three priority passes through ALLGEMEINERBUFFER.
#include <allegro.h>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t TILEBREITE = 16;
constexpr int32_t TILEHOEHE = 16;
constexpr int32_t TILESETBREITE = 16;

struct TILE {
  uint16_t ANZEIGE;
  uint16_t VERHALTEN;
};

struct ANIMFRAME {
  uint16_t TILE;
  int32_t FRAME;
  int32_t WARTEN;
};

// A tile map: XTILES columns of YTILES cells, indexed [column][row].
typedef std::vector<std::vector<TILE>> TILEMAPTYP;

struct LAYER {
  std::string NAME;
  BITMAP* GRAFIK;         // borrowed
  BITMAP* AKTUELL;        // view of the current frame, owned by the layer
  int32_t MODUS;          // 0 picture, 1 tiles
  double XPOS, YPOS;
  int32_t TRANSPARENZ;    // 255 masked, -1 per-pixel alpha, else uniform translucency
  uint16_t PRIORITAET;    // pass 1, 2 or 3
  int32_t XTILES, YTILES;
  TILEMAPTYP TILEMAP;
  std::vector<ANIMFRAME> ANIMATION;
};

struct LAYERLISTELEM {
  LAYER LAYERDATEN;
  LAYERLISTELEM* NAECHSTER;
};

struct LEVELEINSTELLUNGTYP {
  double BREITE, HOEHE;
  double BILDPOSX, BILDPOSY;
  int32_t XWRAP, YWRAP;
};

extern LAYERLISTELEM* LAYERKOPF;
extern LEVELEINSTELLUNGTYP LEVELEINSTELLUNG;

// Appends a layer to the scene. Called by the screens that change the background or the overlay.
void LAYERHINZUFUEGEN(BITMAP* INGRAFIK, const std::string& INNAME, int32_t INMODUS, int32_t INXTILES,
                      int32_t INYTILES, double INXPOS, double INYPOS, int32_t INTRANSPARENZ,
                      uint16_t INPRIORITAET, const TILEMAPTYP& INTILEMAP);
// Removes the first layer named NAME (its picture stays the caller's). Called with LAYERHINZUFUEGEN.
bool LAYERENTFERNEN(const std::string& NAME);
// Removes every layer. Called by the resource release at shut-down.
void LAYERABBAUEN();
// Logic step of the scene: called once per tick by the menu and play modes.
void LEVELVERARBEITEN();
// Display step of the scene: called once per frame, first thing after the picture is cleared.
void LEVELANZEIGEN();
// The count of the scene's changes: a layer added or removed, a frame step of a picture layer or a
// tile. While it and the view (LEVELEINSTELLUNG's BILDPOSX, BILDPOSY) stay, LEVELANZEIGEN draws the
// same over a picture cleared alike. Read by the play screen, which keeps the scene with its labels.
uint64_t SZENENAENDERUNGEN();
// Position of a tile in its tile set. Called by the scene engine and its tests.
void TILEZUPOS(uint16_t TILENR, int32_t& XPOS, int32_t& YPOS);
// Replaces the layer "Hintergrund" by a masked picture layer of BILD (priority 1). Called by every
// screen that changes the background.
void HINTERGRUNDERSETZEN(BITMAP* BILD);
