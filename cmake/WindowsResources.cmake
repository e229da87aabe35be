# Windows resources of a program: icon group 32512, the version record and the manifest (common
# controls 6.0, per-monitor DPI awareness v2, UTF-8 as the active code page, long paths).
# DESCRIPTION is the version record's FileDescription as \x escapes of its UTF-16 units, so that
# no resource compiler has to guess the encoding.
function(vardelo_windows_resources target description)
    set(VARDELO_RC_NAME ${target})
    set(VARDELO_RC_DESCRIPTION "${description}")
    set(VARDELO_ICON ${CMAKE_SOURCE_DIR}/resources/media/icons/vardelo.ico)
    set(windows_media ${CMAKE_SOURCE_DIR}/resources/media/windows)
    set(VARDELO_MANIFEST ${CMAKE_BINARY_DIR}/generated/${target}.manifest)
    set(rc ${CMAKE_BINARY_DIR}/generated/${target}.rc)
    configure_file(${windows_media}/vardelo.manifest.in ${VARDELO_MANIFEST} @ONLY)
    configure_file(${windows_media}/vardelo.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
    if(MSVC)
        # The MSVC linker writes a manifest of its own and merges this one into it.
        target_sources(${target} PRIVATE ${VARDELO_MANIFEST})
    else()
        set_source_files_properties(${rc} PROPERTIES COMPILE_DEFINITIONS VARDELO_RC_MANIFEST)
    endif()
endfunction()
