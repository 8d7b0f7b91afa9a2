# Copies the delivered data folder into the build tree so that it runs as a portable install.
# A file is copied when it is missing there or the delivered one is newer, so the settings a user changed
# while running from the build tree survive a rebuild.
# Arguments: -DSOURCE=<data/qorvel> -DDEST=<build/qorvel>
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(f ${files})
  if(NOT EXISTS "${DEST}/${f}" OR "${SOURCE}/${f}" IS_NEWER_THAN "${DEST}/${f}")
    get_filename_component(dir "${DEST}/${f}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(COPY_FILE "${SOURCE}/${f}" "${DEST}/${f}")
  endif()
endforeach()
