#pragma once
// Start-up rules that need no window: the stored class name and remaining time.

#include <optional>
#include <string>

// "Nursery" 1, "junior KG" 2, "senior KG" 3, "Todd Care" 4 (exact, case-sensitive);
// any other text gives nothing and the grade stays as it was.
[[nodiscard]] std::optional<int> standardForClassName(const std::string& className);

// "RemainTimeLimit" as read back from the store: its leading decimal digits,
// 0 for empty or non-numeric text.
[[nodiscard]] int remainingSecondsFromText(const std::string& stored);

inline constexpr double kIntroSeconds = 7.0;
inline constexpr const char* kIntroVideo = "Varnel Tobble with SFX .m4v";
inline constexpr const char* kMenuMusic = "mainbg.ogg";
inline constexpr float kMenuMusicVolume = 0.2f;
