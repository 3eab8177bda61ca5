# The chat's pure parts: emoticons, transcript, lists, stored texts, avatar, received names.
corvalle_test(net_chat_tests chat_avatar_test.cpp chat_emoticons_test.cpp chat_files_test.cpp chat_geometry_test.cpp chat_lists_test.cpp chat_received_test.cpp chat_send_test.cpp
  chat_store_test.cpp chat_text_test.cpp)
target_link_libraries(net_chat_tests PRIVATE corvalle_chat)

# The chat window itself: two programs' windows talking over 127.0.0.1.
corvalle_test(net_chat_window_tests ../support/offscreen_app.cpp chat_window_test.cpp)
set_target_properties(net_chat_window_tests PROPERTIES AUTOMOC ON)
target_include_directories(net_chat_window_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../records)
target_link_libraries(net_chat_window_tests PRIVATE corvalle_net_ui corvalle_qtplatform)
