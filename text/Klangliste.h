#pragma once
// The shipped sounds and music by file name: the one list of them, for the game, which loads them
// by role (text/Ressourcen), for the sound generator (tools/klang), which writes them, and for the
// build (tools/CMakeLists.txt), which reads the names from here to know what the generator makes.
// Plain data without the library, so that the generator can include it. Paths below the game
// folder, with backslashes as every path of the game is written.
#include <cstdint>

constexpr int32_t SFXANZAHL = 17;
constexpr int32_t MUSIKANZAHL = 4;

// The sound effects, by their roles (below).
// clang-format off
inline constexpr const char* SFXDATEIEN[SFXANZAHL + 1] = {
    "sounds\\Tamblor-Cursor.wav",                //  0 cursor moves, language switched
    "sounds\\Tamblor-Select.wav",                //  1 choice confirmed
    "sounds\\Tamblor-Smack.wav",                 //  2 piece locks
    "sounds\\Tamblor-Move.wav",                  //  3 piece shifts
    "sounds\\Tamblor-Turn.wav",                  //  4 piece turns
    "sounds\\Ardvelt_Dorrin-Lines_1.wav",        //  5 one to three rows
    "sounds\\Ardvelt_Dorrin-Lines_2.wav",        //  6 four rows
    "sounds\\Ardvelt_Vostel-Level_Up.wav",       //  7 level rises
    "sounds\\Sonderbank-Paused.wav",             //  8 pause
    "sounds\\Tamblor-Game_Over.wav",             //  9 game lost
    "sounds\\Ardvelt_Odo_Fenwright-Victory.wav", // 10 game won
    "sounds\\Tamblor-Reserve.wav",               // 11 hold
    "sounds\\Ardvelt_Tam_Kessling-T_Spin.wav",   // 12 T-spin
    "sounds\\Ardvelt_Tam_Kessling-BTB.wav",      // 13 back-to-back
    "sounds\\Mirebrook-Trophy_1.ogg",            // 14 trophy grade 1
    "sounds\\Mirebrook-Trophy_2.ogg",            // 15 trophy grade 2
    "sounds\\Mirebrook-Trophy_3.ogg",            // 16 trophy grade 3
    "sounds\\Mirebrook-Trophy_4.ogg",            // 17 trophy grade 4
};
// clang-format on
// Roles in the sound table, by which every screen and the rules name a sound.
constexpr int32_t CURSORSOUND = 0, AUSWAHLSOUND = 1, LOCKSOUND = 2, BEWEGENSOUND = 3, DREHSOUND = 4,
                  REIHESOUND = 5, VIERERSOUND = 6, LEVELSOUND = 7, PAUSESOUND = 8, VERLORENSOUND = 9,
                  GEWONNENSOUND = 10, RESERVESOUND = 11, TSPINSOUND = 12, BTBSOUND = 13;
// The effects the generator synthesizes come first; the fanfares of trophy grades 1 to 4 follow
// from here, in their order.
constexpr int32_t POKALSOUNDANFANG = 14;

// The maker's chime under the intro logo: beside the sound table, which it does not belong to (no
// screen plays it by number).
inline constexpr const char* INTROKLANGDATEI = "sounds\\Stakko-Intro.wav";

// A piece of music and the sample frame its loop starts from.
struct MUSIKDATEI {
  const char* DATEINAME;
  int32_t LOOPSTART;
};
// clang-format off
inline constexpr MUSIKDATEI MUSIKDATEIEN[MUSIKANZAHL + 1] = {
    // DATEINAME                               LOOPSTART
    {"music\\Mirebrook-Itty_Bitty_8_Bit.ogg",  0},        // 0 game music
    {"music\\Mirebrook-Kick_Shock.ogg",        0},        // 1 game music
    {"music\\Mirebrook-Padanaya_Blokov.ogg",   0},        // 2 game music
    {"music\\Stakko-Main_Menu.ogg",            2469600},  // 3 menu music
    {"music\\Mirebrook-Pinball_Spring.ogg",    0},        // 4 new highscore
};
// clang-format on
