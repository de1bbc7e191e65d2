#include "tracing/crayon/crayon_scenes.h"

#include "router/scene_call.h"
#include "tracing/crayon/Small_Alphabet_Tracing.h"
#include "tracing/crayon/Tracing_Capital_Alphabet.h"
#include "tracing/crayon/concept_tacing_line.h"

// One line per built game. No worksheet opens these scenes; the host's `scene`
// command and a caller with a key can.
void registerCrayonScenes() {
    registerBuiltScene<&Tracing_Capital_Alphabet::createScene>("Tracing_Capital_Alphabet");
    registerBuiltScene<&Small_Alphabet_Tracing::createScene>("Small_Alphabet_Tracing");
    registerBuiltScene<&concept_tacing_line::createScene>("concept_tacing_line");
}
