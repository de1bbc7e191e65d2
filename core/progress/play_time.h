#pragma once
// The result screen stores the remaining play time every second without a flush;
// the application calls this when it goes to the background and before it exits,
// so the spent seconds are on disk even when the process is killed afterwards.

// Commits "RemainTimeLimit" (with the rest of the key-value store) to disk.
void flushPlayTime();
