# The chat's pure parts: emoticons, transcript, lists, stored texts, avatar, received names.
corvalle_test(net_chat_tests chat_avatar_test.cpp chat_emoticons_test.cpp chat_files_test.cpp chat_geometry_test.cpp chat_lists_test.cpp chat_received_test.cpp chat_send_test.cpp
  chat_store_test.cpp chat_text_test.cpp)
target_link_libraries(net_chat_tests PRIVATE corvalle_chat)
