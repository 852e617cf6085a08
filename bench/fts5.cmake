# The index benchmark compares with SQLite FTS5 in memory when SQLite is installed.
if(TARGET bench_index)
  find_package(SQLite3 QUIET)
  if(SQLite3_FOUND)
    target_link_libraries(bench_index PRIVATE SQLite::SQLite3)
    target_compile_definitions(bench_index PRIVATE TAVRIN_BENCH_FTS5)
  endif()
endif()
