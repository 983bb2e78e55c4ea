# One case of reading a table row by its columns' names (assets/tabel.cmake):
#   cmake -DTABEL=<tabel.cmake> -DGEVAL=<goed|kolom|rij> -P tabelvelden.cmake
cmake_minimum_required(VERSION 3.25)
include(${TABEL})
set(stukken nummer bestand titel)
if(GEVAL STREQUAL "goed") # fields by name, an empty last one too
    tabel_velden(stukken "1;bachjs1;" titel bestand)
    message("bestand=${bestand} titel=[${titel}]")
elseif(GEVAL STREQUAL "kolom")
    tabel_velden(stukken "1;bachjs1;Aria" bestand eeuw)
elseif(GEVAL STREQUAL "rij")
    tabel_velden(stukken "1;bachjs1;Aria;18e" bestand)
endif()
