# The program frame, the loop and the start-up, the scene layers and the menu screens tick by tick.
stakko_test(test_rahmen app/RahmenTest.cpp)
stakko_test(test_bildaenderung app/BildAenderungTest.cpp)
stakko_test(test_frameprogramm app/FrameProgrammTest.cpp)
stakko_test(test_szene app/LevelVerarbeitungTest.cpp)
stakko_test(test_menues app/MenueTest.cpp)
