/*
 * Runs the conversation as a chain of scheduled steps around one counter, the director's
 * linesStarted(). AfterOneSec picks speaker, text and clip by that counter, advances it and starts
 * typing; once the line is typed, lineTyped() schedules either AfterOneSec again or After2convo.
 * The counter belongs to the director and is not reset here. If the box is hidden or has no
 * director when a step is due, nothing more is scheduled and the chain stops.
 */
#include "game/dialogue/TextTyper.h"

#include "game/dialogue/DialogueHost.h"
#include "game/dialogue/TourTiming.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

namespace td {

TD_COMPONENT(TextTyper) {
    cls.field("languageCheck", &TextTyper::languageCheck)
        .step("AfterOneSec", &TextTyper::AfterOneSec)
        .step("InvokeStop", &TextTyper::InvokeStop)
        .step("After2convo", &TextTyper::After2convo)
        .step("MessageChange", &TextTyper::MessageChange);
}

namespace {
constexpr double kFirstLineDelay = 1.0;
constexpr double kBetweenLines = 2.0;
constexpr int kLastLine = tour::kOpeningLines - 1;

// Gives null for an index outside the list, negative ones included. The pointer refers into the
// list and must not outlive it.
template <class T>
const T* entry(const std::vector<T>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}
}  // namespace

void TextTyper::onEnable() { schedule(&TextTyper::AfterOneSec, kFirstLineDelay); }

void TextTyper::AfterOneSec() {
    if (hidden()) return;
    DialogueHost* h = host();
    if (!h) return;
    const int k = h->linesStarted();
    fetchTextWidget();
    turnToSpeaker(*h, k);
    // MessageChange reads linesStarted() itself, so text, clip and speaker belong to the same line
    // only while the counter still stands at k.
    call(&TextTyper::MessageChange);
    if (const Clip* clip = entry(h->dayOneConversation().openingClips, k); clip && bound(h->conversationSource()))
        h->conversationSource()->setClip(*clip);
    clearText();
    // The counter moves on before typing starts, so that an empty line, which ends inside
    // this step, decides between the next line and the end with the counter of its own line,
    // as every other line does.
    ++h->linesStarted();
    startRoutine(ObjectiveTextCharbyChar(true));
    playOwnVoice();
}

namespace {
bool designerSays(int line) { return line == 0 || line == 2 || line == 4; }
bool bossSays(int line) { return line == 1 || line == 3 || line == 5; }
}  // namespace

std::string TextTyper::speakerId() const {
    if (designerSays(speakingLine_)) return "speakerDesigner";
    if (bossSays(speakingLine_)) return "speakerBoss";
    return {};
}

const GameObject* TextTyper::speakingFigure() const {
    const bool designer = designerSays(speakingLine_);
    if (!designer && !bossSays(speakingLine_)) return nullptr;
    const DialogueHost* h = host();
    if (!h) return nullptr;
    const DayOneConversation talk = h->dayOneConversation();
    return (designer ? talk.designer : talk.boss).character.get();
}

void TextTyper::turnToSpeaker(DialogueHost& host, int line) {
    // Stored before the early return, so a line of neither speaker also empties speakerId(), while
    // box, camera and figures stay as they were.
    speakingLine_ = line;
    const bool designerSpeaks = designerSays(line);
    const bool bossSpeaks = bossSays(line);
    if (!designerSpeaks && !bossSpeaks) return;
    const DayOneConversation talk = host.dayOneConversation();
    const DayOneConversation::Speaker& speaker = designerSpeaks ? talk.designer : talk.boss;
    const DayOneConversation::Speaker& listener = designerSpeaks ? talk.boss : talk.designer;
    if (bound(talk.box) && bound(speaker.boxMark))
        talk.box->transform().setPosition(speaker.boxMark->transform().position());
    log(designerSpeaks ? "Desiner" : "Developer");
    if (bound(talk.camera) && bound(speaker.cameraMark)) {
        talk.camera->transform().setPosition(speaker.cameraMark->transform().position());
        talk.camera->transform().setRotation(speaker.cameraMark->transform().rotation());
    }
    host.setTalking(speaker.character, true);
    host.setTalking(listener.character, false);
}

void TextTyper::MessageChange() {
    DialogueHost* h = host();
    if (!h) return;
    const std::string* name = entry(h->dayOneConversation().openingLines, h->linesStarted());
    // With languageCheck the entry is an identifier name to look up, otherwise it is the text
    // itself. An index past the list gives an empty line, which still reaches lineTyped().
    message = !name ? std::string() : languageCheck ? lookUp(*name) : *name;
}

void TextTyper::lineTyped() {
    call(&TextTyper::InvokeStop);
    DialogueHost* h = host();
    if (!h) return;
    // The counter already includes the line just typed: after the fourth it is 4, and 4 <= 4
    // schedules the fifth; after the fifth it is 5 and the conversation ends.
    if (h->linesStarted() <= kLastLine)
        schedule(&TextTyper::AfterOneSec, kBetweenLines);
    else
        schedule(&TextTyper::After2convo, kBetweenLines);
}

void TextTyper::InvokeStop() { stopOwnVoice(); }

void TextTyper::After2convo() {
    if (DialogueHost* h = host()) h->openingConversationEnded();
}

}  // namespace td
