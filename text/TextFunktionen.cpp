#include "text/TextFunktionen.h"

std::vector<std::string> EINFUEGESTRING;
int32_t VERWENDETEBREITE = 0;
int32_t VERWENDETEHOEHE = 0;
std::string TOKENSTRING;
TBZEIGER TBKOPF = nullptr;
std::vector<FUNKTIONSTYP> AUSWAHLERGEBNIS;
int32_t STARTAUSWAHL = 0;

std::string TEXTFORMATIEREN(FONT*, const std::string& STR, int32_t, int32_t, uint16_t) { return STR; }
void TEXTANZEIGEN(BITMAP*, FONT*, const std::string&, int32_t, int32_t, int32_t, int32_t, int32_t) {}
std::string STRINGFORMATIEREN(const std::string& HAUPTSTR) { return HAUPTSTR; }
std::string UTF32ZUUTF8(const std::string&) { return std::string(); }
int32_t UTFLAENGE(const std::string&, int32_t) { return 1; }
std::string FINDETOKEN(const std::string&, const std::string&) { return std::string(); }
void SUBSTRERSETZEN(const std::string&, std::string&, uint8_t) {}
void SUBSTREXTRAHIEREN(const std::string&, std::string&, uint8_t) {}
void TEXTBOXERSTELLEN(const std::string&, const std::string&, FONT*, BITMAP*, BITMAP*, int32_t, int32_t, int32_t,
                      int32_t, uint16_t, int32_t, int32_t, int32_t, SAMPLE*, SAMPLE*, SAMPLE*, SAMPLE*, SAMPLE*,
                      int32_t, int32_t, int32_t, int32_t) {}
void TEXTBOXANZEIGEN(BITMAP*, TBTYP&, int32_t) {}
void TEXTBOXLISTE(BITMAP*, int32_t) {}
TBTYPZEIGER TEXTBOXPRUEFEN(const std::string&) { return nullptr; }
void ALLEELIMINIEREN(const std::string&) {}
void TBLABBAUEN() {}
bool FUNKTIONAUFRUFEN(FUNKTIONSTYP FUNKTION, int32_t AUSWAHL) { return FUNKTION(AUSWAHL); }
