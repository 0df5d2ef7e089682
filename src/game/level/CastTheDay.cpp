/*
 * Walks an object tree depth first and swaps texts, voice clips and clothes in place on the
 * components it finds. castTheDay handles an object's own components before its children, and
 * sends boxes, clips and figures through the helpers above it. Text ids, line names and speakers
 * all go through the recast's textFor; the recast itself is only read.
 */
#include "game/level/CastTheDay.h"

#include <string>

#include "game/dialogue/TextTyperGeneric.h"
#include "game/world/WearTheLook.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LocalizedText.h"
#include "platform/MeshRenderer.h"

namespace td {

namespace {

constexpr std::string_view kVoiceFolder = "voice/";

// A line's clip is named after the line: voice/NAME follows NAME.
Clip clipFor(const Clip& clip, const hires::Recast& recast) {
    // A clip outside voice/ has no line to follow, so it stays as it is.
    if (!clip.name.starts_with(kVoiceFolder)) return clip;
    const std::string line = clip.name.substr(kVoiceFolder.size());
    const std::string& shown = recast.textFor(line);
    if (shown == line) return clip;
    // Only the name is filled in: if textFor turns a into b, voice/a becomes voice/b, and nothing
    // else is carried over from the old clip.
    Clip out;
    out.name = std::string(kVoiceFolder) + shown;
    return out;
}

void recastBox(TextTyperGeneric& box, const hires::Recast& recast) {
    box.languageId = recast.textFor(box.languageId);
    for (std::string& line : box.nextTxts) line = recast.textFor(line);
    for (Clip& clip : box.nextTxtsClip) clip = clipFor(clip, recast);
    box.speaker = recast.textFor(box.speaker);
    for (std::string& speaker : box.lineSpeakers) speaker = recast.textFor(speaker);
}

void recastFigure(Engine& engine, GameObject& obj, MeshRenderer& figure, const hires::Recast& recast) {
    const Material* clothes = figure.material(0);
    if (!clothes) return;
    for (const auto& [story, shown] : recast.looks) {
        // Material 0 alone identifies the wearer, by the first name of the story look. The first
        // match ends the search, so clothes, read before the change, is not compared again
        // afterwards.
        if (clothes->name() != story[0]) continue;
        wearTheLook(engine, obj, figure, shown);
        return;
    }
}

}  // namespace

void castTheDay(Engine& engine, GameObject& root, const hires::Recast& recast) {
    for (const auto& c : root.components()) {
        if (auto* box = dynamic_cast<TextTyperGeneric*>(c.get())) recastBox(*box, recast);
        if (auto* voice = dynamic_cast<AudioSource*>(c.get())) voice->clip = clipFor(voice->clip, recast);
        if (auto* label = dynamic_cast<LocalizedText*>(c.get())) {
            const std::string& shown = recast.textFor(label->textId);
            if (shown != label->textId) {
                label->textId = shown;
                // A label that is not live gets the new id without a refresh.
                if (root.live()) label->refresh();
            }
        }
        if (auto* figure = dynamic_cast<MeshRenderer*>(c.get())) recastFigure(engine, root, *figure, recast);
    }
    for (const auto& child : root.children()) castTheDay(engine, *child, recast);
}

}  // namespace td
