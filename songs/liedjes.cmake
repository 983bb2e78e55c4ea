# The song table songs/liedjes.tabel and the list table songs/lijsten.tabel, read once for the
# whole build: songs/maakliedjes.py checks every row, and the two tables against each other (a
# broken row, a list whose songs and screens disagree or a missing source file stops here with
# the row's line). It writes the program's tables under the build folder (the catalogue
# songs/Liedjestabel.h, the screens' designs songs/ui/Liedjesschermtabel.h) and the lists the
# content builds use: LIEDJES_LUISTER (stam:kort:lang:blad:zang:breedte:hoogte) and
# LIEDJES_DIRECT (map:stam). An edit of either table runs this again at the next build.
find_program(LIEDJES_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(LIEDJES_PYTHON NAMES python3 REQUIRED)
set(LIEDJES_TABEL ${CMAKE_CURRENT_LIST_DIR}/liedjes.tabel)
set(LIJSTEN_TABEL ${CMAKE_CURRENT_LIST_DIR}/lijsten.tabel)
set(liedjes_gegenereerd ${CMAKE_BINARY_DIR}/gegenereerd)
file(MAKE_DIRECTORY ${liedjes_gegenereerd}/songs/ui)
execute_process(
    COMMAND ${LIEDJES_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/maakliedjes.py ${LIEDJES_TABEL}
            --lijsten ${LIJSTEN_TABEL} --cpp ${liedjes_gegenereerd}/songs/Liedjestabel.h
            --schermen ${liedjes_gegenereerd}/songs/ui/Liedjesschermtabel.h
            --cmake ${liedjes_gegenereerd}/liedjes.cmake --bron ${CMAKE_SOURCE_DIR}
    RESULT_VARIABLE liedjes_fout
    ERROR_VARIABLE liedjes_melding)
if(liedjes_fout)
    message(FATAL_ERROR "${liedjes_melding}")
endif()
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${LIEDJES_TABEL} ${LIJSTEN_TABEL} ${CMAKE_CURRENT_LIST_DIR}/maakliedjes.py)
include(${liedjes_gegenereerd}/liedjes.cmake)
target_include_directories(tralalino_core PUBLIC ${liedjes_gegenereerd})
