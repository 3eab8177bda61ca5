# The opponent's picture and the slap in the chat window.
add_library(corvalle_avatar_ui STATIC avatar_picture.cpp chat_avatar_view.cpp)
target_link_libraries(corvalle_avatar_ui PUBLIC corvalle_chat corvalle_cardart Qt6::Widgets)
target_link_libraries(corvalle_net_ui PUBLIC corvalle_avatar_ui)
