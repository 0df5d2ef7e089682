# cmake -DIN=FILE -DOUT=FILE.gz -P Gzip.cmake: compressed as Debian wants its manual pages and
# changelogs, with no name or time in the header (gzip -n), so the same input gives the same bytes.
execute_process(COMMAND gzip -9 -n -c ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip ${IN}: ${status}")
endif()
