#pragma once
// The dialogue box of the conversations after day 1: a first line, follow-up lines with their
// voice clips, an optional button to reveal, and one flag choosing which step of the level
// director follows the last line.
#include <string>
#include <vector>

#include "platform/SourceLocation.h"

#include "game/dialogue/Typewriter.h"

namespace td {

class TextTyperGeneric : public Typewriter {
public:
    // On day 10 (saved level index 9) queuing the sixth follow-up line starts the applause.
    static constexpr int kClappingLevel = 9;
    static constexpr int kClappingFollowUp = 6;

    std::string messagetoShow;
    std::string languageId;
    int totalIndex = 0;
    std::vector<std::string> nextTxts;
    std::vector<Clip> nextTxtsClip;
    int txtIndex = 0;
    bool btnTrue = false;
    Ref<GameObject> btn;
    bool secondtxt = false;
    bool languageCheck = false;
    bool scndTimeinfun = false;
    // The text identifier of the name of whoever says this box's lines (scene data), or empty.
    std::string speaker;
    // Where the lines have different speakers: the speaker of each line, the first line's first
    // (scene data); a line past the list, or given as "", is the `speaker`'s.
    std::vector<std::string> lineSpeakers;
    // The figure in the scene who says the box's lines, where one speaker says them all (scene
    // data, optional): the name plate stands under them.
    Ref<GameObject> speakerFigure;

    void onEnable() override;
    void AfterOneSec();
    void InvokeStop();
    void MessageChange();
    void MessageChange1();

    // One row of the end dispatch: the flag, the box's own step, its delay after the last
    // line, and the level-director step that step calls.
    struct EndRow {
        const char* flagName;  // the box's field that chooses the row: `level3convo true`
        const char* step;
        double delay;
        const char* directorStep;
    };
    static const std::vector<EndRow>& endDispatch();
    // A family of days adds the ends of its dialogues where its script is written: the row's
    // flag becomes a field of the box and its step one of the box's steps. A flag given twice
    // is refused (the first stays) and reported by `twentydays --check`.
    static bool addEndRow(EndRow row, std::source_location where = std::source_location::current());
    // Whether the box's scene data set the flag of row `row` of the end dispatch (at most one
    // per box, which `twentydays --check` makes sure of).
    bool endsWith(std::size_t row) const { return row < endFlags_.size() && endFlags_[row]; }
    // The body of each of the end steps: calls the row's step on the level director.
    void runEndStep(const EndRow& row);

private:
    friend struct EndFlagField;
    std::vector<bool> endFlags_ = std::vector<bool>(endDispatch().size(), false);
    int shownLine_ = 0;  // the line in the box: 0 for the first, then each follow-up's number

    void lineTyped() override;
    std::string speakerId() const override;
    const GameObject* speakingFigure() const override { return lineSpeakers.empty() ? speakerFigure.get() : nullptr; }
    void queueFollowUp();
    void dispatchEnd();
};

}  // namespace td
