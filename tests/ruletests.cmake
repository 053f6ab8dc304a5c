# The rule tests, the game's, the main window's and the picture's, built with another
# platform's compiler to run there: under Wine and under node. GoogleTest
# is built from its sources here, for that compiler.
set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/support ${CMAKE_CURRENT_BINARY_DIR}/support)

add_executable(kriblo_rule_tests
    ${CMAKE_CURRENT_LIST_DIR}/soak/rulesoak.cpp
    ${CMAKE_CURRENT_LIST_DIR}/soak/rulesoak_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/firststart_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/newfood_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/stepsnake_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/restartgame_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/game/randomsource_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/keytable_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/steptimer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/formservices_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/firstshow_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/windowgeometry_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/startup_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture/discshape_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture/outlinedrectangle_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture/pixelchanges_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture/picture_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture/rescale_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/picture/stepallocation_test.cpp
)
target_include_directories(kriblo_rule_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/soak)
target_link_libraries(kriblo_rule_tests PRIVATE kriblopicture kriblo_test_support gtest_main kriblo_warnings)
