#pragma once
// How the sync chains ended, process-wide and never cleared by the app: the
// screens' per-frame poll stops once its flag is set. Tests put them back
// through the engine reset hook "account sync flags".

extern bool iscomplete;       // login form: the profile picture has arrived
extern bool iserror;          // login form: account file, progress download or picture failed
extern bool islogincomplete;  // pupil list: the progress download succeeded
extern bool isloginerror;     // pupil list: account file or progress download failed

namespace accounts {
// Registers the reset hook (idempotent).
void registerSyncFlagsReset();
} // namespace accounts
