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
