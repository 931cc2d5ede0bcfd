# make install below a scratch folder: the validators, the icons, the files' modes, the player's folder
# for each way of naming it, and a player's folder of version 1.0.0 upgraded.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME installation
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/paket/installation.py ${CMAKE_BINARY_DIR})
  set_tests_properties(installation PROPERTIES LABELS paket TIMEOUT 300)
endif()
