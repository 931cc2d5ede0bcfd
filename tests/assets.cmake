# Loading the assets: tables, the Ogg reader, loop points, and checks of the generated sounds.
pkg_check_modules(VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
stakko_test(test_vorbis assets text/VorbisFileTest.cpp ../tools/klang/Ausgabe.cpp)
target_link_libraries(test_vorbis PRIVATE PkgConfig::VORBISENC)
stakko_test(test_medien assets text/MedienTest.cpp)
stakko_test(test_wav assets text/WavDateiTest.cpp)
stakko_test(test_nutzerbild assets text/NutzerBildTest.cpp)
stakko_test(test_ressourcen assets text/RessourcenTest.cpp text/RessourcenKlangTest.cpp)
stakko_test(test_bilder assets tools/BilderTest.cpp)
stakko_test(test_klang assets tools/KlangTest.cpp ../tools/klang/Synth.cpp ../tools/klang/Noten.cpp
  ../tools/klang/Ausgabe.cpp)
target_link_libraries(test_klang PRIVATE PkgConfig::VORBISENC)

# make install below a scratch folder: the validators, the icons, the files' modes, the player's folder
# for each way of naming it, and a player's folder of version 1.0.0 upgraded.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME installation
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/paket/installation.py ${CMAKE_BINARY_DIR})
  set_tests_properties(installation PROPERTIES LABELS assets TIMEOUT 300)
endif()
