#include "platform/BibliotheksArbeit.h"

#include <allegro.h>
#include <xalleg.h>

#include <algorithm>
#include <vector>

#include "platform/Plattform.h"

namespace {

// The library's thread sleeps 1 ms at a time (about 900 wake-ups a second) but works only every
// 10 ms; every wake-up costs the processor far more than the work. Started with this much timer
// slack it sleeps up to 16 ms, and the ALSA driver, which mixes in it, keeps about 100 ms of sound
// queued.
constexpr int64_t FADENSPIELRAUM = 15000000;

// The library chooses its background manager inside allegro_init: under X11 with threads always
// this one. Its functions are replaced by the ones below; the originals are kept here.
bg_manager BIBLIOTHEK;
bool UEBERNOMMEN = false;
bool UMLEITEN = false;
bool FADENLAEUFT = false;
std::vector<bg_func> IMSPIEL;

// The thread is started with the first work that needs it.
int STARTEN() { return 0; }

void BEENDEN() {
  IMSPIEL.clear();
  if (FADENLAEUFT) BIBLIOTHEK.exit();
  FADENLAEUFT = false;
}

int EINTRAGEN(bg_func FUNKTION) {
  if (UMLEITEN) {
    IMSPIEL.push_back(FUNKTION);
    return 0;
  }
  if (!FADENLAEUFT) {
    // The thread inherits the slack; the calling thread goes back to its own precise sleeps.
    WECKSPIELRAUMSETZEN(FADENSPIELRAUM);
    const int FEHLER = BIBLIOTHEK.init();
    WECKSPIELRAUMSETZEN(0);
    if (FEHLER != 0) return -1;
    FADENLAEUFT = true;
  }
  return BIBLIOTHEK.register_func(FUNKTION);
}

int AUSTRAGEN(bg_func FUNKTION) {
  auto STELLE = std::find(IMSPIEL.begin(), IMSPIEL.end(), FUNKTION);
  if (STELLE != IMSPIEL.end()) {
    IMSPIEL.erase(STELLE);
    return 0;
  }
  return FADENLAEUFT ? BIBLIOTHEK.unregister_func(FUNKTION) : -1;
}

// Sends what was drawn and reads what the server sent, without waiting for it; true when events are
// queued. Without a connection the handlers decide themselves.
bool EREIGNISSEDA() {
  if (_xwin.display == nullptr) return true;
  XLOCK();
  const bool DA = XEventsQueued(_xwin.display, QueuedAfterFlush) > 0;
  XUNLOCK();
  return DA;
}

}  // namespace

void BIBLIOTHEKSARBEITUEBERNEHMEN(bool AN) {
  if (!UEBERNOMMEN) {
    BIBLIOTHEK = _bg_man_pthreads;
    _bg_man_pthreads.init = STARTEN;
    _bg_man_pthreads.exit = BEENDEN;
    _bg_man_pthreads.register_func = EINTRAGEN;
    _bg_man_pthreads.unregister_func = AUSTRAGEN;
    UEBERNOMMEN = true;
  }
  UMLEITEN = AN;
}

void ARBEITERLEDIGEN() {
  if (IMSPIEL.empty() || !EREIGNISSEDA()) return;
  // As in the library's thread: its other background work (the mixing) waits meanwhile.
  BIBLIOTHEK.disable_interrupts();
  for (bg_func FUNKTION : IMSPIEL) FUNKTION(1);
  BIBLIOTHEK.enable_interrupts();
}
