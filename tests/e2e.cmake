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

# A long Ogg file of one tone for the scenario and the benchmark of the player's large files.
add_executable(stakko_tondatei ${CMAKE_CURRENT_SOURCE_DIR}/e2e/TonDatei.cpp)
target_compile_options(stakko_tondatei PRIVATE ${STAKKO_WARNUNGEN})
target_include_directories(stakko_tondatei PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(stakko_tondatei PRIVATE stakko_klangausgabe m)

# Preloaded by the scenario fremde_arbeit: background work the game does not expect.
add_library(stakko_fremdarbeit MODULE ${CMAKE_CURRENT_SOURCE_DIR}/e2e/Fremdarbeit.cpp)
target_compile_options(stakko_fremdarbeit PRIVATE ${STAKKO_WARNUNGEN})
target_link_libraries(stakko_fremdarbeit PRIVATE X11::X11 ${CMAKE_DL_LIBS})

# Preloaded by the sound scenarios and the benchmark: ALSA's file device paced like a real card.
add_library(stakko_tonkarte MODULE ${CMAKE_CURRENT_SOURCE_DIR}/e2e/Tonkarte.cpp)
target_compile_options(stakko_tonkarte PRIVATE ${STAKKO_WARNUNGEN})
target_link_libraries(stakko_tonkarte PRIVATE ${CMAKE_DL_LIBS})

foreach(SZENARIO erster_start vollbild ganzes_spiel startreihen fehlende_datei schliessknopf eigene_medien
                 kaputtes_bild einstellungen_behalten fenstergroesse fenster_von_hand einstellungen_verwerfen
                 fremde_sprachdatei fremde_einstellungen endesignale steuerung_harddrop verdeckt tonkarte
                 grosse_medien langes_stueck fremde_arbeit fensterwechsel abraumtexte handhabung_behalten schieben_halten
                 tastenvorgabe wiedergabe wiedergabe_30fps statistik_nach_dem_spiel
                 statistik_im_menue zwei_minuten neustart)
  add_test(NAME e2e_${SZENARIO}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/szenarien.py ${SZENARIO} ${SPIELORDNER}
            $<TARGET_FILE:stakko_schliessknopf> $<TARGET_FILE:stakko_tondatei> $<TARGET_FILE:stakko_fremdarbeit>
            $<TARGET_FILE:stakko_tonkarte>)
  set_tests_properties(e2e_${SZENARIO} PROPERTIES LABELS e2e TIMEOUT 180)
endforeach()
