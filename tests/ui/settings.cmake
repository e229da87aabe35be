# The settings page, offscreen against a real database file.
vardelo_add_test(test_ui_settings GUI
    SOURCES
        UiTestSupport.h UiTestSupport.cpp
        PageFixture.h PageFixture.cpp
        pages/SettingsPageTest.cpp
    LIBS vardelo_ui vardelo_event_loop_wait Qt6::Test
)
target_compile_definitions(test_ui_settings PRIVATE VARDELO_UI_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
