# The generated pictures and sounds.
stakko_test(test_bilder tools/BilderTest.cpp)
stakko_test(test_klang tools/KlangTest.cpp ../tools/klang/Synth.cpp ../tools/klang/Noten.cpp)
target_link_libraries(test_klang PRIVATE stakko_klangausgabe)

# The house has no circle of files: tools/hausplan.py draws the modules' includes and fails on any
# circle (its list of those still to break is empty).
find_package(Python3 COMPONENTS Interpreter)
add_test(NAME hausplan COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/hausplan.py ${CMAKE_SOURCE_DIR})
set_tests_properties(hausplan PROPERTIES LABELS tools)
