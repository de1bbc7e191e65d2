# The certificate and the two achievement screens that lead to it. The screens
# read the syllabus through the menus' reader, so they join when it is built.
set(achievement_sources AchivementSubjectScreen.cpp AchivementLevelScreen.cpp achievement_screen_support.cpp
    achievement_scenes.cpp)
set(achievement_deps core_progress core_navigation menus_syllabus engine_input engine_render engine_actions
    engine_skeleton engine_audio engine_store engine_files engine_host)
get_target_property(result_sources core_result SOURCES)
if("AchivementScreen.cpp" IN_LIST result_sources)
  # The result screen's library still builds the certificate: it then needs the
  # host call for sharing, and the sub-topic screen needs that library.
  target_link_libraries(core_result PUBLIC engine_host)
  list(APPEND achievement_deps core_result)
else()
  list(APPEND achievement_sources AchivementScreen.cpp)
endif()
if(EXISTS ${PROJECT_SOURCE_DIR}/menus/CMakeLists.txt AND NOT "menus" IN_LIST LUMAKIN_SKIP)
  lumakin_library(core_achievements SOURCES ${achievement_sources} DEPS ${achievement_deps})
endif()
