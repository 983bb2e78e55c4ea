# The song files by name; shared by the build and its tests.
# Listening songs: stem, folder of the short tune, folder of the long tune, sheet music.
# "-" means the song has no such file.
set(luisterliedjes
    # Sinterklaas lists
    bonne:Geluid5:Geluid5:blad
    kapoentje:Geluid5:Geluid5:blad
    paardenvoetjes:-:Geluid5:blad
    kombinnen:Geluid5:Geluid5:blad
    zaksint:Geluid5:Geluid5:blad
    dagsint:Geluid5:Geluid5:blad
    deurgeklopt:Geluid5:Geluid5:blad
    komkijken:Geluid5:Geluid5:-
    stoomboot:Geluid5:Geluid5:-
    jongens:Geluid5:Geluid5:-
    maanbomen:Geluid5:Geluid5:-
    kloptdaar:Geluid5:Geluid5:-
    goedeheer:Geluid5:Geluid5:-
    komtjaren:Geluid5:Geluid5:-
    jarig:-:Geluid5:-
    aangereden:Geluid5:Geluid5:-
    paardziek:-:Geluid5:-
    witpaard:-:Geluid5:-
    hogedaken:-:Geluid5:-
    hijkomt:-:Geluid5:-
    windbomen:Geluid5:Geluid5:-
    fietsen:Geluid5:Geluid5:-
    wiedewiet:Geluid5:-:-
    heilig:Geluid5:-:-
    # feest and spel lists
    eenjarig:-:-:blad
    bimbam:-:-:blad
    3koningen:-:-:blad
    langleven:-:Geluid2:blad
    nieuwjaarke:-:-:blad
    zakdoekje:Geluid:Geluid2:blad
    schipper:-:Geluid2:blad
    huigen:-:-:blad
    arabine:-:-:blad
    poppenkraam:-:-:blad
    hinkel:-:-:blad
    mijnbeen:-:-:blad
    mooiietje:-:-:blad
    rooshand:-:-:blad
    zonzakken:-:-:blad
    antoinette:-:-:blad
    groengrasje:-:-:blad
    hedenblij:-:-:blad
    ienemiene:-:-:blad
    jujupaardje:-:-:blad)

# Tunes played straight from a list: folder and file name.
set(directe_deuntjes
    Geluid5:vluggepiet Geluid5:armepiet Geluid5:pietenboot Geluid5:stoombootaan
    Geluid5:verdwenen Geluid5:zwartepiet
    Geluid5:herdertjes Geluid5:stillenacht Geluid5:geboren Geluid5:trommelaar
    Geluid5:kerstklokje Geluid5:jinglebells Geluid5:wellekome Geluid5:engelen
    Geluid5:kindeke Geluid5:dennenboom
    Geluid4:foekepotterij Geluid4:overaleitjes Geluid4:wewish Geluid4:carnaval
    Geluid4:paashaas
    Geluid4:nogniethuis Geluid4:voorachter Geluid4:dikkevlieg2 Geluid4:bakkerbakker
    Geluid4:appelboom
    Geluid4:stuiver Geluid4:mijnhoed Geluid4:nottebelle Geluid4:poffertjes
    Geluid4:dikkevlieg Geluid4:maroesjka Geluid4:doremi Geluid4:3heksen Geluid4:zegjuf
    Geluid4:helikopter
    Geluid4:meisje Geluid4:bruiloft Geluid4:bambolie Geluid4:vlinder Geluid4:kersen
    Geluid4:kwekkwek Geluid4:zon Geluid4:eekhoorn Geluid4:keuken Geluid4:spin
    Geluid4:windregen Geluid4:ezel Geluid4:klingklang Geluid4:napoleon
    Geluid4:mannetjeboe Geluid4:markt Geluid4:oorlogschip Geluid4:circus
    Geluid4:zeurenikske Geluid4:winter
    Geluid4:bolletjes Geluid4:bodegraven Geluid4:ahoy Geluid4:krikkrak Geluid4:8vogeltjes
    Geluid4:pinda Geluid4:autobus Geluid4:zaltbommel Geluid4:muisje Geluid4:amsterdam)
