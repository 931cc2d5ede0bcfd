# Text engine, text boxes, language files and the fit of every shipped text.
stakko_test(TextFunktionenTest text text/TextFunktionenTest.cpp)
stakko_test(TextboxTest text text/TextboxTest.cpp)
stakko_test(SprachenTest text text/SprachenTest.cpp)
stakko_test(SprachenPassformTest text text/SprachenPassformTest.cpp)

# make textbilder: text boxes and the language choice drawn headless, as PNG pictures.
add_executable(textbilder EXCLUDE_FROM_ALL text/TextboxBilder.cpp)
target_compile_options(textbilder PRIVATE ${STAKKO_WARNUNGEN})
target_link_libraries(textbilder PRIVATE stakko_kern)
add_dependencies(textbilder spieldaten)
add_custom_target(textbilder_zeichnen
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/textbilder
  COMMAND textbilder ${SPIELORDNER}/ ${CMAKE_BINARY_DIR}/textbilder
  DEPENDS textbilder
  COMMENT "Drawing text boxes and the language choice")
