# Runs plot-host as a user would.
function(expect status pattern)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGN} RESULT_VARIABLE result
        OUTPUT_VARIABLE out ERROR_VARIABLE err ENCODING UTF-8)
    string(REGEX REPLACE "[0-9a-f]+:err:[^\n]*\n" "" own "${err}")  # without Wine's lines
    if(NOT result EQUAL status OR NOT "out:${out}err:${own}" MATCHES "${pattern}")
        message(FATAL_ERROR "plot-host ${ARGN} gave ${result}\n${out}${err}")
    endif()
endfunction()

function(expect_saved pattern)
    file(READ out.svg svg)
    if(NOT svg MATCHES "${pattern}")
        message(FATAL_ERROR "out.svg does not match ${pattern}\n${svg}")
    endif()
endfunction()

set(sign ${EXAMPLES}/open-sign.plt)
expect(0 "^out:10 paths, 547 anchors, 300.00 x 150.00 mm, written to out.svg" ${sign} -o out.svg)
expect(0 "^out:5 paths, .* 150.00 x 200.00 mm" ${EXAMPLES}/parking-arrow.plt -o out.svg)
expect(0 " 600.00 x 300.00 mm" ${sign} -o out.svg --step 0.05)
expect(0 " 120.00 x 60.00 mm" ${sign} -o out.svg --step 0,01 --locale de_DE)

# One plotter unit is one point: a closed triangle, then an open arc, with y turned over.
file(WRITE small.plt "IN;PU0,0;PD10,0,10,20,0,0;PU30,0;PD;AA20,0,45;")
expect(0 "^out:2 paths, 6 anchors" small.plt -o out.svg --silent --step 0.35277829)
set(saved "viewBox=\"-0.125 -20.125 .*d=\"M0 0 L10 0 L10 -20 L0 0 Z\".*d=\"M[0-9. ]+ C[-0-9. ]+\"")
expect_saved("${saved}")

expect(1 "^out:err:Не удается правильно прочитать" absent.plt -o out.svg --locale ru_RU)
expect(1 "^out:err:Unable to read data" ${sign} -o out.svg --step 1)
expect_saved("${saved}")

expect(0 "^out:usage: .*--silent" --help)
expect(2 "err:plot-host: unknown option --wrong" ${sign} -o out.svg --wrong)
expect(2 "err:plot-host: -o needs a value" ${sign} -o)
expect(2 "err:plot-host: no output file" ${sign})
expect(2 "err:plot-host: with --silent" ${sign} -o out.svg --silent --step wide)
expect(2 "err:plot-host: cannot write absent/out.svg" ${sign} -o absent/out.svg)

# Saving, in a folder of its own so that anything left behind shows.
file(REMOVE_RECURSE saved)
file(WRITE saved/größe.svg "older")
set(small small.plt --silent --step 0.35277829)

function(expect_folder pattern)
    file(GLOB names RELATIVE ${CMAKE_CURRENT_BINARY_DIR}/saved saved/*)
    file(READ saved/größe.svg svg)
    if(NOT "${names}:${svg}" MATCHES "${pattern}")
        message(FATAL_ERROR "saved/ does not match ${pattern}\n${names}\n${svg}")
    endif()
endfunction()

expect(0 "^out:2 paths" ${small} -o saved/größe.svg)
expect_folder("^größe.svg:<svg .*${saved}")

if(PROGRAM MATCHES "\\.exe$")
    expect(0 "^out:2 paths" ${small} -o NUL)
    return()
endif()

file(CREATE_LINK größe.svg saved/link.svg SYMBOLIC)
block()
    set(EMULATOR sh -c [[ulimit -f 1 && exec "$@"]] sh)
    foreach(name größe link new)
        expect(2 "cannot write saved/${name}.svg: File too large" ${sign} -o saved/${name}.svg)
    endforeach()
endblock()
expect_folder("^größe.svg;link.svg:<svg .*${saved}")
expect(0 "^out:10 paths" ${sign} -o saved/link.svg)
expect_folder("^größe.svg;link.svg:<svg [^>]* width=\"850")

# Standard output is written in place, whether it is a pipe or a file.
expect(0 "^out:<svg .*</svg>\n2 paths" ${small} -o /dev/stdout)
set(EMULATOR sh -c [["$@" >>saved/größe.svg]] sh)
expect(0 "^out:err:$" ${small} -o /dev/stdout)
expect_folder("${saved}.*</svg>\n2 paths")
