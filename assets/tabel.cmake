# Table rows read by their columns' names, so that a new column moves no other.

# The columns of the song lists that songs/maakliedjes.py writes for the build: one row an
# element, ":" between its fields.
set(LIEDJES_LUISTER_KOLOMMEN stam kort lang blad zang breedte hoogte)
set(LIEDJES_DIRECT_KOLOMMEN map stam)

# tabel_velden(<kop> <rij> <kolom>...): sets a variable named after each <kolom> to that
# column's field of the row <rij> (a list); <kop> names the variable that lists the table's
# columns. A row with more or fewer fields than columns, or a column the table lacks, stops
# the configure.
function(tabel_velden kop rij)
    set(kolommen "${${kop}}")
    list(JOIN kolommen ", " namen)
    list(LENGTH kolommen aantal)
    list(LENGTH rij velden)
    if(NOT velden EQUAL aantal)
        message(FATAL_ERROR "${kop}: the row \"${rij}\" has ${velden} fields for the "
                            "${aantal} columns ${namen}")
    endif()
    foreach(kolom IN LISTS ARGN)
        list(FIND kolommen ${kolom} i)
        if(i LESS 0)
            message(FATAL_ERROR "${kop}: no column \"${kolom}\" among ${namen}")
        endif()
        list(GET rij ${i} waarde)
        set(${kolom} "${waarde}" PARENT_SCOPE)
    endforeach()
endfunction()
