# The pictures: output, source, pixel size (twice the box at 800x600), background.
set(b3 ${TRALALINO_PROGRAMMAMAP}/Beeld3)
set(b4 ${TRALALINO_PROGRAMMAMAP}/Beeld4)
set(bron ${CMAKE_CURRENT_SOURCE_DIR})

# Beeld3: screen pictures. zingen.gif fills 7695x6945 twips on the main menu (the largest box).
prenten_maak(${b3}/zingen.gif ${bron}/beeld3/zingen.svg 1026 926)

# Pictures stored with the screens, made into ${CMAKE_BINARY_DIR}/opgeslagen at twice their size.
set(op ${prenten_opgeslagen})
prenten_maak(${op}/logo.gif ${bron}/opgeslagen/logo.svg 720 408 ${scherm_grijs})
prenten_maak(${op}/clown.gif ${bron}/opgeslagen/clown.svg 340 352 ${scherm_groen})
prenten_maak(${op}/ledenpop.gif ${bron}/opgeslagen/ledenpop.svg 400 372 ${scherm_groen})
prenten_maak(${op}/boeken.gif ${bron}/opgeslagen/boeken.svg 330 294 ${scherm_groen})
prenten_maak(${op}/kader.gif ${bron}/opgeslagen/kader.svg 350 444)
# Markers beside the titles of the list screens: transparent, as they may stand on a picture.
prenten_maak(${op}/merk_sintkerst3.gif ${bron}/opgeslagen/merk_sintkerst3.svg 142 200 none)
prenten_maak(${op}/merk_sintkerst4.gif ${bron}/opgeslagen/merk_sintkerst4.svg 142 208 none)
prenten_maak(${op}/merk_feestspel.gif ${bron}/opgeslagen/merk_feestspel.svg 200 150 none)
prenten_maak(${op}/merk_feestspel3.gif ${bron}/opgeslagen/merk_feestspel3.svg 86 90 none)
prenten_maak(${op}/merk_deuntje1.gif ${bron}/opgeslagen/merk_deuntje1.svg 110 110 none)
prenten_maak(${op}/merk_deuntje2.gif ${bron}/opgeslagen/merk_deuntje2.svg 160 160 none)
prenten_maak(${op}/merk_deuntje3.gif ${bron}/opgeslagen/merk_deuntje3.svg 80 80 none)
prenten_maak(${op}/merk_deuntje4.gif ${bron}/opgeslagen/merk_deuntje4.svg 110 100 none)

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

# Beeld4: the pictures of the listening songs, one for each song, named after its stem.
# Most listening screens show them in a box of 3015x2985 twips; frm5Luister uses 3015x3465 and
# frm5Luister3 3015x4065.
set(liedprenten_vierkant
    bonne kapoentje paardenvoetjes kombinnen zaksint dagsint deurgeklopt komkijken stoomboot jongens
    maanbomen kloptdaar goedeheer komtjaren jarig aangereden paardziek witpaard hogedaken hijkomt
    windbomen fietsen wiedewiet heilig
    zakdoekje schipper huigen arabine poppenkraam hinkel mijnbeen mooiietje rooshand zonzakken)
set(liedprenten_feesten eenjarig bimbam 3koningen langleven nieuwjaarke)
set(liedprenten_spelen antoinette groengrasje hedenblij ienemiene jujupaardje)
foreach(stam ${liedprenten_vierkant})
    prenten_maak(${b4}/${stam}.gif ${bron}/beeld4/${stam}.svg 402 398)
endforeach()
foreach(stam ${liedprenten_feesten})
    prenten_maak(${b4}/${stam}.gif ${bron}/beeld4/${stam}.svg 402 462)
endforeach()
foreach(stam ${liedprenten_spelen})
    prenten_maak(${b4}/${stam}.gif ${bron}/beeld4/${stam}.svg 402 542)
endforeach()
