# Paths, file listings, the player's folder and the safe saves.
stakko_test(test_plattform platform/PlattformTest.cpp)
stakko_test(test_ablage platform/AblageTest.cpp)
