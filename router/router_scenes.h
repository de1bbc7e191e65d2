#pragma once
// Start-up registration of the router's part of the scene registry: every scene
// class of the catalogue (as "not built" until its game registers its scene) and
// the router itself as "ReplaceLevelScreen" taking the worksheet number, so a
// scripted session can open it ("scene ReplaceLevelScreen 5200"). Idempotent.

void registerRouterScenes();
