# Online play's tests talk to a real game server on loopback through the desktop HTTP client.
if(TARGET runefell-tests-app)
  target_link_libraries(runefell-tests-app PRIVATE runefell_platform)
  if(TARGET runefell-server)
    add_dependencies(runefell-tests-app runefell-server)
  endif()
endif()
