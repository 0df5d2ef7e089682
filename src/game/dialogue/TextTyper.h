#pragma once
// The dialogue box of day 1's opening conversation: five lines from the level director's
// arrays, the designer and the boss taking turns, the box and the conversation camera moving
// to whoever speaks; two seconds after the fifth line it calls the director's ConvoEnd.
#include "game/dialogue/Typewriter.h"

namespace td {

class TextTyper : public Typewriter {
public:
    bool languageCheck = true;

    void onEnable() override;
    void AfterOneSec();
    void InvokeStop();
    void After2convo();
    void MessageChange();

private:
    void lineTyped() override;
    std::string speakerId() const override;
    const GameObject* speakingFigure() const override;
    void turnToSpeaker(DialogueHost& host, int line);

    int speakingLine_ = -1;
};

}  // namespace td
