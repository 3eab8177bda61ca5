# The opponent's picture and the slap, driven on Qt's offscreen platform.
corvalle_test(net_avatar_tests ../support/offscreen_app.cpp chat_avatar_view_test.cpp)
target_include_directories(net_avatar_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../records)
target_link_libraries(net_avatar_tests PRIVATE corvalle_avatar_ui)
