# Stages the page's data (cmake -P, run by the td_web_data target of Web.cmake): DATA is copied
# to PACKAGE, which goes into the page's package, with each voice clip left as an empty file;
# the voice clips themselves are copied to VOICES, served beside the page and fetched by its
# sound one by one (PageSound.js). The empty stand-ins keep the package's tree the game's: a
# scene's spoken line is there in every language that speaks it and the languages with voices
# are the folders there, while only the language being played is downloaded. Files are written
# only when they changed, and STAMP is touched when anything did (the page is linked again).
foreach(var DATA PACKAGE VOICES STAMP)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "WebData.cmake: ${var} is not set")
  endif()
endforeach()

set(changed FALSE)
file(GLOB_RECURSE wanted RELATIVE "${DATA}" "${DATA}/*")
foreach(name IN LISTS wanted)
  get_filename_component(dir "${name}" DIRECTORY)
  if(name MATCHES "^audio/voice/")
    string(REGEX REPLACE "^audio/voice/" "" spoken "${name}")
    get_filename_component(spokenDir "${spoken}" DIRECTORY)
    file(MAKE_DIRECTORY "${VOICES}/${spokenDir}" "${PACKAGE}/${dir}")
    if(NOT EXISTS "${VOICES}/${spoken}" OR "${DATA}/${name}" IS_NEWER_THAN "${VOICES}/${spoken}")
      file(COPY_FILE "${DATA}/${name}" "${VOICES}/${spoken}")
    endif()
    if(NOT EXISTS "${PACKAGE}/${name}")
      file(TOUCH "${PACKAGE}/${name}")
      set(changed TRUE)
    endif()
  else()
    file(MAKE_DIRECTORY "${PACKAGE}/${dir}")
    if(NOT EXISTS "${PACKAGE}/${name}" OR "${DATA}/${name}" IS_NEWER_THAN "${PACKAGE}/${name}")
      file(COPY_FILE "${DATA}/${name}" "${PACKAGE}/${name}")
      set(changed TRUE)
    endif()
  endif()
endforeach()

# What is gone from DATA goes from the package too.
file(GLOB_RECURSE staged RELATIVE "${PACKAGE}" "${PACKAGE}/*")
foreach(name IN LISTS staged)
  if(NOT EXISTS "${DATA}/${name}")
    file(REMOVE "${PACKAGE}/${name}")
    set(changed TRUE)
  endif()
endforeach()

if(changed OR NOT EXISTS "${STAMP}")
  file(TOUCH "${STAMP}")
endif()
