#pragma once
// The entries of the settings file as the game holds them in memory: read from the file's text in one
// pass, changed one by one in constant time and written back as one text, each entry under its own
// section. The graphics library's configuration routines get that text to read from; they are never
// asked to list or write the file (their listing takes time that grows with the square of the entries).
#include <string>

// Takes the entries of TEXT (a settings file without bytes that are not UTF-8) in place of those held.
// Lines are "[section]" (text behind the bracket is ignored, as the library does), "name = value", or
// comments ("#") and blanks, which are not kept. Section and entry names are compared without regard
// to letter case; the first of two entries of one name counts, as the library reads it, and a section
// met again goes on where it left off. A name the library would read otherwise (with a blank, a
// control character, a bracket, "=" or "#" in it) is left out. Called by the settings module when it
// reads the file.
void EINTRAEGELESEN(const std::string& TEXT);
// Sets entry NAME of section ABSCHNITT (empty: the part before the first section) to WERT (leading
// and trailing blanks and line breaks are not kept); a new entry goes to the end of its section, a new
// section to the end of the file. Called by the settings module's saving, once per entry.
void EINTRAGSETZEN(const std::string& ABSCHNITT, const std::string& NAME, const std::string& WERT);
// The value of entry NAME of section ABSCHNITT into WERT; false when there is none or it is empty
// (as the library reads an empty value: its default). One look-up, however many entries the file
// holds. Called by the settings module for every entry it reads.
bool EINTRAGLESEN(const std::string& ABSCHNITT, const std::string& NAME, std::string& WERT);
// Every entry held, one section after the other in the order they were first met, as the text of a
// settings file. Called by the settings module to save them.
std::string EINTRAEGETEXT();
// The same for the sections named in NAMEN only, each with at most its first HOECHSTENS entries.
// Called by the settings module for the text it hands to the library.
std::string EINTRAEGETEXT(const char* const* NAMEN, size_t ANZAHL, size_t HOECHSTENS);
