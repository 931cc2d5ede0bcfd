// Preloaded into the game by the scenario "fremde_arbeit": a library that keeps more background work
// than its X event handler. When the X11 driver opens its display inside allegro_init, one more
// function (doing nothing) is registered with the library's background manager, as another build of
// the library might do. The game must notice that the work is not what it expects and leave all of
// it to the library's own thread. In other programs (xdotool, import) it changes nothing.
#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {

void NICHTSTUN(int) {}

struct HINTERGRUNDVERWALTUNG {  // the head of the library's struct bg_manager
  int MEHRFAEDIG;
  int (*STARTEN)();
  void (*BEENDEN)();
  int (*EINTRAGEN)(void (*)(int));
};

}  // namespace

extern "C" Display* XOpenDisplay(const char* NAME) {
  auto ECHT = reinterpret_cast<Display* (*)(const char*)>(dlsym(RTLD_NEXT, "XOpenDisplay"));
  auto VERWALTUNG = static_cast<HINTERGRUNDVERWALTUNG**>(dlsym(RTLD_DEFAULT, "_unix_bg_man"));
  if (VERWALTUNG != nullptr && *VERWALTUNG != nullptr) (*VERWALTUNG)->EINTRAGEN(NICHTSTUN);
  return ECHT(NAME);
}
