# The sockets of an online game over Qt Network, and what the player sees of them.
add_library(corvalle_net_qt STATIC qt_net_link.cpp net_sockets.cpp socket_errors.cpp connect_rules.cpp)
set_target_properties(corvalle_net_qt PROPERTIES AUTOMOC ON)
target_link_libraries(corvalle_net_qt PUBLIC corvalle_net Qt6::Network)

# The connection dialog and the chat window.
add_library(corvalle_net_ui STATIC connect_dialog.cpp chat_window.cpp chat_window_frame.cpp chat_window_input.cpp)
target_link_libraries(corvalle_net_ui PUBLIC corvalle_net_qt corvalle_chat corvalle_board_view corvalle_options_ui
  corvalle_commands_ui Qt6::Widgets)
