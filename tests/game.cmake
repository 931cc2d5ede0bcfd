# The rules tick by tick, the random generator, replays, the play screen, the game's sequences and the
# highscore tables.
stakko_test(test_spiellogik game/SpielLogikGeometrieTest.cpp game/SpielLogikTickTest.cpp
  game/SpielLogikKlangTest.cpp game/ZufallTest.cpp game/SpielLogikHandhabungTest.cpp game/SpielUhrTest.cpp
  game/StatistikTest.cpp)
stakko_test(test_spiellogik_dauer game/SpielLogikDauerTest.cpp)
stakko_test(test_wiedergabe game/WiedergabeDateiTest.cpp)
stakko_test(test_rekorde game/RekordeTest.cpp)
stakko_test(test_verlauf game/VerlaufTest.cpp)
stakko_test(test_spielbild game/SpielAnzeigeTest.cpp game/LesbarkeitTest.cpp)
stakko_test(test_schnellerweg game/SchnellerWegTest.cpp)
stakko_test(test_spielablauf game/SpielAblaufTest.cpp)
stakko_test(test_highscores game/HighscoresTest.cpp)
stakko_test(test_statistikanzeige game/StatistikAnzeigeTest.cpp)
stakko_test(test_aufzeichnung game/AufzeichnungTest.cpp)

# Pictures of the play screen, the end-of-game sequences and the highscore table, drawn headless with
# the real data files, for looking at: `make spielbilder` writes them into <build>/spielbilder. The
# program itself is built with everything else, so that a change elsewhere cannot leave it broken unseen.
add_executable(spielbilder_zeichnen game/SpielAnzeigeBilder.cpp ../tools/bilder/Bild.cpp)
target_compile_options(spielbilder_zeichnen PRIVATE ${STAKKO_WARNUNGEN})
target_compile_definitions(spielbilder_zeichnen PRIVATE STAKKO_SPIELORDNER="${SPIELORDNER}/")
target_link_libraries(spielbilder_zeichnen PRIVATE stakko_kern)
add_dependencies(spielbilder_zeichnen spieldaten)
add_custom_target(spielbilder
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/spielbilder
  COMMAND spielbilder_zeichnen ${CMAKE_BINARY_DIR}/spielbilder
  DEPENDS spielbilder_zeichnen
  COMMENT "Drawing the play screens into ${CMAKE_BINARY_DIR}/spielbilder")
