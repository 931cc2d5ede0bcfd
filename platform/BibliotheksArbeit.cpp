// The contract with the library's internals, as found in Debian 12's Allegro 4.4.3.1 (liballeg.so.4.4,
// built with pthreads and the X11 system driver):
// - `_bg_man_pthreads` (declared in allegro/platform/aintunix.h, exported) is a `struct bg_manager`
//   of function pointers: `init()` starts the background thread (0 = success), `exit()` ends it,
//   `register_func(f)` / `unregister_func(f)` add and remove a background function (0 = success,
//   -1 = failure), `enable_interrupts()` / `disable_interrupts()` release and take the manager's lock,
//   which its `init()` sets up and under which the thread runs the functions.
// - A background function is `void f(int threaded)`: the thread calls each one about every 10 ms with
//   `threaded` = 1 (1: it runs in a thread of its own and may take locks; 0 would mean a signal handler).
// - Inside allegro_init the X11 system driver points `_unix_bg_man` at `_bg_man_pthreads`, calls its
//   `init()` and registers exactly one function of its own: the X event handler (keys, focus, the close
//   button, exposed parts of the window). The sound driver registers its mixing later, in install_sound.
// The replacement below relies on all of that, so the library start checks it afterwards
// (BIBLIOTHEKSARBEITPRUEFEN); another build of the library gets its own thread back.
#include "platform/BibliotheksArbeit.h"

#include <allegro.h>
#include <xalleg.h>
#include <dlfcn.h>
#include <poll.h>

#include <cerrno>
#include <ctime>

#include <algorithm>
#include <vector>

#include "platform/Plattform.h"

namespace {

// The library's thread sleeps 1 ms at a time (about 900 wake-ups a second) but works only every
// 10 ms; every wake-up costs the processor far more than the work. Started with this much timer
// slack it sleeps up to 31 ms (about 35 runs a second, 0.4 % of a core with the music's decoding);
// the music's ring is a quarter of a second ahead. With 15 ms it ran 60 times a second for twice
// the cost.
constexpr int64_t FADENSPIELRAUM = 30000000;

// The ALSA driver, which mixes in that thread, writes at most one period to the card each time the
// thread runs. Its default period of 1024 frames (23 ms) fed the card only 36 000 of the 44 100
// frames a second it plays at 35 runs a second: a real card ran dry between two runs again and
// again. A period of 2048 frames (46 ms) is more than a run can need and leaves 15 ms to spare
// after the longest sleep; two of them (93 ms queued at most) keep a click as close to its key as
// the library's five periods of 1024 did.
constexpr char TONPUFFER[] = "[sound]\nalsa_fragsize = 2048\nalsa_numfrags = 2\n";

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

int FADENSTARTEN() {
  if (!FADENLAEUFT) {
    // The thread inherits the slack; the calling thread goes back to its own precise sleeps.
    WECKSPIELRAUMSETZEN(FADENSPIELRAUM);
    const int FEHLER = BIBLIOTHEK.init();
    WECKSPIELRAUMSETZEN(0);
    if (FEHLER != 0) return -1;
    FADENLAEUFT = true;
  }
  return 0;
}

int EINTRAGEN(bg_func FUNKTION) {
  if (UMLEITEN) {
    IMSPIEL.push_back(FUNKTION);
    return 0;
  }
  if (FADENSTARTEN() != 0) return -1;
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

Bool TASTENEREIGNIS(Display*, XEvent* EREIGNIS, XPointer GEFUNDEN) {
  if (EREIGNIS->type == KeyPress || EREIGNIS->type == KeyRelease) *reinterpret_cast<bool*>(GEFUNDEN) = true;
  return False;
}

// True when a key went down or up among the events read so far. Only keys are worth handling before
// the tick; the pointer crossing the window, focus and exposure wait for it.
bool TASTENEREIGNISDA() {
  bool GEFUNDEN = false;
  XEvent KEINES;
  XLOCK();
  XCheckIfEvent(_xwin.display, &KEINES, TASTENEREIGNIS, reinterpret_cast<XPointer>(&GEFUNDEN));
  XUNLOCK();
  return GEFUNDEN;
}

// The window W lies in; None for a top-level window or when the server does not know W. Called with
// the library's X lock held.
Window ELTERNFENSTER(Window W) {
  Window WURZEL = None, ELTER = None, *KINDER = nullptr;
  unsigned int ANZAHL = 0;
  if (!XQueryTree(_xwin.display, W, &WURZEL, &ELTER, &KINDER, &ANZAHL)) return None;
  if (KINDER != nullptr) XFree(KINDER);
  return ELTER == WURZEL ? None : ELTER;
}

// True when the library start went as the contract above says: the X11 driver chose the replaced
// manager and left exactly one function of the library's own code for the loop.
bool WIEERWARTET() {
  if (system_driver == nullptr || system_driver->id != SYSTEM_XWINDOWS) return false;
  if (_unix_bg_man != &_bg_man_pthreads || IMSPIEL.size() != 1) return false;
  // The manager's own functions are the library's code wherever the program was linked.
  Dl_info BIBLIOTHEKSCODE, HANDLER;
  if (dladdr(reinterpret_cast<void*>(BIBLIOTHEK.register_func), &BIBLIOTHEKSCODE) == 0) return false;
  if (dladdr(reinterpret_cast<void*>(IMSPIEL[0]), &HANDLER) == 0) return false;
  return BIBLIOTHEKSCODE.dli_fbase == HANDLER.dli_fbase;
}

// Everything goes back to the library's own thread, as without the replacement.
void ZURUECKGEBEN() {
  _bg_man_pthreads = BIBLIOTHEK;
  if (_unix_bg_man != &_bg_man_pthreads || IMSPIEL.empty()) {
    IMSPIEL.clear();
    return;
  }
  if (FADENSTARTEN() == 0)
    for (bg_func FUNKTION : IMSPIEL) BIBLIOTHEK.register_func(FUNKTION);
  IMSPIEL.clear();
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

void BIBLIOTHEKSARBEITPRUEFEN() {
  if (UEBERNOMMEN && !WIEERWARTET()) ZURUECKGEBEN();
}

void ARBEITERLEDIGEN() {
  if (IMSPIEL.empty() || !EREIGNISSEDA()) return;
  // As in the library's thread: its other background work (the mixing) waits meanwhile. Its lock
  // exists only once the thread has been started; before that nothing else runs.
  if (FADENLAEUFT) BIBLIOTHEK.disable_interrupts();
  for (bg_func FUNKTION : IMSPIEL) FUNKTION(1);
  if (FADENLAEUFT) BIBLIOTHEK.enable_interrupts();
}

void ERLEDIGENBIS(int64_t ZEITPUNKT) {
  if (IMSPIEL.empty() || _xwin.display == nullptr) {
    SCHLAFENBIS(ZEITPUNKT);
    return;
  }
  struct pollfd VERBINDUNG = {ConnectionNumber(_xwin.display), POLLIN, 0};
  for (;;) {
    // Events the drawing has already read from the connection would not wake the wait below.
    if (TASTENEREIGNISDA()) ARBEITERLEDIGEN();
    const int64_t REST = ZEITPUNKT - UHRZEIT();
    if (REST <= 0) return;
    const struct timespec DAUER = {static_cast<time_t>(REST / 1000000000LL), static_cast<long>(REST % 1000000000LL)};
    VERBINDUNG.revents = 0;
    const int BEREIT = ppoll(&VERBINDUNG, 1, &DAUER, nullptr);
    if (BEREIT == 0) return;
    // A closed or broken connection is for the tick to find; here it would only wake the loop again.
    if (BEREIT < 0 ? errno != EINTR : (VERBINDUNG.revents & POLLIN) == 0) break;
    EREIGNISSEDA();
  }
  SCHLAFENBIS(ZEITPUNKT);
}

int TONINSTALLIEREN(int MIDI) {
  // The driver reads its buffer from the configuration: given for the moment of the start only, so
  // that nothing of it reaches the settings file.
  override_config_data(TONPUFFER, static_cast<int>(sizeof(TONPUFFER) - 1));
  const int ERGEBNIS = install_sound(DIGI_AUTODETECT, MIDI, nullptr);
  override_config_file(nullptr);
  return ERGEBNIS;
}

bool HINTERGRUNDARBEITANMELDEN(void (*FUNKTION)(int)) {
  return FADENLAEUFT && BIBLIOTHEK.register_func(FUNKTION) == 0;
}

void HINTERGRUNDSPERREN() {
  if (FADENLAEUFT) BIBLIOTHEK.disable_interrupts();
}

void HINTERGRUNDFREIGEBEN() {
  if (FADENLAEUFT) BIBLIOTHEK.enable_interrupts();
}

void BILDSENDEN() {
  if (_xwin.display == nullptr) return;
  XLOCK();
  XFlush(_xwin.display);
  XUNLOCK();
}

bool FENSTERHATTASTATUR() {
  if (_xwin.display == nullptr) return false;
  XLOCK();
  Window FOKUS = None;
  int ART = 0;
  XGetInputFocus(_xwin.display, &FOKUS, &ART);
  // The keyboard may sit on a window inside ours (full screen keeps the picture in one); PointerRoot
  // and None mean no window of ours has it.
  bool UNSER = false;
  for (Window W = FOKUS; W != None && W != PointerRoot && !UNSER; W = ELTERNFENSTER(W))
    UNSER = W == _xwin.window || W == _xwin.fs_window || W == _xwin.wm_window;
  XUNLOCK();
  return UNSER;
}

void ZEIGERBEWEGUNGENABBESTELLEN() {
  if (_xwin.display == nullptr) return;
  XLOCK();
  // The picture's window and the ones around it that the library made (a window manager's frame
  // around them has no events of ours to take away).
  for (Window W = _xwin.window; W != None; W = ELTERNFENSTER(W)) {
    XWindowAttributes MERKMALE;
    if (XGetWindowAttributes(_xwin.display, W, &MERKMALE) && (MERKMALE.your_event_mask & PointerMotionMask) != 0)
      XSelectInput(_xwin.display, W, MERKMALE.your_event_mask & ~PointerMotionMask);
  }
  XUNLOCK();
}
