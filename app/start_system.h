#pragma once
// Starts the system inside the host: installs the application object and runs
// its start-up step (which runs the first scene).

namespace lumakin {

void startSystem();
// Puts every scene of the system into the registry (startSystem does it first).
void registerScenes();
// Called once before exit: the app's own last steps (flushes).
void stopSystem();

} // namespace lumakin
