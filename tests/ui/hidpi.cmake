# painted widgets on a screen of twice the pixel density; the program sets up its own screens
add_executable(test_ui_hidpi ${CMAKE_CURRENT_LIST_DIR}/HighDpiTest.cpp)
target_link_libraries(test_ui_hidpi PRIVATE vardelo_ui vardelo_event_loop_wait GTest::gtest)
gtest_discover_tests(test_ui_hidpi PROPERTIES ENVIRONMENT "LANG=C.UTF-8" DISCOVERY_TIMEOUT 60)
