# The pictures: output, source, pixel size (twice the box at 800x600), background.
set(b3 ${TRALALINO_PROGRAMMAMAP}/Beeld3)
set(b4 ${TRALALINO_PROGRAMMAMAP}/Beeld4)
set(bron ${CMAKE_CURRENT_SOURCE_DIR})

# Beeld3: screen pictures. zingen.gif fills 7695x6945 twips on the main menu (the largest box).
prent(${b3}/zingen.gif ${bron}/beeld3/zingen.svg 1026 926)
