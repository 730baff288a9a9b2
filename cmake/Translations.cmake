# The German source texts are the translation ids: `L("…")` is declared to
# lupdate as an alias of qtTrId, and lrelease builds id-based catalogues.
set(KELTO_LANGUAGES en de fr es it pt-BR nl pl ja ko zh-Hans zh-Hant)

function(kelto_add_translations target)
  set(ts_files)
  foreach(lang IN LISTS KELTO_LANGUAGES)
    list(APPEND ts_files ${PROJECT_SOURCE_DIR}/translations/kelto_${lang}.ts)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  qt_add_translations(${target}
    TS_FILES ${ts_files}
    SOURCES ${sources}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -tr-function-alias qtTrId+=L -locations none -no-obsolete
    LRELEASE_OPTIONS -idbased -silent)
endfunction()
