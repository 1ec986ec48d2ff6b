# The packaged local runtime: Debian's llama.cpp server with everything it loads, fetched
# at configure time into a cache shared by build trees (packaging/fetch-debian-llama-runtime),
# and assembled with its signed manifest in the build tree's libexec/tolvi/LocalRuntime
# (packaging/make-local-runtime), from where the installation ships it.
#
# The pins (the server's Debian version and the SHA-256 of the list of every bundled
# package with its version and .deb digest) and the manifest's signing key are build
# configuration. A build given no key makes one of its own here; a release build is
# given its key (TOLVI_RUNTIME_SIGNING_KEY) and, to hold the runtime to a release's
# packages, its pins.
set(TOLVI_RUNTIME_SOURCE_REVISION "" CACHE STRING "Debian version of the packaged llama.cpp-tools (empty: the fetched one)")
set(TOLVI_RUNTIME_SOURCE_ARCHIVE_SHA256 "" CACHE STRING "SHA-256 of the packaged runtime's package list (empty: the fetched one)")
set(TOLVI_RUNTIME_MINIMUM_SYSTEM_VERSION "26.0" CACHE STRING "minimumSystemVersion the runtime manifest must name")
set(TOLVI_RUNTIME_BACKEND "CPU-only build" CACHE STRING "Description of the packaged server build")
set(TOLVI_RUNTIME_SIGNING_PUBLIC_KEY "" CACHE STRING "Base64 raw Ed25519 key that signs the runtime's manifest (empty: that of the signing key)")
option(TOLVI_LOCAL_RUNTIME "Package Debian's llama.cpp server as the local model runtime (fetches Debian packages)" ON)
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(default_cache "$ENV{XDG_CACHE_HOME}/tolvi/llama-runtime")
else()
  set(default_cache "$ENV{HOME}/.cache/tolvi/llama-runtime")
endif()
set(TOLVI_LLAMA_RUNTIME_CACHE "${default_cache}" CACHE PATH "Where Debian's llama.cpp packages are fetched and unpacked")
set(TOLVI_LLAMA_RUNTIME_SUITE "sid" CACHE STRING "The Debian suite whose llama.cpp-tools is packaged")
set(TOLVI_RUNTIME_SIGNING_KEY "" CACHE FILEPATH "PEM Ed25519 private key that signs the runtime's manifest (empty: a key of this build's own)")

set(TOLVI_LOCAL_RUNTIME_DIRECTORY ${TOLVI_LIBEXEC_OUTPUT_DIRECTORY}/LocalRuntime)
set(TOLVI_LLAMA_RUNTIME_STAGED ${TOLVI_LLAMA_RUNTIME_CACHE}/runtime)

if(NOT TOLVI_LOCAL_RUNTIME)
  return()
endif()

execute_process(
  COMMAND ${PROJECT_SOURCE_DIR}/packaging/fetch-debian-llama-runtime --cache ${TOLVI_LLAMA_RUNTIME_CACHE}
          --suite ${TOLVI_LLAMA_RUNTIME_SUITE}
  RESULT_VARIABLE fetched)
if(NOT fetched EQUAL 0)
  message(FATAL_ERROR "Cannot fetch Debian's llama.cpp-tools; configure with -DTOLVI_LOCAL_RUNTIME=OFF to build without the local runtime")
endif()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TOLVI_LLAMA_RUNTIME_STAGED}/packages.txt)

file(READ ${TOLVI_LLAMA_RUNTIME_STAGED}/packages.txt packages)
string(STRIP "${packages}" packages)
string(SHA256 packages_sha256 "${packages}")
string(REGEX MATCH "(^|\n)llama\\.cpp-tools ([^ ]+) " server_line "${packages}")
set(server_version "${CMAKE_MATCH_2}")
if("${TOLVI_RUNTIME_SOURCE_REVISION}" STREQUAL "")
  set(TOLVI_RUNTIME_SOURCE_REVISION "${server_version}")
elseif(NOT "${TOLVI_RUNTIME_SOURCE_REVISION}" STREQUAL "${server_version}")
  message(FATAL_ERROR "The fetched llama.cpp-tools is ${server_version}, not the pinned ${TOLVI_RUNTIME_SOURCE_REVISION}")
endif()
if("${TOLVI_RUNTIME_SOURCE_ARCHIVE_SHA256}" STREQUAL "")
  set(TOLVI_RUNTIME_SOURCE_ARCHIVE_SHA256 "${packages_sha256}")
elseif(NOT "${TOLVI_RUNTIME_SOURCE_ARCHIVE_SHA256}" STREQUAL "${packages_sha256}")
  message(FATAL_ERROR "The fetched packages (${TOLVI_LLAMA_RUNTIME_STAGED}/packages.txt) are not the pinned ones")
endif()

set(signing_key "${TOLVI_RUNTIME_SIGNING_KEY}")
if("${signing_key}" STREQUAL "")
  set(signing_key ${CMAKE_BINARY_DIR}/runtime-signing-key.pem)
  if(NOT EXISTS ${signing_key})
    execute_process(COMMAND openssl genpkey -algorithm ed25519 -out ${signing_key} RESULT_VARIABLE made)
    if(NOT made EQUAL 0)
      message(FATAL_ERROR "Cannot make the runtime's signing key with openssl")
    endif()
    file(CHMOD ${signing_key} PERMISSIONS OWNER_READ OWNER_WRITE)
  endif()
endif()
if("${TOLVI_RUNTIME_SIGNING_PUBLIC_KEY}" STREQUAL "")
  # The raw Ed25519 key is the last 32 bytes of its DER form.
  execute_process(COMMAND sh -c "openssl pkey -in \"$1\" -pubout -outform DER | tail -c 32 | openssl base64 -A" sh ${signing_key}
    OUTPUT_VARIABLE TOLVI_RUNTIME_SIGNING_PUBLIC_KEY RESULT_VARIABLE derived)
  if(NOT derived EQUAL 0)
    message(FATAL_ERROR "Cannot read the public key of ${signing_key}")
  endif()
endif()

add_custom_command(
  OUTPUT ${TOLVI_LOCAL_RUNTIME_DIRECTORY}/manifest.json
  COMMAND ${PROJECT_SOURCE_DIR}/packaging/make-local-runtime --staged ${TOLVI_LLAMA_RUNTIME_STAGED}
          --signing-key ${signing_key} --output ${TOLVI_LOCAL_RUNTIME_DIRECTORY}
          --minimum-system-version ${TOLVI_RUNTIME_MINIMUM_SYSTEM_VERSION} --codesign $<TARGET_FILE:tolvi-codesign>
  DEPENDS ${TOLVI_LLAMA_RUNTIME_STAGED}/packages.txt ${PROJECT_SOURCE_DIR}/packaging/make-local-runtime tolvi-codesign
  COMMENT "Assembling the local runtime in ${TOLVI_LOCAL_RUNTIME_DIRECTORY}"
  VERBATIM)
add_custom_target(tolvi_local_runtime ALL DEPENDS ${TOLVI_LOCAL_RUNTIME_DIRECTORY}/manifest.json)
