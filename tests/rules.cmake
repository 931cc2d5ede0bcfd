stakko_test(test_spiellogik rules game/SpielLogikGeometrieTest.cpp game/SpielLogikTickTest.cpp)
stakko_test(test_spiellogik_dauer rules game/SpielLogikDauerTest.cpp)
