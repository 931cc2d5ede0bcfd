stakko_test(test_spiellogik rules game/SpielLogikGeometrieTest.cpp game/SpielLogikTickTest.cpp)
