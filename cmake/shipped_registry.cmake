# cmake -DPREFIX=... -DQ3VREG=... -DREG=q3v0.reg -DDEVICES=f1,f2,... [-DSTORE=folder | -DTEXT=file]
# -P shipped_registry.cmake: the shipped settings with the tree's folder and its sample
# device files filled in. With TEXT only the text is written (the medium's tools package,
# whose setup fills in the folder it installs into). With STORE the settings are imported
# into a scratch store and its machine-wide file is copied into STORE only when its text
# differs (the staged tree), so a build with nothing changed leaves the file alone; without
# either the installed q3vreg imports them into its own tree's machine-wide store.
cmake_minimum_required(VERSION 3.25)
foreach(v PREFIX Q3VREG REG)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "shipped_registry.cmake: ${v} is not set")
  endif()
endforeach()

# A store text escapes '\' and '=' in values.
function(store_text out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "=" "\\=" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

store_text(prefix "${PREFIX}")
set(devices "")
string(REPLACE "," ";" device_list "${DEVICES}")
foreach(f ${device_list})
  get_filename_component(name ${f} NAME)
  # dCHIP.q3v holds the device CHIP.
  string(REGEX REPLACE "^d(.*)\\.q3v$" "\\1" chip "${name}")
  string(TOUPPER "${chip}" chip)
  store_text(value "${name}")
  string(APPEND devices "${chip}=${value}\n")
endforeach()
file(READ ${REG} text)
string(REPLACE "@PREFIX@" "${prefix}" text "${text}")
string(REPLACE "@DEVICES@\n" "${devices}" text "${text}")

if(DEFINED TEXT)
  # Only the text (the medium's tools package fills in its folder when it installs).
  file(WRITE ${TEXT} "${text}")
elseif(DEFINED STORE)
  set(scratch ${STORE}.new)
  file(REMOVE_RECURSE ${scratch})
  file(MAKE_DIRECTORY ${scratch})
  file(WRITE ${scratch}/shipped.reg "${text}")
  execute_process(COMMAND env Q3V_REGISTRY=${scratch} ${Q3VREG} import ${scratch}/shipped.reg
                  RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "q3vreg import of the shipped settings failed")
  endif()
  file(MAKE_DIRECTORY ${STORE})
  file(COPY_FILE ${scratch}/HKEY_LOCAL_MACHINE.ini ${STORE}/HKEY_LOCAL_MACHINE.ini ONLY_IF_DIFFERENT)
  file(REMOVE_RECURSE ${scratch})
else()
  string(RANDOM LENGTH 8 tag)
  set(file "$ENV{TMPDIR}")
  if(NOT file)
    set(file /tmp)
  endif()
  set(file "${file}/q3v0-shipped-${tag}.reg")
  file(WRITE ${file} "${text}")
  execute_process(COMMAND env -u Q3V_REGISTRY ${Q3VREG} import ${file} RESULT_VARIABLE rc)
  file(REMOVE ${file})
  if(rc)
    message(FATAL_ERROR "q3vreg import of the shipped settings failed")
  endif()
endif()
