#pragma once
// What the dialogue boxes ask of the scene that runs their conversations: the two line
// counters every box moves on, the source the conversation voices play from, day 1's two
// conversations as the scene binds them, and the steps that follow a conversation's last
// line. The level director is the host of the gameplay scene (found with levelDirectorAs);
// this is all the boxes know of it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace td {

// Day 1's opening conversation (the designer and the boss taking turns) and its closing lines
// at the tour's stops: the host's own bindings, so that a missing one is named by its field.
struct DayOneConversation {
    struct Speaker {
        const Ref<GameObject>& character;
        const Ref<GameObject>& boxMark;     // where the box goes while they speak
        const Ref<GameObject>& cameraMark;  // where the conversation camera goes
    };
    const std::vector<std::string>& openingLines;
    const std::vector<Clip>& openingClips;
    const std::vector<std::string>& closingLines;
    const std::vector<Clip>& closingClips;
    const Ref<GameObject>& box;     // the opening conversation's box
    const Ref<GameObject>& camera;  // the conversation camera
    Speaker designer, boss;
};

class DialogueHost {
public:
    // Every line a box starts moves the first on (day 1's opening box reads its next line by
    // it); every line typed to its end by the generic and closing boxes the second (the
    // closing box reads its next line by it).
    virtual int& linesStarted() = 0;
    virtual int& linesEnded() = 0;
    virtual const Ref<AudioSource>& conversationSource() const = 0;
    virtual DayOneConversation dayOneConversation() const = 0;
    // Who speaks talks and stops idling; who listens the other way round.
    virtual void setTalking(const Ref<GameObject>& who, bool talking) = 0;
    // Day 1's opening conversation has said its last line.
    virtual void openingConversationEnded() = 0;
    // The host's step that a generic box's end dispatch names, by that name.
    virtual void takeStep(std::string_view step) = 0;

protected:
    ~DialogueHost() = default;
};

}  // namespace td
