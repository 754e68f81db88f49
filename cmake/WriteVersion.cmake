# Run at every build (cmake -P): writes the version header, touching it only when the text changes,
# so a new commit shows in --version without reconfiguring and an unchanged tree rebuilds nothing.
# Inputs: SOURCE_DIR, OUTPUT, VERSION.
set(revision "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" describe --always --dirty
                  OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(text "#pragma once\n// Written by cmake/WriteVersion.cmake.\n")
string(APPEND text "#define SKYRAMP_VERSION \"${VERSION}\"\n")
string(APPEND text "#define SKYRAMP_REVISION \"${revision}\"\n")
file(WRITE "${OUTPUT}.tmp" "${text}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
