# The generated pictures and sounds.
stakko_test(test_bilder tools/BilderTest.cpp)
stakko_test(test_klang tools/KlangTest.cpp ../tools/klang/Synth.cpp ../tools/klang/Noten.cpp)
target_link_libraries(test_klang PRIVATE stakko_klangausgabe)
