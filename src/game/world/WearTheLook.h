#pragma once
// Dresses a person's figure in a look: clothes, skin and hair, by material name, in the order of
// the figure's materials. The days put a hire's look on whoever wears the story's hire's clothes
// (level/CastTheDay), the ending on each of its figures (flow/EndingControl); the looks
// themselves are the table of the candidates (state/Hires.h), and how a look is drawn follows
// from its clothes material.
#include <array>
#include <string_view>

namespace td {

class Engine;
class GameObject;
class MeshRenderer;

using Look = std::array<std::string_view, 3>;

// Gives `figure` (a renderer of `obj`) the look's materials; a figure declared without materials
// gets them all. A material the scene lacks is said once and leaves that part as it was.
void wearTheLook(Engine& engine, const GameObject& obj, MeshRenderer& figure, const Look& look);

}  // namespace td
