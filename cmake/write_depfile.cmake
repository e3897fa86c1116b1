# q3v_write_depfile(file output paths...): writes a depfile naming, for output, every path
# given (blanks, '#' and '$' escaped as ninja reads them). Included by the scripts that
# custom commands run with -P.
function(q3v_write_depfile file output)
  set(text "${output}:")
  foreach(path IN LISTS ARGN)
    string(REPLACE " " "\\ " path "${path}")
    string(REPLACE "#" "\\#" path "${path}")
    string(REPLACE "$" "$$" path "${path}")
    string(APPEND text " \\\n  ${path}")
  endforeach()
  file(WRITE ${file} "${text}\n")
endfunction()
