# The progress file: its one reader and writer, for every screen and the account sync.
lumakin_library(core_progress
  SOURCES PlayedWorksheetData.cpp star_award.cpp next_worksheet.cpp play_time.cpp
  DEPS core_state accounts_protocol engine_plist engine_files engine_store)

# The result screen, its award and the progress upload.
lumakin_library(core_result
  SOURCES LevelCompleted.cpp ProgressUpload.cpp AchivementScreen.cpp TopicLoadingScreen.cpp
  DEPS core_progress core_navigation router accounts_http engine_actions engine_input engine_render engine_visuals
       engine_skeleton engine_audio engine_net engine_random engine_store)
