#pragma once

// Puts every built game of this folder into the scene registry.
void registerCardsPlayScenes();
