#include "game/dialogue/TextTyper.h"

#include "game/level/Day1.h"
#include "game/level/LevelControl.h"
#include "game/level/TourTiming.h"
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

template <class T>
const T* entry(const std::vector<T>& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)] : nullptr;
}
}  // namespace

void TextTyper::onEnable() { schedule(&TextTyper::AfterOneSec, kFirstLineDelay); }

void TextTyper::AfterOneSec() {
    if (hidden()) return;
    LevelControl* lc = director();
    if (!lc) return;
    const int k = lc->indexchat;
    fetchTextWidget();
    turnToSpeaker(*lc, k);
    call(&TextTyper::MessageChange);
    if (const Clip* clip = entry(lc->level1ConversationClip, k); clip && bound(lc->convesationSource))
        lc->convesationSource->setClip(*clip);
    clearText();
    // The counter moves on before typing starts, so that an empty line, which ends inside
    // this step, decides between the next line and the end with the counter of its own line,
    // as every other line does.
    ++lc->indexchat;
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

void TextTyper::turnToSpeaker(LevelControl& lc, int line) {
    speakingLine_ = line;
    const bool designerSpeaks = designerSays(line);
    const bool bossSpeaks = bossSays(line);
    if (!designerSpeaks && !bossSpeaks) return;
    const day1::Day1& day = day1::kDay;
    const Ref<GameObject>& boxAt = lc[designerSpeaks ? day.designerBoxAt : day.bossBoxAt];
    const Ref<GameObject>& camAt = lc[designerSpeaks ? day.designerCameraAt : day.bossCameraAt];
    const Ref<GameObject>& box = lc[day.conversationBox];
    const Ref<GameObject>& camera = lc[day.conversationCamera];
    if (bound(box) && bound(boxAt)) box->transform().setPosition(boxAt->transform().position());
    log(designerSpeaks ? "Desiner" : "Developer");
    if (bound(camera) && bound(camAt)) {
        camera->transform().setPosition(camAt->transform().position());
        camera->transform().setRotation(camAt->transform().rotation());
    }
    const Ref<GameObject>& speaker = lc[designerSpeaks ? day.designerGuide : day.bossGuide];
    const Ref<GameObject>& listener = lc[designerSpeaks ? day.bossGuide : day.designerGuide];
    lc.animBool(speaker, "talk", true);
    lc.animBool(speaker, "idle", false);
    lc.animBool(listener, "talk", false);
    lc.animBool(listener, "idle", true);
}

void TextTyper::MessageChange() {
    LevelControl* lc = director();
    if (!lc) return;
    const std::string* name = entry(lc->level1Conversation, lc->indexchat);
    message = !name ? std::string() : languageCheck ? lookUp(*name) : *name;
}

void TextTyper::lineTyped() {
    call(&TextTyper::InvokeStop);
    LevelControl* lc = director();
    if (!lc) return;
    if (lc->indexchat <= kLastLine)
        schedule(&TextTyper::AfterOneSec, kBetweenLines);
    else
        schedule(&TextTyper::After2convo, kBetweenLines);
}

void TextTyper::InvokeStop() {
    stopOwnVoice();
}

void TextTyper::After2convo() {
    if (LevelControl* lc = director()) lc->call(&day1::ConvoEnd);
}

}  // namespace td
