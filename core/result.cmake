# The progress file with its one reader and writer, the star award, the Next rule
# and the upload: no screens, so the pickers, the sub-topic chooser, the
# certificate and the account sync can link it.
lumakin_library(core_progress
  SOURCES PlayedWorksheetData.cpp progress_plist.cpp star_award.cpp next_worksheet.cpp play_time.cpp ProgressUpload.cpp
  DEPS core_state accounts_http accounts_protocol engine_plist engine_files engine_store engine_net)

# The result screen.
lumakin_library(core_result
  SOURCES LevelCompleted.cpp AchivementScreen.cpp TopicLoadingScreen.cpp
  DEPS core_progress core_navigation router engine_actions engine_input engine_render engine_visuals
       engine_skeleton engine_audio engine_random engine_store)
