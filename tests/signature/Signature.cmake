# The method's signature: the backtest figures of one fixed generated season.
#   cmake -DRACEGEN=<perumoa-racegen> -DCLI=<perumoa-cli> -DSIGNATURE=<signature.txt> [-DMODE=check|print|update]
#         [-DEMULATOR=wine] -P Signature.cmake
# The first line of the signature file names the season ("# perumoa-racegen COUNT SEED | perumoa-cli
# backtest -"); the rest is what that backtest prints. check (the default) fails when the figures
# differ from the file, print writes them on standard output, update writes them into the file.
cmake_minimum_required(VERSION 3.22)
foreach(var RACEGEN CLI SIGNATURE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Signature.cmake: -D${var}=... is missing")
  endif()
endforeach()
if(NOT DEFINED MODE)
  set(MODE check)
endif()

file(STRINGS "${SIGNATURE}" heading LIMIT_COUNT 1)
if(NOT heading MATCHES "^# perumoa-racegen ([0-9]+) ([0-9]+) \\| perumoa-cli backtest -$")
  message(FATAL_ERROR "${SIGNATURE}: the first line must be \"# perumoa-racegen COUNT SEED | perumoa-cli backtest -\"")
endif()
set(count ${CMAKE_MATCH_1})
set(seed ${CMAKE_MATCH_2})

# EMULATOR (a list: the program and its arguments) runs programs built for another system.
execute_process(
  COMMAND ${EMULATOR} "${RACEGEN}" ${count} ${seed}
  COMMAND ${EMULATOR} "${CLI}" backtest -
  OUTPUT_VARIABLE figures
  ERROR_VARIABLE errors
  RESULTS_VARIABLE statuses)
if(NOT statuses STREQUAL "0;0")
  message(FATAL_ERROR "perumoa-racegen ${count} ${seed} | perumoa-cli backtest - ended with ${statuses}: ${errors}")
endif()
string(REPLACE "\r\n" "\n" figures "${figures}")
set(signature "${heading}\n${figures}")

if(MODE STREQUAL "print")
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${signature}")
elseif(MODE STREQUAL "update")
  file(WRITE "${SIGNATURE}" "${signature}")
  message(STATUS "${SIGNATURE} written:\n${signature}")
elseif(MODE STREQUAL "check")
  file(READ "${SIGNATURE}" committed)
  string(REPLACE "\r\n" "\n" committed "${committed}")
  if(NOT committed STREQUAL signature)
    message(FATAL_ERROR "The method's results changed.\n--- committed (${SIGNATURE})\n${committed}"
                        "--- now\n${signature}"
                        "If the change is meant, run scripts/signature.sh --update and commit the file.")
  endif()
  message(STATUS "Signature unchanged:\n${signature}")
else()
  message(FATAL_ERROR "Signature.cmake: MODE is check, print or update, not ${MODE}")
endif()
