/*
 * Clears message boxes, the exit confirmation and text focus first, and the dispatcher with its
 * listeners last.
 */
#include "engine/input/input_state.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/exit_confirmation.h"
#include "engine/input/message_box.h"
#include "engine/input/text_input.h"

namespace engine {

void resetInputState() {
    MessageBoxes::reset();
    ExitConfirmation::reset();
    TextInput::reset();
    EventDispatcher::getInstance()->reset();
}

} // namespace engine
