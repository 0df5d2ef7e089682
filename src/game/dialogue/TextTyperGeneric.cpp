/*
 * Types a first line and then its follow-ups, each run of AfterOneSec showing what the text fields
 * hold at that moment. When a line is typed, InvokeStop either loads the next entry into those
 * fields and schedules AfterOneSec again, or looks for the end flag that chooses the closing step.
 * txtIndex counts the follow-ups queued so far and carries the progress from one round to the
 * next.
 */
#include "game/dialogue/TextTyperGeneric.h"

#include "game/dialogue/DialogueHost.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/NamedStep.h"
#include "platform/Registry.h"

namespace td {

namespace {
const NamedStep kClappingStart{"LevelControl", "ClappingStart"};  // the applause after day 10's speech
}  // namespace

TD_COMPONENT(TextTyperGeneric) {
    cls.field("messagetoShow", &TextTyperGeneric::messagetoShow)
        .field("languageId", &TextTyperGeneric::languageId)
        .field("totalIndex", &TextTyperGeneric::totalIndex)
        .field("nextTxts", &TextTyperGeneric::nextTxts)
        .field("nextTxtsClip", &TextTyperGeneric::nextTxtsClip)
        .field("txtIndex", &TextTyperGeneric::txtIndex)
        .field("btnTrue", &TextTyperGeneric::btnTrue)
        .field("btn", &TextTyperGeneric::btn)
        .field("secondtxt", &TextTyperGeneric::secondtxt)
        .field("languageCheck", &TextTyperGeneric::languageCheck)
        .field("scndTimeinfun", &TextTyperGeneric::scndTimeinfun)
        .field("speaker", &TextTyperGeneric::speaker)
        .field("lineSpeakers", &TextTyperGeneric::lineSpeakers)
        .field("speakerFigure", &TextTyperGeneric::speakerFigure)
        .step("AfterOneSec", &TextTyperGeneric::AfterOneSec)
        .step("InvokeStop", &TextTyperGeneric::InvokeStop)
        .step("MessageChange", &TextTyperGeneric::MessageChange)
        .step("MessageChange1", &TextTyperGeneric::MessageChange1);
}

namespace {
constexpr double kFirstLineDelay = 0.3;
constexpr double kFollowUpDelay = 1.0;
constexpr int kLastVoicedLevel = 9;  // days 1-10 are voiced
}  // namespace

// No progress field is reset here, so a box enabled again begins with the line its fields hold by
// then.
void TextTyperGeneric::onEnable() { schedule(&TextTyperGeneric::AfterOneSec, kFirstLineDelay); }

void TextTyperGeneric::AfterOneSec() {
    if (hidden()) return;
    fetchTextWidget();
    if (languageCheck) {
        // languageId is an identifier name for the first line only: queueFollowUp() replaces it
        // with finished text and sets scndTimeinfun, which keeps that text from being looked up
        // again.
        const std::string line = scndTimeinfun ? languageId : lookUp(languageId);
        message = line;
        messagetoShow = line;
    } else {
        message = messagetoShow;
    }
    clearText();
    // Copied before typing starts, because txtIndex moves on when the next line is queued, while
    // this one is still in the box and speakerId() must name its speaker.
    shownLine_ = txtIndex;
    startRoutine(ObjectiveTextCharbyChar(false));
    if (DialogueHost* h = host()) ++h->linesStarted();
    if (savedLevelNo() <= kLastVoicedLevel) playOwnVoice();
}

std::string TextTyperGeneric::speakerId() const {
    const auto line = static_cast<std::size_t>(shownLine_);
    if (line < lineSpeakers.size() && !lineSpeakers[line].empty()) return lineSpeakers[line];
    return speaker;
}

void TextTyperGeneric::lineTyped() {
    if (DialogueHost* h = host()) ++h->linesEnded();
    call(&TextTyperGeneric::InvokeStop);
}

void TextTyperGeneric::InvokeStop() {
    if (btnTrue) activate(btn, true);
    // With secondtxt set and totalIndex 2, txtIndex is 0, 1 and 2 after the three lines: the first
    // two queue nextTxts[0] and nextTxts[1], the third goes to dispatchEnd().
    if (secondtxt && txtIndex < totalIndex)
        queueFollowUp();
    else
        dispatchEnd();
}

void TextTyperGeneric::queueFollowUp() {
    const auto i = static_cast<std::size_t>(txtIndex);
    // The scene data promises totalIndex entries; a shorter list types an empty line.
    if (i >= nextTxts.size()) engine().warnOnce(this, object().path() + ": nextTxts is shorter than totalIndex");
    const std::string entry = i < nextTxts.size() ? nextTxts[i] : std::string();
    if (languageCheck) {
        log("second Convo ");
        scndTimeinfun = true;
        languageId = lookUp(entry);
    } else {
        messagetoShow = entry;
    }
    // A missing or empty clip leaves the source with the clip it already has.
    if (i < nextTxtsClip.size() && !nextTxtsClip[i].empty()) {
        if (auto* voice = object().get<AudioSource>()) voice->setClip(nextTxtsClip[i]);
    }
    schedule(&TextTyperGeneric::AfterOneSec, kFollowUpDelay);
    ++txtIndex;
    // txtIndex is already advanced here: the sixth follow-up is entry 5, and the applause starts
    // when it is queued, a second before it is due.
    if (savedLevelNo() == kClappingLevel && txtIndex == kClappingFollowUp) {
        if (host()) kClappingStart.callOn(engine());
    }
}

void TextTyperGeneric::dispatchEnd() {
    const auto& rows = endDispatch();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The first flagged row wins, so the order of the rows matters if two flags are set.
        if (endsWith(i)) {
            schedule(rows[i].step, rows[i].delay);
            return;
        }
    }
    // No flag: the box keeps showing its last line.
}

void TextTyperGeneric::runEndStep(const EndRow& row) {
    if (DialogueHost* h = host()) h->takeStep(row.directorStep);
}

// AfterOneSec types this result only with languageCheck off; otherwise it overwrites
// messagetoShow.
void TextTyperGeneric::MessageChange() { messagetoShow = lookUp(languageId); }

void TextTyperGeneric::MessageChange1() { messagetoShow = languageId; }

}  // namespace td
