# Input, settings.ini, and the settings and controls screens.
stakko_test(test_tasten settings/TastenTest.cpp)
stakko_test(test_einstellungen settings/EinstellungenTest.cpp)
stakko_test(test_einstellungsmenue settings/EinstellungsMenueTest.cpp)
stakko_test(test_steuerung settings/SteuerungsMenueTest.cpp)
stakko_test(test_tastenhilfe settings/TastenHilfeTest.cpp)
