#pragma once
// The settings file "settings.ini", read and written through Allegro's configuration routines.
#include <cstdint>

#define CFGNAME "settings.ini"

extern int32_t VOLLBILD;   // 1 = full screen, 0 = window
extern int32_t VSYNC;      // 1 = wait for the vertical retrace before showing a frame
extern int32_t MUSIKVOL;   // music volume in percent
extern int32_t SOUNDVOL;   // sound-effect volume in percent

// Reads every entry into its global with defaults and corrections. Called by the start-up mode
// after keyboard and gamepads are installed, and by the settings screen when it discards changes.
void SETTINGSLADEN();
// Writes every entry and flushes the file. Called at the end of the start-up mode and by the
// settings screen when it keeps its changes.
void SETTINGSSPEICHERN();
