# Writes gerber.usr and gerber.pre into FOLDER from one table of apertures, so that the two always agree.

file(READ ${CMAKE_CURRENT_LIST_DIR}/gerber_head.txt description)
set(prefix "%FSLAX23Y23*%\n%MOIN*%\n")

macro(aperture code shape use thou)
    math(EXPR padded "1000 + ${thou}")
    string(REGEX REPLACE "^1(...)$" "0.\\1" inches ${padded})
    set(CIRCLE_form "C,${inches}")
    set(SQUARE_form "R,${inches}X${inches}")
    set(ANNULUS_form "C,${inches}X0.020")
    string(APPEND description "${code} ${shape} ${use} ${thou}\n")
    string(APPEND prefix "%ADD${code}${${shape}_form}*%\n")
endmacro()

macro(every_size firstCode shape use)
    foreach(size RANGE 1 200)
        math(EXPR number "${firstCode} + ${size}")
        aperture(${number} ${shape} ${use} ${size})
    endforeach()
endmacro()

aperture(10 CIRCLE D 10)
aperture(11 CIRCLE D 15)
aperture(20 CIRCLE F 60)
aperture(21 SQUARE F 60)
aperture(22 ANNULUS F 40) # The ring at each hole of a drill drawing.
every_size(100 CIRCLE B)
every_size(300 SQUARE F)

file(WRITE ${FOLDER}/gerber.usr "${description}")
file(WRITE ${FOLDER}/gerber.pre "${prefix}G01*\n")
