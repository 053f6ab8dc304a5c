# The rule tests, the game's and the main window's, for the programs that
# run them on another platform's compiler: under Wine and under node.
set(KRIBLO_RULE_TESTS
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
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/drawnarea_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/disc_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/outlinedrectangle_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mainwindow/startup_test.cpp
)
