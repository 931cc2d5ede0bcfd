stakko_test(test_szene screens app/LevelVerarbeitungTest.cpp)
stakko_test(test_spielbild screens game/SpielAnzeigeTest.cpp)
stakko_test(test_spielablauf screens game/SpielAblaufTest.cpp)
stakko_test(test_highscores screens game/HighscoresTest.cpp)

# Pictures of the play screen, the end-of-game sequences and the highscore table, drawn headless with
# the real data files, for looking at: `make spielbilder` writes them into <build>/spielbilder.
add_executable(spielbilder_zeichnen EXCLUDE_FROM_ALL game/SpielAnzeigeBilder.cpp ../tools/bilder/Bild.cpp)
target_compile_options(spielbilder_zeichnen PRIVATE ${STAKKO_WARNUNGEN})
target_compile_definitions(spielbilder_zeichnen PRIVATE STAKKO_SPIELORDNER="${SPIELORDNER}/")
target_link_libraries(spielbilder_zeichnen PRIVATE stakko_kern)
add_dependencies(spielbilder_zeichnen spieldaten)
add_custom_target(spielbilder
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/spielbilder
  COMMAND spielbilder_zeichnen ${CMAKE_BINARY_DIR}/spielbilder
  DEPENDS spielbilder_zeichnen
  COMMENT "Drawing the play screens into ${CMAKE_BINARY_DIR}/spielbilder")
