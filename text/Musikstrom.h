#pragma once
// Music that plays from its file. A track in memory is a small looping sample, the ring, which the
// player keeps filled a quarter of a second or more ahead of the voice that plays it: decoded from
// the file while it plays, in the library's background thread beside the sound driver's mixing, so
// that neither the length of a track nor its decoding weighs on the game's tick. The frames come in
// the order the whole track looping from its loop point would play them: the first to the last,
// then from the loop point on, again and again. A file that turns out damaged in the middle ends the
// music. The trophies' fanfares are music too and play from their files; a fanfare that plays once
// ends in silence and its voice stops. The sound effects stay whole samples.
//
// The ring is the track's identity: the game keeps, compares, plays, stops and sets the volume of it
// like any sample (its voice plays the ring), and frees it only through MUSIKFREIGEBEN.
#include <allegro.h>
#include <cstdint>
#include <string>

// A track of an Ogg, WAV or VOC file at PFAD ('/' separators): its headers read and checked, the
// file closed again until it plays, its loop point the start. None when the file cannot be read.
// Called by the loaders of the shipped and the player's music.
SAMPLE* MUSIKSTUECKLADEN(const std::string& PFAD);
// Whether S is such a track (otherwise a whole sample). Called by the sound players and the owner
// of the media choice.
bool MUSIKSTUECK(const SAMPLE* S);
// The frames of the whole track and its loop point; for a whole sample its length and loop start.
// Called by the loop tags' reading and the tests.
int64_t MUSIKLAENGE(const SAMPLE* S);
int64_t MUSIKSCHLEIFE(const SAMPLE* S);
// The loop point of track S, a frame below its length (a start past the end falls back to the last
// frame); for a whole sample its loop start. Called by the loaders after MUSIKSTUECKLADEN.
void MUSIKSCHLEIFESETZEN(SAMPLE* S, int64_t START);
// Plays track S from its beginning, looping (EINMAL: once, then silence and the voice stops), at
// VOLUME (0..255): the file opened, the ring filled, the voice started, and the refill handed to the
// library's thread. Returns the voice, -1 when the file cannot be read any more or no voice is free.
// Called by the music's players (MUSIKSPIELEN, MUSIKEINMALSPIELEN).
int MUSIKSTUECKSPIELEN(SAMPLE* S, int VOLUME, bool EINMAL = false);
// Stops track S and closes its file. Called by MUSIKSTOPPEN.
void MUSIKSTUECKSTOPPEN(SAMPLE* S);
// Frees a track with its state, or a whole sample; nothing for none. Called by everyone who frees music.
void MUSIKFREIGEBEN(SAMPLE* S);
// The next FRAMES frames of track S, looped at its loop point (played once: silence after its end),
// into ZIEL (the ring's layout): the frames written, -1 when the file broke off or turned out
// damaged. Called by the refill; the tests read a track through it as the ring is filled.
int64_t MUSIKWEITERLESEN(SAMPLE* S, void* ZIEL, int64_t FRAMES);
// One refill: every playing track whose voice has left one half of its ring gets that half filled
// anew; a track whose file fails, or that played once and whose voice has left its last frame's
// half, is stopped. Run by the library's background thread (THREADED as
// its background functions get it); the tests call it themselves.
void MUSIKNACHFUELLEN(int THREADED);
