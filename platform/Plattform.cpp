#include "platform/Plattform.h"

std::string PROGRAMMORDNER() { return "./"; }
void PROGRAMMORDNERSETZEN(const std::string&) {}
std::string PFADUMSETZEN(const std::string& PFAD) { return PFAD; }
std::string DATENPFAD(const std::string& RELATIV) { return PROGRAMMORDNER() + PFADUMSETZEN(RELATIV); }
bool DATEIEXISTIERT(const std::string&) { return false; }
std::vector<std::string> DATEIENAUFLISTEN(const std::string&) { return {}; }
void NACHRICHTANZEIGEN(const std::string&) {}
