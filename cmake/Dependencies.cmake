# orvanta_juce: the JUCE modules, compiled once.  orvanta_fftw: single-precision FFTW, linked statically.

find_package(JUCE CONFIG REQUIRED)
find_package(PkgConfig REQUIRED)

set(ORVANTA_JUCE_MODULES
    juce_core juce_cryptography juce_events juce_data_structures juce_graphics juce_gui_basics juce_gui_extra
    juce_audio_basics juce_audio_devices juce_audio_formats juce_audio_processors juce_audio_utils)

# A JUCE module hands its sources to every target that links it. Take them away, and compile them here instead.
add_library(orvanta_juce STATIC)
foreach(module IN LISTS ORVANTA_JUCE_MODULES)
    get_target_property(sources ${module} INTERFACE_SOURCES)
    get_target_property(includes ${module} INTERFACE_INCLUDE_DIRECTORIES)
    set_target_properties(${module} PROPERTIES INTERFACE_SOURCES "" INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${includes}")
    target_sources(orvanta_juce PRIVATE ${sources})
    target_link_libraries(orvanta_juce PUBLIC ${module})
endforeach()

target_compile_definitions(orvanta_juce PUBLIC
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # Debian's JUCE bundles no codecs.
    pkg_check_modules(codecs REQUIRED IMPORTED_TARGET libpng libjpeg zlib flac vorbis vorbisfile vorbisenc ogg)
    target_link_libraries(orvanta_juce PUBLIC PkgConfig::codecs)
endif()

juce_set_vst2_sdk_path("${CMAKE_CURRENT_LIST_DIR}/vst2")

# FST warns of every constant whose value it does not know, and JUCE's VST code names them all.
add_library(orvanta_fst_quiet INTERFACE)
target_compile_options(orvanta_fst_quiet INTERFACE -Wno-cpp -Wno-deprecated-declarations)

set(ORVANTA_AAX_SDK "" CACHE PATH "The AAX SDK; when given, the AAX format is built as well")
if(ORVANTA_AAX_SDK)
    juce_set_aax_sdk_path("${ORVANTA_AAX_SDK}")
endif()

# A private copy: FFTW's planner is not thread-safe, and hosts plan with the shared library whenever they like.
find_library(FFTW_LIBRARY NAMES libfftw3f.a fftw3f REQUIRED)
find_path(FFTW_INCLUDE_DIR fftw3.h REQUIRED)
add_library(orvanta_fftw INTERFACE)
target_link_libraries(orvanta_fftw INTERFACE "${FFTW_LIBRARY}")
target_include_directories(orvanta_fftw SYSTEM INTERFACE "${FFTW_INCLUDE_DIR}")

# Writes a copy of one of JUCE's files in which one piece of text is replaced, for a fault of JUCE as packaged. A JUCE in
# which the text is not there exactly once stops the build: the correction is then to be looked at again, not silently
# dropped. The copy is rewritten only when it changes, so that configuring again compiles nothing.
function(orvanta_write_corrected_copy original copy because text replacement)
    file(READ "${original}" source)
    string(FIND "${source}" "${text}" first)
    string(FIND "${source}" "${text}" last REVERSE)
    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "${original} does not hold this text once, which the build corrects because ${because}:\n"
            "${text}")
    endif()
    string(REPLACE "${text}" "${replacement}" source "${source}")

    file(WRITE "${copy}.new" "// A corrected copy: ${because}.\n#line 1 \"${original}\"\n${source}")
    file(COPY_FILE "${copy}.new" "${copy}" ONLY_IF_DIFFERENT)
    file(REMOVE "${copy}.new")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${original}")
endfunction()

# Has a plug-in format compile a corrected copy of one of JUCE's wrappers. The module's unit for the format must do no
# more than include the wrapper, which it then stands in for.
#   orvanta_correct_wrapper(<format> UNIT <the module's unit> WRAPPER <the file it includes> BECAUSE <why>
#                           REPLACE <text> WITH <replacement>)
function(orvanta_correct_wrapper format)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "UNIT;WRAPPER;BECAUSE;REPLACE;WITH" "")
    get_target_property(module_path juce::juce_audio_plugin_client INTERFACE_JUCE_MODULE_PATH)
    set(client "${module_path}/juce_audio_plugin_client")
    set(original "${client}/${arg_WRAPPER}")
    set(unit "${client}/${arg_UNIT}")

    file(READ "${unit}" unit_source)
    string(REGEX MATCHALL "#include" includes "${unit_source}")
    if(NOT includes STREQUAL "#include" OR NOT unit_source MATCHES "#include \"${arg_WRAPPER}\"")
        message(FATAL_ERROR "${unit} does more than include ${arg_WRAPPER}, which the build replaces by a corrected copy")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${unit}")

    set(copy "${CMAKE_BINARY_DIR}/corrected/${arg_WRAPPER}")
    orvanta_write_corrected_copy("${original}" "${copy}" "${arg_BECAUSE}" "${arg_REPLACE}" "${arg_WITH}")

    # The wrapper's relative includes are found beside the original.
    set(target juce_audio_plugin_client_${format})
    get_target_property(units ${target} INTERFACE_SOURCES)
    list(TRANSFORM units REPLACE "^${unit}$" "${copy}" OUTPUT_VARIABLE corrected)
    if(corrected STREQUAL units)
        message(FATAL_ERROR "${target} no longer compiles ${unit}")
    endif()
    get_filename_component(folder "${original}" DIRECTORY)
    set_target_properties(${target} PROPERTIES INTERFACE_SOURCES "${corrected}")
    target_include_directories(${target} INTERFACE "${folder}")
endfunction()

# Has a target find a corrected copy of one of JUCE's headers where it includes the header by its module path.
#   orvanta_correct_header(<target> HEADER <path below the modules> BECAUSE <why> REPLACE <text> WITH <replacement>)
function(orvanta_correct_header target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;BECAUSE;REPLACE;WITH" "")
    get_target_property(module_path juce::juce_audio_processors INTERFACE_JUCE_MODULE_PATH)
    set(folder "${CMAKE_BINARY_DIR}/corrected/include")
    orvanta_write_corrected_copy("${module_path}/${arg_HEADER}" "${folder}/${arg_HEADER}" "${arg_BECAUSE}"
        "${arg_REPLACE}" "${arg_WITH}")
    target_include_directories(${target} BEFORE PRIVATE "${folder}")
endfunction()

# Has orvanta_juce compile a corrected copy of a file that one of a module's units includes by a path relative to the
# unit. The unit is copied, unchanged, with the corrected file at the same relative place beside it: its includes find
# that first, and every other file in the module's folder.
#   orvanta_correct_module_file(<module> UNIT <the module's unit> FILE <the path it includes> BECAUSE <why>
#                               REPLACE <text> WITH <replacement>)
function(orvanta_correct_module_file module)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "UNIT;FILE;BECAUSE;REPLACE;WITH" "")
    get_target_property(module_path ${module} INTERFACE_JUCE_MODULE_PATH)
    set(folder "${module_path}/${module}")
    set(unit "${folder}/${arg_UNIT}")

    file(READ "${unit}" unit_source)
    string(FIND "${unit_source}" "#include \"${arg_FILE}\"" included)
    if(included EQUAL -1)
        message(FATAL_ERROR "${unit} no longer includes ${arg_FILE}, which the build replaces by a corrected copy")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${unit}")

    set(copies "${CMAKE_BINARY_DIR}/corrected/${module}")
    orvanta_write_corrected_copy("${folder}/${arg_FILE}" "${copies}/${arg_FILE}" "${arg_BECAUSE}" "${arg_REPLACE}"
        "${arg_WITH}")
    file(COPY_FILE "${unit}" "${copies}/${arg_UNIT}" ONLY_IF_DIFFERENT)

    get_target_property(units orvanta_juce SOURCES)
    list(TRANSFORM units REPLACE "^${unit}$" "${copies}/${arg_UNIT}" OUTPUT_VARIABLE corrected)
    if(corrected STREQUAL units)
        message(FATAL_ERROR "orvanta_juce no longer compiles ${unit}")
    endif()
    set_target_properties(orvanta_juce PROPERTIES SOURCES "${corrected}")
    set_property(SOURCE "${copies}/${arg_UNIT}" TARGET_DIRECTORY orvanta_juce APPEND PROPERTY COMPILE_OPTIONS
        "-iquote${folder}")
endfunction()

# On Linux each open VST3 editor enters the host's run loop into a multiset that all instances of the library share.
# The first editor to be destroyed erased that run loop by key, and with it the entries of every other editor: the
# host then stopped serving the library's messages, and the editors left neither painted nor heard the pointer nor ran
# their timers until another was opened. The copy erases the one entry of the editor that goes.
orvanta_correct_wrapper(VST3 UNIT juce_audio_plugin_client_VST3.cpp WRAPPER VST3/juce_VST3_Wrapper.cpp
    BECAUSE "destroying one editor must leave the others live"
    REPLACE "refreshAttachedEventLoop ([this, runLoop] { hostRunLoops.erase (runLoop); });"
    WITH "refreshAttachedEventLoop ([this, runLoop] { if (auto entry = hostRunLoops.find (runLoop); entry != hostRunLoops.end()) hostRunLoops.erase (entry); });")

# JUCE looks up nine atoms that a window manager makes (WM_PROTOCOLS, WM_STATE, _NET_WM_STATE, ...) only if they exist,
# as it opens its connection to the X server, and names windows' properties by them unchecked. On a server without a
# window manager such a property is named by atom 0: BadAtom, and Xlib's default error handler, which most hosts keep,
# ends the host. The copy makes the nine on JUCE's own connection as it opens it, so that they last as long as it does:
# a server forgets its atoms whenever its last client leaves. With a window manager they exist already, and nothing
# changes. getIfExists is shadowed on the constructor's first line, so that the line numbers stay.
orvanta_correct_module_file(juce_gui_basics UNIT juce_gui_basics.cpp FILE native/x11/juce_linux_XWindowSystem.cpp
    BECAUSE "a screen without a window manager must not end the host"
    REPLACE "XWindowSystemUtilities::Atoms::Atoms (::Display* display)\n{\n"
    WITH "XWindowSystemUtilities::Atoms::Atoms (::Display* display)\n{   const auto getIfExists = getCreating;\n")
