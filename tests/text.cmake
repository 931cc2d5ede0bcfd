# Text engine, text boxes, language files and the fit of every shipped text.
stakko_test(TextFunktionenTest text text/TextFunktionenTest.cpp)
stakko_test(TextboxTest text text/TextboxTest.cpp)
stakko_test(SprachenTest text text/SprachenTest.cpp)
stakko_test(SprachenPassformTest text text/SprachenPassformTest.cpp)
