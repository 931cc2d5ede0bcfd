# The menu screens and the start-up mode tick by tick, without a display.
stakko_test(test_menues e2e e2e/MenueTest.cpp)

# Whole-program scenarios: the real game in a virtual X display, driven with xdotool.
find_package(Python3 COMPONENTS Interpreter)
find_package(X11)
if(NOT Python3_Interpreter_FOUND OR NOT X11_FOUND)
  message(WARNING "python3 or the X11 headers are missing: the whole-program scenarios are left out")
  return()
endif()

add_executable(stakko_schliessknopf ${CMAKE_CURRENT_SOURCE_DIR}/e2e/Schliessknopf.cpp)
target_compile_options(stakko_schliessknopf PRIVATE ${STAKKO_WARNUNGEN})
target_link_libraries(stakko_schliessknopf PRIVATE X11::X11)

# Times the launch from inside the X server's view (used by bench/fenster.sh).
add_executable(stakko_startzeit ${CMAKE_CURRENT_SOURCE_DIR}/e2e/Startzeit.cpp)
target_compile_options(stakko_startzeit PRIVATE ${STAKKO_WARNUNGEN})
target_link_libraries(stakko_startzeit PRIVATE X11::X11)

# The floor under the game's processor time: an empty window with the game's pacing (bench/fenster.sh).
add_executable(stakko_leeresfenster EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/e2e/LeeresFenster.cpp)
target_compile_options(stakko_leeresfenster PRIVATE ${STAKKO_WARNUNGEN})
target_link_libraries(stakko_leeresfenster PRIVATE stakko_kern)

# A long Ogg file of one tone for the scenario and the benchmark of the player's large files.
pkg_check_modules(VORBISENC_TON REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
add_executable(stakko_tondatei ${CMAKE_CURRENT_SOURCE_DIR}/e2e/TonDatei.cpp ${CMAKE_SOURCE_DIR}/tools/klang/Ausgabe.cpp)
target_compile_options(stakko_tondatei PRIVATE ${STAKKO_WARNUNGEN})
target_include_directories(stakko_tondatei PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(stakko_tondatei PRIVATE PkgConfig::VORBISENC_TON m)

# Key to screen from outside (keys through XTest, the window read back through shared memory) and the
# bare 60-tick programs it is compared with (bench/latenz.sh): one of plain Xlib (the floor), one
# written as the library's manual writes one.
if(X11_XTest_FOUND AND X11_Xext_FOUND)
  add_executable(stakko_tastenlatenz EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/e2e/Tastenlatenz.cpp)
  target_compile_options(stakko_tastenlatenz PRIVATE ${STAKKO_WARNUNGEN})
  target_link_libraries(stakko_tastenlatenz PRIVATE X11::X11 X11::Xext X11::Xtst)
  add_executable(stakko_xlibtakt EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/e2e/Xlibtakt.cpp)
  target_compile_options(stakko_xlibtakt PRIVATE ${STAKKO_WARNUNGEN})
  target_link_libraries(stakko_xlibtakt PRIVATE X11::X11 X11::Xext)
endif()
add_executable(stakko_referenztakt EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/e2e/Referenztakt.cpp)
target_compile_options(stakko_referenztakt PRIVATE ${STAKKO_WARNUNGEN})
target_link_libraries(stakko_referenztakt PRIVATE PkgConfig::ALLEGRO)

# Preloaded by the scenario fremde_arbeit: background work the game does not expect.
add_library(stakko_fremdarbeit MODULE ${CMAKE_CURRENT_SOURCE_DIR}/e2e/Fremdarbeit.cpp)
target_compile_options(stakko_fremdarbeit PRIVATE ${STAKKO_WARNUNGEN})
target_link_libraries(stakko_fremdarbeit PRIVATE X11::X11 ${CMAKE_DL_LIBS})

foreach(SZENARIO erster_start vollbild ganzes_spiel startreihen fehlende_datei schliessknopf eigene_medien
                 kaputtes_bild einstellungen_behalten fenstergroesse einstellungen_verwerfen
                 fremde_sprachdatei endesignale steuerung_harddrop verdeckt tonkarte grosse_medien fremde_arbeit
                 fensterwechsel abraumtexte handhabung_behalten schieben_halten
                 tastenvorgabe)
  add_test(NAME e2e_${SZENARIO}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/szenarien.py ${SZENARIO} ${SPIELORDNER}
            $<TARGET_FILE:stakko_schliessknopf> $<TARGET_FILE:stakko_tondatei> $<TARGET_FILE:stakko_fremdarbeit>)
  set_tests_properties(e2e_${SZENARIO} PROPERTIES LABELS e2e TIMEOUT 180)
endforeach()
