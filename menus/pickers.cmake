# The worksheet pickers: one frame, five themes. Level_Screen_A/B/C.cpp (their
# createScene entry points) are built with the core's navigation library and
# reach these layers through the scene registry (registerPickerScenes).
lumakin_library(menus_pickers
  SOURCES pickers/picker_frame.cpp pickers/picker_themes.cpp pickers/tile_turns.cpp pickers/picker_scenes.cpp
          pickers/Level_Screen_A.cpp pickers/Level_Screen_B.cpp pickers/Level_Screen_C.cpp
          pickers/Level_Screen_D.cpp pickers/Level_Screen_E.cpp
  DEPS core_navigation core_progress core_state router engine_scene engine_actions engine_input engine_render
       engine_visuals engine_audio engine_store)
