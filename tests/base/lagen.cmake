# The floors of the source tree: a folder includes only itself and the folders below it, so the
# ground floor builds and reads on its own. Also: no two files whose names differ only in case,
# which a checkout on a case-insensitive file system cannot hold.
# cmake -DBRON=<source folder> -P lagen.cmake
cmake_minimum_required(VERSION 3.25)

# folder: the folders it may include
set(mag_base base)
set(mag_sound base sound)

set(fouten)
foreach(map base sound)
    file(GLOB_RECURSE bestanden RELATIVE ${BRON} ${BRON}/${map}/*.cpp ${BRON}/${map}/*.h)
    foreach(bestand ${bestanden})
        file(STRINGS ${BRON}/${bestand} regels REGEX "^#include \"[^\"/]+/")
        foreach(regel ${regels})
            string(REGEX REPLACE "^#include \"([^\"/]+)/.*" "\\1" doel "${regel}")
            if(NOT doel IN_LIST mag_${map})
                list(APPEND fouten "${bestand}: ${regel} (${map}/ includes only ${mag_${map}})")
            endif()
        endforeach()
    endforeach()
endforeach()

execute_process(COMMAND git -C ${BRON} ls-files OUTPUT_VARIABLE alle COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" alle "${alle}")
set(gezien)
foreach(bestand ${alle})
    string(TOLOWER "${bestand}" klein)
    if(klein IN_LIST gezien)
        list(APPEND fouten "${bestand}: another file has the same name but for letter case")
    endif()
    list(APPEND gezien "${klein}")
endforeach()

if(fouten)
    list(JOIN fouten "\n  " tekst)
    message(FATAL_ERROR "The source tree's floors:\n  ${tekst}")
endif()
