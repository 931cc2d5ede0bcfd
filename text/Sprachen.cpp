#include "text/Sprachen.h"

std::string SPRACHE;
int32_t GUELTIGESPRACHEN = 0;
BITMAP* SPRACHEFLAGGE = nullptr;
BITMAP* SPRACHENAME = nullptr;

std::string SPRACHENSTRING(const std::string&, const std::string&) { return std::string(); }
void SPRACHAUSWAHLINIT() {}
bool SPRACHAUSWAHLSC() { return true; }
void SPRACHAUSWAHLBC() {}
void SPRACHGFXLADEN() {}
