# Writes a CTest include file that runs the cases of EXE in shards of about CASES cases each,
# through GoogleTest's own sharding (every case of the program lands in exactly one shard, the
# shards spread the slow suites evenly). A test program built with the sanitizers pays about two
# seconds of CPU to start and stop; one process per suite paid that hundreds of times per run.
# A failing shard's output names the failing cases; run one suite alone with
# `EXE --gtest_filter='Suite.*'`.
# ALONE names a suite left out of the shards (it runs as a case of its own).
set(filter "")
set(listFilter "")
if(ALONE)
  set(filter ";GTEST_FILTER=-*${ALONE}.*")
  set(listFilter "--gtest_filter=-*${ALONE}.*")
endif()
execute_process(COMMAND "${EXE}" --gtest_list_tests ${listFilter}
  OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${EXE} failed: ${errors}")
endif()
string(REGEX MATCHALL "\n  [^ \n]+" cases "\n${listing}")
list(LENGTH cases count)
math(EXPR shards "(${count} + ${CASES} - 1) / ${CASES}")
if(shards LESS 1)
  set(shards 1)
endif()
get_filename_component(program "${EXE}" NAME_WE)
set(content "")
math(EXPR last "${shards} - 1")
foreach(index RANGE ${last})
  math(EXPR number "${index} + 1")
  set(name "${program}.${number}of${shards}")
  string(APPEND content
    "add_test([=[${name}]=] \"${EXE}\")\n"
    "set_tests_properties([=[${name}]=] PROPERTIES TIMEOUT ${TIMEOUT} ENVIRONMENT "
    "\"GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}${filter}\")\n")
endforeach()
file(WRITE "${OUT}" "${content}")
