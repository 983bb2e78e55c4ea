# The pictures: output, source, pixel size (twice the box at 800x600), background.
set(b3 ${TRALALINO_PROGRAMMAMAP}/Beeld3)
set(b4 ${TRALALINO_PROGRAMMAMAP}/Beeld4)
set(bron ${CMAKE_CURRENT_SOURCE_DIR})

# Beeld3: screen pictures. zingen.gif fills 7695x6945 twips on the main menu (the largest box).
prenten_maak(${b3}/zingen.gif ${bron}/beeld3/zingen.svg 1026 926)

# Pictures stored with the screens, made into ${CMAKE_BINARY_DIR}/opgeslagen at twice their size
# and compiled into the program (the top CMakeLists.txt reads the list this writes).
macro(opgeslagen_maak naam breedte hoogte)
    prenten_maak(${prenten_opgeslagen}/${naam}.gif ${bron}/opgeslagen/${naam}.svg ${breedte} ${hoogte}
                 ${ARGN})
    set_property(GLOBAL APPEND PROPERTY tralalino_opgeslagen_prenten
                 ${prenten_opgeslagen}/${naam}.gif)
endmacro()
opgeslagen_maak(logo 720 408 ${scherm_grijs})
opgeslagen_maak(clown 340 352 ${scherm_groen})
opgeslagen_maak(ledenpop 400 372 ${scherm_groen})
opgeslagen_maak(boeken 330 294 ${scherm_groen})
opgeslagen_maak(kader 350 444)
# Markers beside the titles of the list screens: transparent, as they may stand on a picture.
opgeslagen_maak(merk_sintkerst3 142 200 none)
opgeslagen_maak(merk_sintkerst4 142 208 none)
opgeslagen_maak(merk_feestspel 200 150 none)
opgeslagen_maak(merk_feestspel3 86 90 none)
opgeslagen_maak(merk_deuntje1 110 110 none)
opgeslagen_maak(merk_deuntje2 160 160 none)
opgeslagen_maak(merk_deuntje3 80 80 none)
opgeslagen_maak(merk_deuntje4 110 100 none)

# Beeld3: theme menu pictures (Sint en kerst, feest en spel) and the composer menu.
prenten_maak(${b3}/sint5.gif ${bron}/beeld3/sint5.svg 782 816)
prenten_maak(${b3}/kerst5.gif ${bron}/beeld3/kerst5.svg 734 816)
prenten_maak(${b3}/feestspel1.gif ${bron}/beeld3/feestspel1.svg 622 816)
prenten_maak(${b3}/feestspel2.gif ${bron}/beeld3/feestspel2.svg 894 816)
prenten_maak(${b3}/vraagteken.gif ${bron}/beeld3/vraagteken.svg 494 304)
# Beeld3: the backgrounds of the eleven song lists.
prenten_maak(${b3}/sneeuw2.gif ${bron}/beeld3/sneeuw2.svg 722 830)
prenten_maak(${b3}/ski.gif ${bron}/beeld3/ski.svg 802 846)
prenten_maak(${b3}/slede.gif ${bron}/beeld3/slede.svg 706 814)
prenten_maak(${b3}/sneeuw.gif ${bron}/beeld3/sneeuw.svg 882 846)
prenten_maak(${b3}/feest.gif ${bron}/beeld3/feest.svg 834 830)
prenten_maak(${b3}/spel1.gif ${bron}/beeld3/spel1.svg 786 830)
prenten_maak(${b3}/spel2.gif ${bron}/beeld3/spel2.svg 834 830)
prenten_maak(${b3}/fiets.gif ${bron}/beeld3/fiets.svg 914 846)
prenten_maak(${b3}/school.gif ${bron}/beeld3/school.svg 882 830)
prenten_maak(${b3}/schommel.gif ${bron}/beeld3/schommel.svg 754 846)
prenten_maak(${b3}/sneeuwpop.gif ${bron}/beeld3/sneeuwpop.svg 690 766)

# Beeld3/componisten: the composer portraits.
include(${CMAKE_CURRENT_SOURCE_DIR}/componisten/componisten.cmake)

# Beeld4: the pictures of the listening songs, one for each song, named after its stem, at
# twice the box (songs/liedjes.tabel) at 800x600, where 15 twips make a pixel.
foreach(regel ${LIEDJES_LUISTER})
    string(REPLACE ":" ";" velden ${regel})
    tabel_velden(LIEDJES_LUISTER_KOLOMMEN "${velden}" stam breedte hoogte)
    math(EXPR breedte "${breedte} * 2 / 15")
    math(EXPR hoogte "${hoogte} * 2 / 15")
    prenten_maak(${b4}/${stam}.gif ${bron}/beeld4/${stam}.svg ${breedte} ${hoogte})
endforeach()
