/*
 * Both default reactions go through puzzles::playVoice and differ only in the voice group they ask
 * for.
 */
#include "games/puzzles/safe/safe_story.h"

#include "games/puzzles/kit/puzzle_rules.h"

void SafeStory::appriciation() { puzzles::playVoice(puzzles::Voices::Praise, puzzles::StopEffects::Yes); }

void SafeStory::depreciation() { puzzles::playVoice(puzzles::Voices::Wrong, puzzles::StopEffects::Yes); }
