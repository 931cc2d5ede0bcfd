#pragma once
// A disk that takes no more bytes, for as long as the value lives: the process may write nothing
// into any file (a file size limit of 0, whose signal is ignored, so that a write fails as on a full
// disk). It stops root as well, which a folder without write permission does not.
#include <signal.h>
#include <sys/resource.h>

struct PLATTEVOLL {
  struct rlimit ALT {};
  void (*ALTESIGNAL)(int) = nullptr;
  PLATTEVOLL() {
    getrlimit(RLIMIT_FSIZE, &ALT);
    ALTESIGNAL = signal(SIGXFSZ, SIG_IGN);
    struct rlimit NULLBYTES = ALT;
    NULLBYTES.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &NULLBYTES);
  }
  ~PLATTEVOLL() {
    setrlimit(RLIMIT_FSIZE, &ALT);
    signal(SIGXFSZ, ALTESIGNAL);
  }
  PLATTEVOLL(const PLATTEVOLL&) = delete;
  PLATTEVOLL& operator=(const PLATTEVOLL&) = delete;
};
