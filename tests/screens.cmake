stakko_test(test_szene screens app/LevelVerarbeitungTest.cpp)
stakko_test(test_spielbild screens game/SpielAnzeigeTest.cpp)
stakko_test(test_spielablauf screens game/SpielAblaufTest.cpp)
