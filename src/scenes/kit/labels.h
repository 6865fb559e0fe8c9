#pragma once

#include "engine/widgets/text.h"
#include "scenes/kit/spot.h"

// A label is centred in its spot, and wraps and shrinks to stay inside it.
namespace lookwell::kit {

// For text that code sets, or that is the same in every language.
Text& Label(GameObject& parent, std::string name, const std::string& text, float size, Color color,
            const Spot& spot = Fill());
// Shows the text of one of the Keys.
Text& KeyLabel(GameObject& parent, std::string name, std::string key, float size, Color color,
               const Spot& spot = Fill());

// Gives white text on a picture or on blue a dark shadow.
Text& Shadowed(Text& label);

}  // namespace lookwell::kit
