# Runs plot-host as a user would.
function(expect status pattern)
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} ${ARGN} RESULT_VARIABLE result
        OUTPUT_VARIABLE out ERROR_VARIABLE err ENCODING UTF-8)
    if(NOT result EQUAL status OR NOT "out:${out}err:${err}" MATCHES "${pattern}")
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
