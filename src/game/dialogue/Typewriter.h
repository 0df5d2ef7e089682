#pragma once
// What the three dialogue boxes share: the line being typed, the text widget of the box's own
// object, and the typing routine that reveals the line at a fixed pace.
#include <string>

#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Ui.h"

namespace td {

class DialogueHost;

class Typewriter : public Component {
public:
    static constexpr double kPace = 0.05;  // game seconds per UTF-16 code unit, for every box

    // Who says the box's line, in the player's language (the name plate the window draws on
    // the box), or empty where the box does not know.
    std::string speakerName() const;
    // The figure in the scene who says the line, where the box knows it (day 1's opening, in
    // which the designer and the boss take turns), or null: its name plate stands under them.
    virtual const GameObject* speakingFigure() const { return nullptr; }

protected:
    // The typing routine: reveals `message` step by step, then calls lineTyped(). An empty
    // line is typed at once, inside the step that started it. The routine ends without
    // lineTyped() if the box's object stops being live.
    Routine ObjectiveTextCharbyChar(bool playConversationSource);
    virtual void lineTyped() = 0;
    // The text identifier of the speaker's name for the current line, or empty.
    virtual std::string speakerId() const { return {}; }

    // A line due on a box that has been hidden meanwhile (the day skipped past it) starts
    // nothing: no typing, no line counted, no camera move to a speaker; showing the box again
    // starts its line. (Its own voice would stay silent anyway: a source on a hidden object
    // starts no sound.)
    bool hidden() const { return !object().live(); }

    void fetchTextWidget();
    void clearText();
    void playOwnVoice();
    void stopOwnVoice();
    // True when the last line started has not been typed to its end (its routine was ended
    // with the box's object, or still runs); clears the mark.
    bool takeUnfinishedLine();

    // The host of the scene's conversations (the level director), or null (warned once).
    DialogueHost* host() const;
    // The saved level index (levelNo); 0 when there is no store.
    int savedLevelNo() const;
    std::string lookUp(const std::string& identifierName) const;

    std::string message;
    Ref<Text> textComp;

private:
    bool typing_ = false;
};

}  // namespace td
