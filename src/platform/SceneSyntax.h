#pragma once
// The syntax of scene files: statements of a key, values to the end of the line, and an
// optional block in braces.
//
//     object Door {                 # a statement with a block
//       pos 0 0 4.5                 # values: numbers, words, "strings", [lists]
//       comp doorOpen { }
//     }
//
// ';' ends a statement like a line break; lists in brackets may span lines; '#' starts a
// comment; commas are blanks.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace td {

struct SceneValue {
    enum class Kind { Number, Word, String, List };
    Kind kind = Kind::Word;
    // A number as single precision, parsed from its text directly like the game's floats (not
    // rounded from `number`), once when the file is read; false when no float holds it. (Next
    // to `kind` and `line`, in what would be padding: parsed files are kept.)
    float single = 0.0f;
    std::string text;  // as written (numbers too), or the string's contents
    double number = 0.0;
    std::vector<SceneValue> items;
    int line = 0;
    bool singleInRange = false;

    bool isNumber() const { return kind == Kind::Number; }
    bool isText() const { return kind == Kind::Word || kind == Kind::String; }
    bool isList() const { return kind == Kind::List; }
};

// The keys a builder tells apart, known when a file is read: a scene has thousands of
// statements, and each was compared as text against the words below, one after the other.
enum class SceneKey : unsigned char {
    Other,
    Object,
    Include,
    Material,
    Rows,
    Tag,
    Layer,
    Active,
    Pos,
    Rot,
    Scale,
    Comp,
    Add
};

SceneKey sceneKeyOf(std::string_view key);

struct SceneStatement {
    std::string key;
    std::vector<SceneValue> values;
    std::vector<SceneStatement> block;
    bool hasBlock = false;
    SceneKey keyId = SceneKey::Other;  // always sceneKeyOf(key): set through setKey
    int line = 0;
    std::shared_ptr<const std::string> file;

    void setKey(std::string_view k) {
        key = k;
        keyId = sceneKeyOf(k);
    }
};

struct SyntaxError {
    std::string file;
    int line = 0;
    std::string message;
};

// Parses the text of one file. On failure returns false and fills `error`.
bool parseSceneText(const std::string& text, const std::shared_ptr<const std::string>& file,
                    std::vector<SceneStatement>& out, SyntaxError& error);

}  // namespace td
