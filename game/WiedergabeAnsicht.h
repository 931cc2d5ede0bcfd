#pragma once
// The replay viewer (MODUSANSICHTSTART, MODUSANSICHT): the play screen running a replay, with a small
// line saying "Replay" and the speed. Left and right change the speed from a quarter to sixteen
// times, the pause key or select pauses, down steps one tick while paused, cancel leaves. At the end
// the end-of-game sequence plays, then the screen the viewer was opened from comes back; a replay
// never enters a highscore table. And the list of kept replays (MODUSWIEDERGABENAUFBAU,
// MODUSWIEDERGABEN), opened from the game-mode menu.
#include <cstdint>
#include <string>

// The mode the viewer goes back to when it was opened by --replay: none, the program ends.
constexpr int32_t ANSICHTPROGRAMMENDE = -1;

// Opens the viewer on the replay file PFAD; ZURUECK is the (set-up) mode to come back to. Called by
// the level select, the results screen and the replay list in their logic step, their boxes closed.
void ANSICHTOEFFNEN(const std::string& PFAD, int32_t ZURUECK);
// --replay: the start-up opens the viewer on PFAD in place of the intro, and the program ends when it
// is left. Called by the program entry before the library starts.
void ANSICHTVORMERKEN(const std::string& PFAD);
// True once, when --replay asked for the viewer; then it is opened. Called by the start-up as it ends.
bool VORGEMERKTEANSICHTOEFFNEN();
// True while a replay is watched, its end sequence included. Called by the tests, which check that
// every way out of the viewer ends it.
bool ANSICHTLAEUFT();
// Leaves the viewer: the player's settings and the menu's stage come back, then the screen it was
// opened from. Called by the viewer (cancel, a replay given up) and, as the way out the viewer hands
// to SPIELENDEEINLEITEN, by the end sequence at its end.
void ANSICHTVERLASSEN();
// Logic step of MODUSANSICHTSTART, called by the main loop: the replay is read and the stage set
// (background, overlay, music), or a box says why it cannot be shown.
void ANSICHTSTARTSC();
// Logic step of MODUSANSICHT, called by the main loop once per tick: the viewer's keys, then as many
// ticks of the replay as the speed asks.
void ANSICHTSC();
// Display step of MODUSANSICHT: the play screen and the replay line.
void ANSICHTBC();

// Logic step of MODUSWIEDERGABENAUFBAU, called by the main loop: builds the list of the newest replays.
void WIEDERGABENAUFBAUSC();
// Logic and display steps of MODUSWIEDERGABEN: up and down choose a replay, select watches it, cancel
// goes back to the game-mode menu.
void WIEDERGABENSC();
void WIEDERGABENBC();
