stakko_test(test_spiellogik rules game/SpielLogikGeometrieTest.cpp game/SpielLogikTickTest.cpp
  game/SpielLogikKlangTest.cpp game/ZufallTest.cpp game/SpielLogikHandhabungTest.cpp game/SpielUhrTest.cpp
  game/StatistikTest.cpp)
stakko_test(test_spiellogik_dauer rules game/SpielLogikDauerTest.cpp)
stakko_test(test_wiedergabe rules game/WiedergabeDateiTest.cpp)
stakko_test(test_rekorde rules game/RekordeTest.cpp)
stakko_test(test_verlauf rules game/VerlaufTest.cpp)
