# The VST3 plug-in is built from a copy of JUCE's VST3 wrapper with one line corrected.
#
# On Linux, each open editor enters the host's run loop into a multiset that all instances in the library share, and
# the first of them to be destroyed erases that run loop by key, which takes away the entries of every other editor:
# the host then stops serving the library's messages, and the remaining editors neither paint nor hear the pointer nor
# run their timers until another editor is opened. The copy erases the one entry of the editor that goes.
#
# If a new JUCE no longer has that line, the configuration stops here: see whether it still needs the correction.

set(wrapper "${JUCE_MODULES_DIR}/juce_audio_plugin_client/VST3/juce_VST3_Wrapper.cpp")
set(wrapper_unit "${JUCE_MODULES_DIR}/juce_audio_plugin_client/juce_audio_plugin_client_VST3.cpp")
set(corrected_wrapper "${CMAKE_BINARY_DIR}/juce_audio_plugin_client/VST3/juce_VST3_Wrapper.cpp")

set(erase_all "refreshAttachedEventLoop ([this, runLoop] { hostRunLoops.erase (runLoop); });")
set(erase_one "refreshAttachedEventLoop ([this, runLoop] { if (auto entry = hostRunLoops.find (runLoop); entry != hostRunLoops.end()) hostRunLoops.erase (entry); });")

file(READ "${wrapper}" source)
string(FIND "${source}" "${erase_all}" first)
string(FIND "${source}" "${erase_all}" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "The line `${erase_all}` is not in ${wrapper} once. This build compiles a copy of that file "
        "with the line corrected (see ${CMAKE_CURRENT_LIST_FILE}): check whether this JUCE still needs that.")
endif()

string(REPLACE "${erase_all}" "${erase_one}" corrected "${source}")
set(previous "")
if(EXISTS "${corrected_wrapper}")
    file(READ "${corrected_wrapper}" previous)
endif()
if(NOT corrected STREQUAL previous) # Only a changed copy is compiled again.
    file(WRITE "${corrected_wrapper}" "${corrected}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${wrapper}")

# The copy takes the place of JUCE's unit for the format, which includes the wrapper and nothing else.
file(READ "${wrapper_unit}" unit)
string(REGEX MATCHALL "#include" includes "${unit}")
get_target_property(sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
list(FIND sources "${wrapper_unit}" at)
if(at EQUAL -1 OR NOT includes STREQUAL "#include" OR NOT unit MATCHES "#include \"VST3/juce_VST3_Wrapper.cpp\"")
    message(FATAL_ERROR "JUCE's VST3 format no longer compiles ${wrapper_unit} as a mere inclusion of ${wrapper}, "
        "which this build replaces with a corrected copy (see ${CMAKE_CURRENT_LIST_FILE}).")
endif()
list(REMOVE_AT sources ${at})
list(APPEND sources "${corrected_wrapper}")
set_target_properties(juce_audio_plugin_client_VST3 PROPERTIES INTERFACE_SOURCES "${sources}")

# The copy's own includes are relative to the folder of the original.
target_include_directories(juce_audio_plugin_client_VST3 INTERFACE "${JUCE_MODULES_DIR}/juce_audio_plugin_client/VST3")
