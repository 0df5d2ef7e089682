#include "platform/SceneBuilder.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/KeptSceneCopies.h"
#include "platform/ParsedSceneFiles.h"
#include "platform/ReadFile.h"
#include "platform/Registry.h"
#include "platform/SceneCopy.h"
#include "platform/SceneLimits.h"
#include "platform/SceneSyntax.h"
#include "platform/audio/VoiceClips.h"

#include <dirent.h>
#include <sys/stat.h>

namespace td {

// Leaves out the parts that are empty, and the line when it is 0, as for a top-level scene that
// cannot be read: its error shows just the file and the message.
std::string SceneError::text() const {
    std::string out = file;
    if (line > 0) out += ":" + std::to_string(line);
    out += ": ";
    if (!path.empty()) out += path + ": ";
    if (!field.empty()) out += field + ": ";
    return out + message;
}

namespace {

namespace fs = std::filesystem;

bool hasControlCharacters(const std::string& name) {
    return std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

// "scenes/A.scene > scenes/B.scene > ...": the files open at a fault of the scene's size, and
// the one it was about to open.
std::string chainOf(const std::vector<std::string>& open, const std::string& next) {
    std::string out;
    for (const auto& file : open) out += (out.empty() ? "" : " > ") + file;
    if (!next.empty()) out += (out.empty() ? "" : " > ") + next;
    return out;
}

// The sound clips of the data's audio/ folder: a scene names dozens of clips, and a look on
// the disk for each (each voice clip in every language's folder) made thousands of system
// calls a campaign. A clip is NAME.ogg or NAME.wav; a name with a folder in it is looked for on
// the disk. The listing is kept for the process and made again only when a folder it read has
// changed since (a file added or removed changes its folder's modification time).
class AudioFolder {
public:
    explicit AudioFolder(fs::path dir) : dir_(std::move(dir)) {
        files_ = list(dir_);
        stamps_.push_back(stampOf(dir_));
        stamps_.push_back(stampOf(dir_ / kVoiceClipPrefix));
        std::error_code ec;
        for (const auto& language : fs::directory_iterator(dir_ / kVoiceClipPrefix, ec))
            if (language.is_directory(ec)) {
                languages_.push_back({language.path(), list(language.path())});
                stamps_.push_back(stampOf(language.path()));
            }
    }

    // The listing of `dir`, read again when it changed.
    static const AudioFolder& of(const fs::path& dir) {
        static std::map<std::string, std::unique_ptr<AudioFolder>> kept;
        auto& folder = kept[dir.string()];
        if (!folder || !folder->unchanged()) folder = std::make_unique<AudioFolder>(dir);
        return *folder;
    }

    bool holds(const std::string& name) const { return holds(dir_, files_, name); }
    bool anyLanguageSpeaks(const std::string& name) const {
        for (const auto& language : languages_)
            if (holds(language.dir, language.files, name)) return true;
        return false;
    }

private:
    using Names = std::unordered_set<std::string>;
    struct Language {
        fs::path dir;
        Names files;
    };

    // The names in `dir` of what is there (a link only when it leads somewhere), read with
    // readdir: directory_iterator makes a path of each entry, thousands of instructions each.
    static Names list(const fs::path& dir) {
        Names out;
        DIR* d = ::opendir(dir.c_str());
        if (!d) return out;
        while (const dirent* entry = ::readdir(d)) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            const bool there = entry->d_type == DT_REG || entry->d_type == DT_DIR || fs::exists(dir / name);
            if (there) out.emplace(name);
        }
        ::closedir(d);
        return out;
    }
    static bool holds(const fs::path& dir, const Names& files, const std::string& name) {
        if (name.empty() || name.find('/') != std::string::npos) {
            const std::string file = (dir / name).string();
            return fs::exists(file + ".ogg") || fs::exists(file + ".wav");
        }
        return files.count(name + ".ogg") != 0 ||
               files.count(name + ".wav") != 0;  // no contains(): the browser build's library
    }

    // A folder's modification time to the nanosecond, or zeros when it is not there.
    using Stamp = std::pair<long long, long long>;
    static Stamp stampOf(const fs::path& dir) {
        struct stat st {};
        if (::stat(dir.c_str(), &st) != 0) return {0, 0};
        return {static_cast<long long>(st.st_mtim.tv_sec), static_cast<long long>(st.st_mtim.tv_nsec)};
    }
    bool unchanged() const {
        if (stampOf(dir_) != stamps_[0] || stampOf(dir_ / kVoiceClipPrefix) != stamps_[1]) return false;
        for (std::size_t i = 0; i < languages_.size(); ++i)
            if (stampOf(languages_[i].dir) != stamps_[i + 2]) return false;
        return true;
    }

    fs::path dir_;
    Names files_;
    std::vector<Language> languages_;
    std::vector<Stamp> stamps_;  // the folder, its voice folder, then each language's
};

class Builder final : public BindContext {
public:
    Builder(Engine& engine, std::vector<SceneError>& errors, std::shared_ptr<const KeptSceneCopies::Build> kept)
        : engine_(engine), errors_(errors), kept_(std::move(kept)) {}

    void buildFromFile(const std::string& fileName, GameObject* parent, const std::string& fromFile, int fromLine);
    void buildFromText(const std::string& fileName, const std::string& text);
    void bindAll();
    std::vector<std::unique_ptr<GameObject>> takeRoots() { return std::move(roots_); }
    // The statements of the build and the long forms of its copies, for the next build.
    std::shared_ptr<const KeptSceneCopies::Build> keptCopies() {
        made_.documents = std::move(documents_);
        made_.longForms = std::move(copies_);
        return std::make_shared<const KeptSceneCopies::Build>(std::move(made_));
    }

    // BindContext
    GameObject* findObject(const SceneValue& value, std::string& error) override;
    Material* findMaterial(const std::string& name, std::string& error) override;
    std::string checkClip(const std::string& name) override;
    std::string checkStepCall(const StepCall& call) override;
    std::string typeName(const std::type_info& type) const override;

private:
    // A component and one block still to be assigned to it. `statement` points into a list that
    // documents_ keeps alive. A component appears once for its own block and once more for each
    // rows block aimed at it.
    struct PendingComponent {
        Component* component;
        const SceneStatement* statement;
        const GameObject* object;  // its path goes into an error only, so it is made then
    };

    void error(const SceneStatement& st, const std::string& path, const std::string& field,
               const std::string& message) {
        errors_.push_back({*st.file, st.line, path, field, message});
    }
    // A limit of SceneLimits.h met at `file`:`line`: said once, with the chain of includes
    // open (and `opening`, a file about to be), and nothing more is built: the check lists
    // that fault alone, at once.
    void tooLarge(const std::string& file, int line, const std::string& path, const std::string& message,
                  const std::string& opening = "") {
        errors_.push_back({file, line, path, "", message + " (in " + chainOf(includeStack_, opening) + ")"});
        stopped_ = true;
    }
    // Whether `count` more objects stay within the limit; said when not.
    bool roomForObjects(std::size_t count, const SceneStatement& st, const std::string& path);
    void statements(const std::vector<SceneStatement>& list, GameObject* parent);
    GameObject* object(const SceneStatement& st, GameObject* parent);
    void copy(const SceneStatement& st, GameObject* parent);
    // Why `original`, built from `from`, cannot be copied into `parent`; "" when it can.
    std::string whyNotCopied(const GameObject& original, const SceneStatement* from, const GameObject* parent) const;
    const SceneStatement* statementOf(const GameObject& obj) const;
    void objectProperty(const SceneStatement& st, GameObject& obj);
    void material(const SceneStatement& st);
    void include(const SceneStatement& st, GameObject* parent);
    // "" when `file`, its links followed, lies under the data's scenes/; else where it leads.
    std::string outsideScenes(const fs::path& file) const;
    void checkCopiesByName();
    void rows(const SceneStatement& st);
    void resolveRows();
    void indexObject(GameObject& obj);
    // `field` alone as `field field`: a binding to the object named like the field.
    const SceneStatement& shortFormOf(const SceneStatement& field);

    Engine& engine_;
    std::vector<SceneError>& errors_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    // The statements being built from: kept for the build, as the components' blocks are bound
    // after every object exists.
    std::vector<std::shared_ptr<const SceneStatements>> documents_;
    std::vector<PendingComponent> pending_;
    // Names point into the objects' own names, which never change and outlive the build.
    struct Named {
        // The latest object indexed under the name, so it identifies one object only while `count`
        // is 1.
        GameObject* object = nullptr;
        int count = 0;
    };
    std::unordered_map<std::string_view, Named> byName_;
    std::vector<std::string> includeStack_;
    std::vector<const SceneStatement*> pendingRows_;
    std::unordered_set<const Component*> withRows_;  // components that some file's rows add to
    const SceneStatement* currentStatement_ = nullptr;
    // The statement each object was built from, for a copy of it; in the order built.
    std::vector<std::pair<const GameObject*, const SceneStatement*>> builtFrom_;
    // The long forms of the copies, kept for the build like the files' statements.
    std::vector<std::shared_ptr<const SceneStatement>> copies_;
    std::shared_ptr<const KeptSceneCopies::Build> kept_;                   // by the scene's build before
    KeptSceneCopies::Build made_;                                          // ... and by this one, for the next
    std::unordered_map<const GameObject*, const GameObject*> originalOf_;  // of each copy
    // Copies that name their original by a name alone, which must still be unique when the
    // whole scene is built, as a reference's must.
    std::vector<std::pair<const SceneStatement*, std::string>> copiesByName_;
    SceneStatement shortForm_;            // `field` alone, read as `field field`
    const AudioFolder* audio_ = nullptr;  // looked up at the first clip a build checks
    // What the scene has grown to so far, against SceneLimits.h; stopped_ once past one.
    std::size_t includes_ = 0;
    std::size_t textBytes_ = 0;
    std::size_t objects_ = 0;
    bool stopped_ = false;
};

std::size_t objectsIn(const GameObject& obj) {
    std::size_t count = 1;
    for (const auto& child : obj.children()) count += objectsIn(*child);
    return count;
}

void Builder::buildFromText(const std::string& fileName, const std::string& text) {
    auto file = std::make_shared<const std::string>(fileName);
    auto doc = std::make_shared<SceneStatements>();
    SyntaxError syntax;
    if (!parseSceneText(text, file, *doc, syntax)) {
        errors_.push_back({syntax.file, syntax.line, "", "", syntax.message});
        return;
    }
    textBytes_ = text.size();
    includeStack_.push_back(fileName);
    documents_.push_back(std::move(doc));
    statements(*documents_.back(), nullptr);
    includeStack_.pop_back();
}

void Builder::buildFromFile(const std::string& fileName, GameObject* parent, const std::string& fromFile,
                            int fromLine) {
    if (stopped_) return;
    fs::path path = fs::path(engine_.dataDir()) / "scenes" / fileName;
    if (path.extension() != ".scene") path += ".scene";
    const std::string shown = "scenes/" + path.filename().string();
    for (const auto& open : includeStack_)
        if (open == shown) {
            errors_.push_back({fromFile, fromLine, "", "", "include of " + shown + " repeats itself"});
            return;
        }
    const std::string where = fromFile.empty() ? shown : fromFile;
    if (includeStack_.size() >= kMaxSceneIncludeDepth) {
        tooLarge(where, fromLine, "",
                 "include of " + shown + " nests deeper than " + std::to_string(kMaxSceneIncludeDepth) + " files",
                 shown);
        return;
    }
    if (!includeStack_.empty() && ++includes_ > kMaxSceneIncludes) {
        tooLarge(where, fromLine, "",
                 "include of " + shown + " is one more than the " + std::to_string(kMaxSceneIncludes) +
                     " files a scene may include",
                 shown);
        return;
    }
    // The spelling was checked by the include; a symbolic link may still lead elsewhere.
    if (const std::string outside = outsideScenes(path); !outside.empty()) {
        errors_.push_back({where, fromLine, "", "", shown + " leads outside scenes/ (to " + outside + ")"});
        return;
    }
    // A folder, a FIFO or a device named like a scene file is said as such, never waited on.
    std::string text, fault;
    if (!readRegularFile(path.string(), kMaxSceneFileBytes, text, fault)) {
        errors_.push_back({where, fromLine, "", "", "cannot read " + fault});
        return;
    }
    if ((textBytes_ += text.size()) > kMaxSceneTextBytes) {
        tooLarge(where, fromLine, "",
                 "the scene's files add up to more than " + std::to_string(kMaxSceneTextBytes) + " bytes", shown);
        return;
    }
    SyntaxError syntax;
    auto doc = ParsedSceneFiles::process().parse(path.string(), shown, std::move(text), syntax);
    if (!doc) {
        errors_.push_back({syntax.file, syntax.line, "", "", syntax.message});
        return;
    }
    if (doc->empty()) {  // an empty or truncated file would load as a scene with nothing in it
        errors_.push_back({shown, 1, "", "", "the file holds no objects"});
        return;
    }
    includeStack_.push_back(shown);
    documents_.push_back(std::move(doc));
    statements(*documents_.back(), parent);
    includeStack_.pop_back();
}

bool Builder::roomForObjects(std::size_t count, const SceneStatement& st, const std::string& path) {
    if (count <= kMaxSceneObjects - objects_) {
        objects_ += count;
        return true;
    }
    tooLarge(*st.file, st.line, path, "the scene grows past " + std::to_string(kMaxSceneObjects) + " objects");
    return false;
}

std::string Builder::outsideScenes(const fs::path& file) const {
    // When no part of the way from scenes/ to the file is a link (nor "." or ".."), the file
    // lies under scenes/ wherever scenes/ itself leads: one look at each part instead of
    // reading every link of both whole paths, for each file of each build.
    const fs::path scenesDir = fs::path(engine_.dataDir()) / "scenes";
    // For scenes/days/one.scene this is days/one.scene, whose two parts are then looked at in
    // turn. A path that cannot be made relative comes out empty and takes the slower way below.
    const fs::path below = file.lexically_relative(scenesDir);
    bool plain = !below.empty();
    for (const auto& part : below) plain = plain && part != "." && part != ".." && !part.empty();
    if (plain) {
        fs::path at = scenesDir;
        for (const auto& part : below) {
            at /= part;
            std::error_code ec;
            // symlink_status looks at the entry itself; status would follow a link and hide that
            // there was one.
            const fs::file_status status = fs::symlink_status(at, ec);
            if (ec || !fs::exists(status)) return "";  // nothing there to read: said as a file that cannot be read
            if (fs::is_symlink(status)) {
                plain = false;
                break;
            }
        }
        if (plain) return "";
    }
    std::error_code ec;
    const fs::path scenes = fs::weakly_canonical(scenesDir, ec);
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return "";  // nothing there to read: said as a file that cannot be read
    // Compares whole path parts, not characters. With scenes at /d/scenes, the path
    // /d/scenes/a.scene matches all its parts and passes, while /d/scenes2/a.scene differs at the
    // third part and is returned as outside.
    const auto [end, at] = std::mismatch(scenes.begin(), scenes.end(), real.begin(), real.end());
    return end == scenes.end() ? "" : real.string();
}

void Builder::statements(const std::vector<SceneStatement>& list, GameObject* parent) {
    for (const auto& st : list) {
        if (stopped_) return;
        if (st.keyId == SceneKey::Object) {
            object(st, parent);
        } else if (st.keyId == SceneKey::Include) {
            include(st, parent);
        } else if (st.keyId == SceneKey::Material && !parent) {
            material(st);
        } else if (st.keyId == SceneKey::Rows && !parent) {
            rows(st);
        } else if (parent) {
            objectProperty(st, *parent);
        } else {
            error(st, "", "", "unknown statement '" + st.key + "' (expected object, include, material or rows)");
        }
    }
}

void Builder::include(const SceneStatement& st, GameObject* parent) {
    if (st.values.size() != 1 || !st.values[0].isText()) {
        error(st, parent ? parent->path() : "", "", "include takes one file name");
        return;
    }
    // Scenes include parts of the game's own scenes folder, never files elsewhere.
    const std::string& name = st.values[0].text;
    const fs::path asked(name);
    bool outside = name.empty() || asked.is_absolute();
    for (const auto& part : asked) outside = outside || part == "..";
    if (outside) {
        error(st, parent ? parent->path() : "", "", "include \"" + name + "\" must name a file under scenes/");
        return;
    }
    // The system would read a name only up to a zero byte: another file than the one named.
    if (hasControlCharacters(name)) {
        error(st, parent ? parent->path() : "", "",
              "a file name must not contain control characters (byte 0 included)");
        return;
    }
    buildFromFile(name, parent, *st.file, st.line);
}

void Builder::material(const SceneStatement& st) {
    if (st.values.size() != 1 || !st.values[0].isText()) {
        error(st, "", "", "material takes a name and a block");
        return;
    }
    Material& m = engine_.material(st.values[0].text);
    for (const auto& p : st.block) {
        std::string e;
        if (p.key == "color") {
            e = codec::toFloats(p, &m.color.x, 4);
            if (!e.empty() && p.values.size() == 3) e = codec::toFloats(p, &m.color.x, 3), m.color.w = 1.0f;
        } else if (p.key == "texture") {
            const SceneValue* v;
            e = codec::single(p, v);
            if (e.empty()) e = codec::toText(*v, m.texture);
        } else if (p.key == "tiling") {
            e = codec::toFloats(p, &m.tiling.x, 2);
        } else if (p.key == "emission") {
            e = codec::toFloats(p, &m.emission, 1);
            if (e.empty() && !(m.emission >= 0.0f && m.emission <= 1.0f))
                e = "emission is a share of the surface's own light, 0 to 1";
        } else if (p.key == "offset") {
            Vec2 offset{0.0f};
            e = codec::toFloats(p, &offset.x, 2);
            if (e.empty() && m.offset() != offset) m.setOffset(offset);
        } else {
            e = "unknown material property '" + p.key + "'";
        }
        if (!e.empty()) error(p, "material " + m.name(), p.key, e);
    }
}

GameObject* Builder::object(const SceneStatement& st, GameObject* parent) {
    if (copiedFrom(st)) {
        copy(st, parent);
        return nullptr;
    }
    if (st.values.size() != 1 || !st.values[0].isText()) {
        error(st, parent ? parent->path() : "", "", "object takes one name, or NAME as ORIGINAL");
        return nullptr;
    }
    const std::string& name = st.values[0].text;
    if (name.find('/') != std::string::npos) {
        error(st, parent ? parent->path() : "", "", "object name '" + name + "' must not contain '/'");
        return nullptr;
    }
    if (hasControlCharacters(name)) {
        error(st, parent ? parent->path() : "", "",
              "an object name must not contain control characters (byte 0 included)");
        return nullptr;
    }
    if (!roomForObjects(1, st, (parent ? parent->path() + "/" : "") + name)) return nullptr;
    auto owned = std::make_unique<GameObject>(engine_, name);
    GameObject* obj = owned.get();
    if (parent)
        parent->addChild(std::move(owned));
    else
        roots_.push_back(std::move(owned));
    indexObject(*obj);
    builtFrom_.emplace_back(obj, &st);
    statements(st.block, obj);
    return obj;
}

// `object NAME as ORIGINAL { differences }`: built from its long form (SceneCopy.h).
void Builder::copy(const SceneStatement& st, GameObject* parent) {
    const std::string path = (parent ? parent->path() + "/" : "") + st.values[0].text;
    std::string e;
    const GameObject* original = findObject(st.values[2], e);
    if (!original) {
        error(st, path, "",
              (e.empty() ? "a copy needs an original" : e) + " (a copy's original is an object built before it)");
        return;
    }
    const SceneStatement* from = statementOf(*original);
    if (const std::string why = whyNotCopied(*original, from, parent); !why.empty()) {
        error(st, path, "", why);
        return;
    }
    // Counted before its long form is made: a copy of a large object, made again and again,
    // would otherwise grow the memory before any object of it is built. Its objects are
    // counted as they are built.
    if (const std::size_t count = objectsIn(*original); count > kMaxSceneObjects - objects_) {
        roomForObjects(count, st, path);
        return;
    }
    if (st.values[2].text.find('/') == std::string::npos) copiesByName_.emplace_back(&st, path);
    std::shared_ptr<const SceneStatement> longForm = kept_ ? kept_->find(*from, st) : nullptr;
    if (!longForm) {
        std::vector<CopyFault> faults;
        longForm = std::make_shared<const SceneStatement>(expandCopy(*from, st, path, faults));
        for (const CopyFault& f : faults) error(*f.at, f.path, f.field, f.message);
        if (faults.empty()) made_.faultless.emplace(KeptSceneCopies::Build::Key{from, &st}, longForm);
    } else {
        made_.faultless.emplace(KeptSceneCopies::Build::Key{from, &st}, longForm);
    }
    copies_.push_back(longForm);
    // Built even with faults of its differences: the check lists every fault at once.
    if (GameObject* made = object(*copies_.back(), parent)) originalOf_.emplace(made, original);
}

std::string Builder::whyNotCopied(const GameObject& original, const SceneStatement* from,
                                  const GameObject* parent) const {
    for (const GameObject* at = &original; at; at = at->parent())
        if (const auto it = originalOf_.find(at); it != originalOf_.end())
            return "'" + original.path() + "' is part of a copy of '" + it->second->path() +
                   "': a copy is kept one level deep, so copy '" + it->second->path() + "' instead";
    for (const GameObject* at = parent; at; at = at->parent())
        if (at == &original) return "a copy cannot lie inside its original '" + original.path() + "'";
    if (!from) return "'" + original.path() + "' was not built from this scene's files";
    if (const SceneStatement* inner = copyWithin(*from))
        return "'" + original.path() + "' holds a copy (at " + *inner->file + ":" + std::to_string(inner->line) +
               "): a copy is kept one level deep";
    return "";
}

const SceneStatement* Builder::statementOf(const GameObject& obj) const {
    // From the last built: an original is most often just before its copies.
    for (auto it = builtFrom_.rbegin(); it != builtFrom_.rend(); ++it)
        if (it->first == &obj) return it->second;
    return nullptr;
}

// Duplicate names are allowed. They only make the bare name unusable as a reference, since
// findObject then sees a count above 1 and asks for a path.
void Builder::indexObject(GameObject& obj) {
    Named& n = byName_[obj.name()];
    n.object = &obj;
    ++n.count;
}

void Builder::objectProperty(const SceneStatement& st, GameObject& obj) {
    std::string e;
    Transform& t = obj.transform();
    if (st.keyId == SceneKey::Tag) {
        const SceneValue* v;
        std::string tag;
        e = codec::single(st, v);
        if (e.empty()) e = codec::toText(*v, tag);
        if (e.empty()) obj.setTag(tag);
    } else if (st.keyId == SceneKey::Layer) {
        const SceneValue* v;
        int layer = 0;
        e = codec::single(st, v);
        if (e.empty()) e = codec::toInt(*v, layer);
        if (e.empty() && (layer < 0 || layer > 31)) e = "layer must be 0-31";
        if (e.empty()) obj.setLayer(layer);
    } else if (st.keyId == SceneKey::Active) {
        const SceneValue* v;
        bool on = true;
        e = codec::single(st, v);
        if (e.empty()) e = codec::toBool(*v, on);
        if (e.empty()) obj.initActive(on);
    } else if (st.keyId == SceneKey::Pos) {
        Vec3 p = t.localPosition();
        e = codec::toFloats(st, &p.x, 3);
        if (e.empty()) t.setLocalPosition(p);
    } else if (st.keyId == SceneKey::Rot) {
        Vec3 r{0.0f};
        e = codec::toFloats(st, &r.x, 3);
        if (e.empty()) t.setLocalRotation(quatFromEulerDegrees(r));
    } else if (st.keyId == SceneKey::Scale) {
        Vec3 s = t.localScale();
        if (st.values.size() == 1) {
            e = codec::toFloat(st.values[0], s.x);
            s.y = s.z = s.x;
        } else {
            e = codec::toFloats(st, &s.x, 3);
        }
        if (e.empty()) t.setLocalScale(s);
    } else if (st.keyId == SceneKey::Comp) {
        if (st.values.size() != 1 || !st.values[0].isText()) {
            e = "comp takes one class name";
        } else if (const ComponentClass* cls = Registry::get().find(st.values[0].text); !cls) {
            e = "unknown component '" + st.values[0].text + "'";
        } else {
            pending_.push_back({&obj.initComponent(*cls), &st, &obj});
        }
    } else if (st.keyId == SceneKey::Add) {
        e = "add is a difference of a copy (object NAME as ORIGINAL { add object ... })";
    } else {
        e = "unknown object property '" + st.key + "'";
    }
    if (!e.empty()) error(st, obj.path(), "", e);
}

// `rows GameController LevelControl { ... }`: more fields of a component that another file
// declares, so a day's file carries its own rows of the director's bindings.
void Builder::rows(const SceneStatement& st) {
    if (st.values.size() != 2 || !st.values[0].isText() || !st.values[1].isText() || !st.hasBlock) {
        error(st, "", "", "rows takes an object, a component class and a block");
        return;
    }
    pendingRows_.push_back(&st);
}

// Turns each valid rows block into one more pending entry for the component it names. It must
// finish before binding starts, because bindAll asks withRows_ whose fields to watch for double
// setting.
void Builder::resolveRows() {
    for (const SceneStatement* st : pendingRows_) {
        std::string e;
        GameObject* target = findObject(st->values[0], e);
        if (!target) {
            // findObject returns null without a message for an empty path or `none`; that means no
            // object was asked for, which rows cannot accept.
            error(*st, "", "", e.empty() ? "rows need an object" : e);
            continue;
        }
        const std::string& className = st->values[1].text;
        Component* component = nullptr;
        // Entries added by earlier rows match as well, but they point to the same component. The
        // new entry is pushed after this loop, since push_back may move the vector being walked.
        for (const auto& p : pending_)
            if (&p.component->object() == target && p.component->className() == className) component = p.component;
        if (!component) {
            error(*st, target->path(), "", "rows for " + className + ", which the object does not have");
            continue;
        }
        pending_.push_back({component, st, target});
        withRows_.insert(component);
    }
}

void Builder::checkCopiesByName() {
    for (const auto& [st, path] : copiesByName_) {
        const std::string& name = st->values[2].text;
        const auto it = byName_.find(name);
        if (const int count = it == byName_.end() ? 0 : it->second.count; count > 1)
            error(
                *st, path, "",
                "the original's name '" + name + "' is not unique (" + std::to_string(count) + " objects): use a path");
    }
}

void Builder::bindAll() {
    checkCopiesByName();
    resolveRows();
    // Which block set each field: a field that a component's block and a file's rows both
    // set is a fault, not a silent override. (Within one block a field may repeat: a
    // button's onClick lines add calls.) Only a component that rows add to has more than one
    // block, so only its fields are noted.
    // The keys are the statements' own, which outlive the build.
    std::map<std::pair<const Component*, std::string_view>, const SceneStatement*> setAt;
    for (const auto& p : pending_) {
        const ComponentClass& cls = p.component->componentClass();
        for (const auto& fieldSt : p.statement->block) {
            currentStatement_ = &fieldSt;
            const FieldDef* def = cls.field(fieldSt.key);
            // Made only for an error: a scene binds tens of thousands of fields.
            const auto fault = [&](const std::string& message) {
                error(fieldSt, p.object->path(), cls.name() + "." + fieldSt.key, message);
            };
            if (withRows_.contains(p.component)) {
                const auto [at, first] =
                    setAt.emplace(std::make_pair(p.component, std::string_view(fieldSt.key)), p.statement);
                if (!first && at->second != p.statement) {
                    fault("set again (already set in the block at " + *at->second->file + ":" +
                          std::to_string(at->second->line) + ")");
                    continue;
                }
            }
            if (fieldSt.key == "enabled") {
                const SceneValue* v;
                bool on = true;
                std::string e = codec::single(fieldSt, v);
                if (e.empty()) e = codec::toBool(*v, on);
                if (!e.empty()) fault(e);
                p.component->initEnabled(on);
                continue;
            }
            if (!def) {
                fault("unknown field of " + cls.name());
                continue;
            }
            if (fieldSt.hasBlock) {
                fault("a field takes values, not a block");
                continue;
            }
            const bool shortForm = fieldSt.values.empty() && def->bindsOne;
            const std::string e = def->assign(*p.component, shortForm ? shortFormOf(fieldSt) : fieldSt, *this);
            if (!e.empty()) fault(e + " (expects " + def->expects + ")");
        }
    }
    currentStatement_ = nullptr;
}

const SceneStatement& Builder::shortFormOf(const SceneStatement& field) {
    shortForm_.key = field.key;
    shortForm_.keyId = field.keyId;
    shortForm_.line = field.line;
    shortForm_.file = field.file;
    shortForm_.values.resize(1);
    SceneValue& name = shortForm_.values[0];
    name.kind = SceneValue::Kind::Word;
    name.text = field.key;
    name.line = field.line;
    return shortForm_;
}

// Null with `error` left untouched means that no object was asked for; null with a message means
// the lookup failed. A bare name is searched in the whole tree, while anything with a slash is
// walked down from the roots.
GameObject* Builder::findObject(const SceneValue& value, std::string& error) {
    if (!value.isText()) {
        error = "expected an object path, found " + value.text;
        return nullptr;
    }
    const std::string& path = value.text;
    if (path.empty() || path == "none") return nullptr;
    if (path.find('/') == std::string::npos) {
        const auto it = byName_.find(path);
        const int count = it == byName_.end() ? 0 : it->second.count;
        if (count == 1) return it->second.object;
        error = count == 0 ? "no object named '" + path + "' in the scene"
                           : "name '" + path + "' is not unique (" + std::to_string(count) + " objects): use a path";
        return nullptr;
    }
    std::string_view rest(path);
    // A leading slash ties the search to the roots: `Canvas` finds a unique object at any depth,
    // `/Canvas` only a root.
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    GameObject* current = nullptr;
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        GameObject* next = nullptr;
        // Matches are counted instead of stopping at the first, so two siblings with one name are
        // reported as ambiguous and not picked by order.
        int matches = 0;
        if (!current) {
            for (const auto& r : roots_)
                if (r->name() == part) next = r.get(), ++matches;
        } else {
            for (const auto& c : current->children())
                if (c->name() == part) next = c.get(), ++matches;
        }
        if (matches == 0) {
            error = "no object at '" + path + "' ('" + std::string(part) + "' not found)";
            return nullptr;
        }
        if (matches > 1) {
            error = "path '" + path + "' is ambiguous at '" + std::string(part) + "'";
            return nullptr;
        }
        current = next;
        // For `Canvas/pausepanel` the first round leaves `pausepanel`; the second finds no slash
        // and leaves nothing, which ends the loop.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return current;
}

// Asks the engine, where material statements are applied in the first pass, so during binding a
// material may be declared after the component that uses it.
Material* Builder::findMaterial(const std::string& name, std::string& error) {
    Material* m = engine_.findMaterial(name);
    if (!m) error = "no material named '" + name + "' (declare it with: material " + name + " { ... })";
    return m;
}

std::string Builder::checkClip(const std::string& name) {
    const fs::path dir = fs::path(engine_.dataDir()) / "audio";
    if (!audio_) audio_ = &AudioFolder::of(dir);
    if (isVoiceClip(name)) {  // spoken in at least one language
        const fs::path voices = dir / kVoiceClipPrefix;
        if (audio_->anyLanguageSpeaks(name.substr(kVoiceClipPrefix.size()))) return {};
        return "no sound clip '" + name + "' in any language's folder of " + voices.string();
    }
    if (audio_->holds(name)) return {};
    return "no sound clip '" + name + "' in " + dir.string();
}

std::string Builder::checkStepCall(const StepCall& call) {
    if (!call.target) return {};
    const ComponentClass* cls = Registry::get().find(call.component);
    if (!cls) return "unknown component '" + call.component + "'";
    const StepDef* step = cls->step(call.step);
    if (!step) return call.component + " has no step '" + call.step + "'";
    if (step->arg == StepArg::None && call.arg) return call.component + "." + call.step + " takes no argument";
    if (step->arg != StepArg::None && !call.arg) return call.component + "." + call.step + " needs an argument";
    if (!call.target->component(call.component)) return "object '" + call.target->path() + "' has no " + call.component;
    return {};
}

// A type that is not registered falls back to the implementation's own type name, which may be
// hard to read.
std::string Builder::typeName(const std::type_info& type) const {
    const ComponentClass* cls = Registry::get().find(std::type_index(type));
    return cls ? cls->name() : type.name();
}

}  // namespace

bool buildScene(Engine& engine, const std::string& name, const std::string* text,
                std::vector<std::unique_ptr<GameObject>>& roots, std::vector<SceneError>& errors) {
    const std::size_t before = errors.size();
    Builder builder(engine, errors, KeptSceneCopies::process().of(name));
    if (text)
        builder.buildFromText(name, *text);
    else
        builder.buildFromFile(name, nullptr, "", 0);
    // Bind even when building found faults: the check lists every fault of a file at once.
    builder.bindAll();
    if (errors.size() != before) return false;
    roots = builder.takeRoots();
    KeptSceneCopies::process().keep(name, builder.keptCopies());
    return true;
}

}  // namespace td
