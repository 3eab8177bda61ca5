# What the chat window computes without widgets: emoticons, the transcript, the lists,
# the stored button texts, the avatar's size and the names that arrive from outside.
add_library(corvalle_chat STATIC avatar.cpp avatar_import.cpp chat_emoticons.cpp chat_geometry.cpp chat_lists.cpp chat_received.cpp chat_send.cpp chat_store.cpp chat_text.cpp user_files.cpp)
target_link_libraries(corvalle_chat PUBLIC corvalle_records)
