#include "platform/SceneSyntax.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace td {

namespace {

struct Token {
    enum class Kind { Word, Number, String, Open, Close, ListOpen, ListClose, Newline, End };
    Kind kind = Kind::End;
    // The token as written, seen in the file's own text: a word or a number is copied once,
    // into the value that keeps it. Only a string with escapes is spelled out in `unescaped`.
    std::string_view text;
    std::string unescaped;
    double number = 0.0;
    float single = 0.0f;
    bool singleInRange = false;
    int line = 0;
};

class Lexer {
public:
    explicit Lexer(const std::string& text) : text_(text) {}

    bool next(Token& token, std::string& error) {
        skipBlanks();
        token.kind = Token::Kind::End;
        token.text = {};
        token.number = 0.0;
        token.single = 0.0f;
        token.singleInRange = false;
        token.line = line_;
        if (pos_ >= text_.size()) {
            token.kind = Token::Kind::End;
            return true;
        }
        const char c = text_[pos_];
        if (c == '\n' || c == ';') {  // ';' ends a statement as a line break does
            ++pos_;
            if (c == '\n') ++line_;
            token.kind = Token::Kind::Newline;
            return true;
        }
        if (c == '{' || c == '}' || c == '[' || c == ']') {
            ++pos_;
            token.kind = c == '{'   ? Token::Kind::Open
                         : c == '}' ? Token::Kind::Close
                         : c == '[' ? Token::Kind::ListOpen
                                    : Token::Kind::ListClose;
            return true;
        }
        if (c == '"') return readString(token, error);
        return readWord(token, error);
    }

private:
    // Commas count as blanks, so `1, 2` and `1 2` read the same. A # comment stops short of its
    // line break, which must remain to end the statement.
    void skipBlanks() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\r' || c == ',') {
                ++pos_;
            } else if (c == '#') {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    bool readString(Token& token, std::string& error) {
        ++pos_;
        token.kind = Token::Kind::String;
        // Most strings hold no escape: the token is then their text in the file.
        const std::size_t begin = pos_;
        const std::size_t run = text_.find_first_of("\"\\\n", pos_);
        if (run != std::string::npos && text_[run] == '"') {
            token.text = std::string_view(text_).substr(begin, run - begin);
            pos_ = run + 1;
            return true;
        }
        token.unescaped.clear();
        while (pos_ < text_.size() && text_[pos_] != '"') {
            // The plain run up to the next quote, escape or line end goes in at once.
            const std::size_t next = text_.find_first_of("\"\\\n", pos_);
            const std::size_t end = next == std::string::npos ? text_.size() : next;
            token.unescaped.append(text_, pos_, end - pos_);
            pos_ = end;
            if (pos_ >= text_.size() || text_[pos_] == '"') break;
            char c = text_[pos_++];
            if (c == '\n') {
                error = "string not closed before the end of the line";
                return false;
            }
            if (pos_ < text_.size()) {  // a backslash
                const char e = text_[pos_++];
                c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
            }
            token.unescaped += c;
        }
        if (pos_ >= text_.size()) {
            error = "string not closed before the end of the file";
            return false;
        }
        ++pos_;
        token.text = token.unescaped;
        return true;
    }

    // The characters that end a word, by byte.
    static constexpr std::array<bool, 256> kEndsAWord = [] {
        // Built at compile time, so the word loop needs one table look for each character.
        std::array<bool, 256> ends{};
        for (const unsigned char c : std::string_view(" \t\n\r\v\f{}[]\"#,;")) ends[c] = true;
        return ends;
    }();

    bool readWord(Token& token, std::string& error) {
        const size_t begin = pos_;
        while (pos_ < text_.size() && !kEndsAWord[static_cast<unsigned char>(text_[pos_])]) ++pos_;
        token.text = std::string_view(text_).substr(begin, pos_ - begin);
        if (token.text.empty()) {
            error = "unexpected character";
            return false;
        }
        const char first = token.text[0];
        if (std::isdigit(static_cast<unsigned char>(first)) || first == '-' || first == '+' || first == '.') {
            if (readPlainNumber(token) || readNumberByStrtod(token)) {
                token.kind = Token::Kind::Number;
                return true;
            }
        }
        token.kind = Token::Kind::Word;
        return true;
    }

    // What nearly every number in a scene is: a decimal that both a double and a normal float
    // hold, read by from_chars (correctly rounded, like strtod and strtof). Any other decimal
    // (out of range, subnormal as a float) is left to strtod and strtof.
    // (The browser build's standard library has no from_chars for floating point.)
    static bool readPlainNumber(Token& token) {
#if !defined(__cpp_lib_to_chars)
        (void)token;
        return false;
#else
        const char* first = token.text.data();
        const char* last = first + token.text.size();
        if (*first == '+') {  // strtod takes a plus sign (not before a minus); from_chars none
            ++first;
            // A lone `+` and `+-5` are refused here; strtod refuses them as well, so they end up
            // as words.
            if (first == last || *first == '-') return false;
        }
        double number = 0.0;
        float single = 0.0f;
        const auto d = std::from_chars(first, last, number);
        const auto f = std::from_chars(first, last, single);
        // Both reads must use up the whole text. For `0x10` from_chars stops after the 0, so the
        // text goes to strtod, which reads it as 16.
        if (d.ec != std::errc() || d.ptr != last || f.ec != std::errc() || f.ptr != last) return false;
        if (!std::isfinite(number) || (single != 0.0f && !std::isnormal(single))) return false;
        token.number = number;
        token.single = single;
        token.singleInRange = true;
        return true;
#endif
    }

    static bool readNumberByStrtod(Token& token) {
        // Decimals only: strtod would also read "0x10" as 16 and "-inf" or "nan", which no
        // scene means; such a word stays a word, and a field wanting a number says so.
        if (token.text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
        const std::string word(token.text);  // strtod reads up to a zero byte
        char* end = nullptr;
        const double v = std::strtod(word.c_str(), &end);
        if (!end || *end != '\0') return false;
        token.number = v;
        errno = 0;
        token.single = std::strtof(word.c_str(), nullptr);
        token.singleInRange = std::isfinite(token.single) && !(errno == ERANGE && token.single != 0.0f);
        return true;
    }

    // A reference, so the caller's text must outlive the Lexer.
    const std::string& text_;
    size_t pos_ = 0;
    int line_ = 1;
};

class Parser {
public:
    Parser(const std::string& text, std::shared_ptr<const std::string> file) : lexer_(text), file_(std::move(file)) {}

    bool parse(std::vector<SceneStatement>& out, SyntaxError& error) {
        if (!advance()) return fail(error);
        if (!statements(out, /*inBlock=*/false)) return fail(error);
        return true;
    }

private:
    bool fail(SyntaxError& error) {
        error.file = *file_;
        // errorLine_ is set by the Parser's own faults. A fault from the Lexer leaves it 0, and
        // the line of the token being read is used.
        error.line = errorLine_ ? errorLine_ : current_.line;
        error.message = message_;
        return false;
    }

    bool advance() {
        std::string err;
        if (!lexer_.next(current_, err)) {
            message_ = err;
            return false;
        }
        return true;
    }

    // Always returns false, so that callers can report and give up in one return.
    bool error(std::string message) {
        message_ = std::move(message);
        errorLine_ = current_.line;
        return false;
    }

    bool statements(std::vector<SceneStatement>& out, bool inBlock) {
        while (true) {
            while (current_.kind == Token::Kind::Newline)
                if (!advance()) return false;
            if (current_.kind == Token::Kind::End) {
                if (inBlock) return error("block not closed with '}' before the end of the file");
                return true;
            }
            if (current_.kind == Token::Kind::Close) {
                if (!inBlock) return error("'}' without a matching '{'");
                return advance();
            }
            if (current_.kind != Token::Kind::Word)
                return error("expected a key word at the start of a statement, found '" + std::string(current_.text) +
                             "'");
            SceneStatement st;
            st.setKey(current_.text);
            st.line = current_.line;
            st.file = file_;
            if (!advance()) return false;
            if (!values(st)) return false;
            out.push_back(std::move(st));
        }
    }

    // A statement's values are gathered in one list kept for the whole parse, then moved into
    // the statement at their exact count: parsed files are kept for the process, so no room is
    // left over, and a statement still takes one allocation for its values.
    bool values(SceneStatement& st) {
        gathered_.clear();
        while (true) {
            switch (current_.kind) {
                case Token::Kind::Newline:
                case Token::Kind::End:
                    takeGathered(st);
                    return true;
                case Token::Kind::Close:
                    takeGathered(st);
                    return true;  // "comp X { field 1 }" on one line
                case Token::Kind::Open: {
                    takeGathered(st);  // before the block's statements gather theirs
                    st.hasBlock = true;
                    if (++depth_ > kMaxDepth) return error("blocks nested deeper than " + std::to_string(kMaxDepth));
                    if (!advance()) return false;
                    const bool ok = statements(st.block, /*inBlock=*/true);
                    --depth_;
                    return ok;
                }
                default: {
                    if (!value(gathered_.emplace_back())) return false;
                }
            }
        }
    }

    void takeGathered(SceneStatement& st) {
        st.values.reserve(gathered_.size());
        for (SceneValue& v : gathered_) st.values.push_back(std::move(v));
        gathered_.clear();
    }

    bool value(SceneValue& v) {
        v.line = current_.line;
        switch (current_.kind) {
            case Token::Kind::Number:
                v.kind = SceneValue::Kind::Number;
                v.text = current_.text;
                v.number = current_.number;
                v.single = current_.single;
                v.singleInRange = current_.singleInRange;
                return advance();
            case Token::Kind::Word:
                v.kind = SceneValue::Kind::Word;
                v.text = current_.text;
                return advance();
            case Token::Kind::String:
                v.kind = SceneValue::Kind::String;
                v.text = current_.text;
                return advance();
            case Token::Kind::ListOpen: {
                v.kind = SceneValue::Kind::List;
                if (depth_ + 1 > kMaxDepth) return error("lists nested deeper than " + std::to_string(kMaxDepth));
                if (!advance()) return false;
                while (true) {
                    while (current_.kind == Token::Kind::Newline)
                        if (!advance()) return false;
                    if (current_.kind == Token::Kind::ListClose) return advance();
                    if (current_.kind == Token::Kind::End) return error("list not closed with ']'");
                    if (current_.kind == Token::Kind::Open || current_.kind == Token::Kind::Close)
                        return error("braces are not allowed inside a list");
                    ++depth_;
                    const bool ok = value(v.items.emplace_back());
                    --depth_;
                    if (!ok) return false;
                }
            }
            case Token::Kind::ListClose:
                return error("']' without a matching '['");
            default:
                return error("unexpected token");
        }
    }

    // Deeper nesting than any scene needs is a fault of the file, caught before it can
    // exhaust the stack.
    static constexpr int kMaxDepth = 64;

    Lexer lexer_;
    int depth_ = 0;
    std::shared_ptr<const std::string> file_;
    Token current_;
    std::string message_;
    int errorLine_ = 0;
    // Values of the statement being read; emptied into it before a nested block starts.
    std::vector<SceneValue> gathered_;
};

}  // namespace

SceneKey sceneKeyOf(std::string_view key) {
    // By length first: most statements are a component's fields, and a field's name is then
    // compared with two words at most.
    const auto either = [&](std::string_view a, SceneKey ida, std::string_view b, SceneKey idb) {
        return key == a ? ida : key == b ? idb : SceneKey::Other;
    };
    switch (key.size()) {
        case 3:
            return key == "tag"   ? SceneKey::Tag
                   : key == "pos" ? SceneKey::Pos
                   : key == "rot" ? SceneKey::Rot
                   : key == "add" ? SceneKey::Add
                                  : SceneKey::Other;
        case 4:
            return either("comp", SceneKey::Comp, "rows", SceneKey::Rows);
        case 5:
            return either("layer", SceneKey::Layer, "scale", SceneKey::Scale);
        case 6:
            return either("object", SceneKey::Object, "active", SceneKey::Active);
        case 7:
            return key == "include" ? SceneKey::Include : SceneKey::Other;
        case 8:
            return key == "material" ? SceneKey::Material : SceneKey::Other;
        default:
            return SceneKey::Other;
    }
}

// The statements share ownership of `file`, so the name lives as long as they do. On failure `out`
// may already hold the statements completed before the fault.
bool parseSceneText(const std::string& text, const std::shared_ptr<const std::string>& file,
                    std::vector<SceneStatement>& out, SyntaxError& error) {
    Parser parser(text, file);
    return parser.parse(out, error);
}

}  // namespace td
