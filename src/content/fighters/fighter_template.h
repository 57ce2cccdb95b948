// The tree of a fighter: its body, its look, and the parts that its skill needs.
#pragma once

#include "platform/scene/template.h"

namespace thicket {

class Character;
struct FighterKit;

Template<Character> FighterTemplate(const FighterKit& kit);

// For trying out weapons; no match has one.
Template<Character> TrainingDummyTemplate();

}  // namespace thicket
