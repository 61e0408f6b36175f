# Turns glyphs.txt into the font file that the program reads, whose path is in the variable "font".

BEGIN {
    strokesPerLine = 12
    print "TORVANE FONT DEFINITION : FORMAT 4" > font
    print "Made from glyphs.txt: character, count, and strokes as PXXYY, where P is 1 for a move." > font
}

/^\/\// || NF == 0 { next }

{
    count = 0
    strokes = ""
    move = 1
    for (i = 2; i <= NF; i++) {
        if ($i == "|") {
            move = 1
            continue
        }
        if (count > 0 && count % strokesPerLine == 0)
            strokes = strokes " &\n    "
        split($i, point, ",")
        strokes = strokes sprintf(" %d%02d%02d", move, point[1], point[2])
        move = 0
        count++
    }
    printf "%s %d%s\n", ($1 == "blank" ? " " : $1), count, strokes > font
}
