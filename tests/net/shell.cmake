# The connection dialog's rules, the socket messages and the connection dialog itself.
corvalle_test(net_shell_tests ../support/offscreen_app.cpp connect_rules_test.cpp connect_dialog_test.cpp
  sockets_loopback_test.cpp)
target_include_directories(net_shell_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../records)
target_link_libraries(net_shell_tests PRIVATE corvalle_net_ui corvalle_qtplatform)

# The practice host and a joiner as two real programs.
corvalle_test(net_process_tests two_processes_test.cpp)
target_link_libraries(net_process_tests PRIVATE corvalle_records Qt6::Core)
target_compile_definitions(net_process_tests PRIVATE CORVALLE_BIN="$<TARGET_FILE:corvalle>")
add_dependencies(net_process_tests corvalle corvalle_program_folder)
