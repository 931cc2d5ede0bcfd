stakko_test(test_szene screens app/LevelVerarbeitungTest.cpp)
