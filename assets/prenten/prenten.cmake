# The pictures: output, source, pixel size (twice the box at 800x600), background.
set(b3 ${TRALALINO_PROGRAMMAMAP}/Beeld3)
set(b4 ${TRALALINO_PROGRAMMAMAP}/Beeld4)
set(bron ${CMAKE_CURRENT_SOURCE_DIR})

# Beeld3: screen pictures. zingen.gif fills 7695x6945 twips on the main menu (the largest box).
prent(${b3}/zingen.gif ${bron}/beeld3/zingen.svg 1026 926)

# Pictures stored with the screens, made into ${CMAKE_BINARY_DIR}/opgeslagen at twice their size.
set(op ${prenten_opgeslagen})
prent(${op}/logo.gif ${bron}/opgeslagen/logo.svg 720 408 ${scherm_grijs})
prent(${op}/clown.gif ${bron}/opgeslagen/clown.svg 340 352 ${scherm_groen})
prent(${op}/ledenpop.gif ${bron}/opgeslagen/ledenpop.svg 400 372 ${scherm_groen})
prent(${op}/boeken.gif ${bron}/opgeslagen/boeken.svg 330 294 ${scherm_groen})
prent(${op}/kader.gif ${bron}/opgeslagen/kader.svg 350 444)
# Markers beside the titles of the list screens, on the screens' green.
prent(${op}/merk_sintkerst3.gif ${bron}/opgeslagen/merk_sintkerst3.svg 142 200 ${scherm_groen})
prent(${op}/merk_sintkerst4.gif ${bron}/opgeslagen/merk_sintkerst4.svg 142 208 ${scherm_groen})
prent(${op}/merk_feestspel.gif ${bron}/opgeslagen/merk_feestspel.svg 200 150 ${scherm_groen})
prent(${op}/merk_feestspel3.gif ${bron}/opgeslagen/merk_feestspel3.svg 86 90 ${scherm_groen})
prent(${op}/merk_deuntje1.gif ${bron}/opgeslagen/merk_deuntje1.svg 110 110 ${scherm_groen})
prent(${op}/merk_deuntje2.gif ${bron}/opgeslagen/merk_deuntje2.svg 160 160 ${scherm_groen})
prent(${op}/merk_deuntje3.gif ${bron}/opgeslagen/merk_deuntje3.svg 80 80 ${scherm_groen})
prent(${op}/merk_deuntje4.gif ${bron}/opgeslagen/merk_deuntje4.svg 110 100 ${scherm_groen})
