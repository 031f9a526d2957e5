/*
 * A recursive-descent reader over one string: TReader moves a single position through the text,
 * and Value looks at the next character to choose object, array, string, null, boolean or number,
 * calling itself for nested values. Each value keeps in source the exact slice of text it was read
 * from, taken once its parse has ended. ReadJson reads one value and then requires the position to
 * be at the end of the text. No whitespace is skipped anywhere, so a space or line break between
 * tokens fails. Every error throws std::runtime_error with the offset.
 */
#include "tests/cli/json_reader.h"

#include <stdexcept>

namespace {

class TReader {
public:
    explicit TReader(const std::string& text) : text_(text) {}

    TJson Value() {
        // The start is taken before any nested call so that source covers the whole value: for
        // {"a":1} it is all seven characters.
        const std::size_t start = pos_;
        TJson v;
        const char c = Peek();
        if (c == '{') {
            v.kind = TJson::TKind::Object;
            ++pos_;
            if (Peek() != '}') {
                do {
                    const TJson key = Value();
                    if (key.kind != TJson::TKind::String) Fail("object key");
                    Expect(':');
                    // members is a std::map, so a repeated key keeps only its last value.
                    v.members[key.text] = Value();
                } while (Accept(','));
            }
            Expect('}');
        } else if (c == '[') {
            v.kind = TJson::TKind::Array;
            ++pos_;
            if (Peek() != ']') {
                do v.items.push_back(Value());
                while (Accept(','));
            }
            Expect(']');
        } else if (c == '"') {
            v.kind = TJson::TKind::String;
            v.text = String();
        } else if (text_.compare(pos_, 4, "null") == 0) {
            pos_ += 4;
        } else if (text_.compare(pos_, 4, "true") == 0 || text_.compare(pos_, 5, "false") == 0) {
            v.kind = TJson::TKind::Bool;
            pos_ += text_[pos_] == 't' ? 4 : 5;
        } else {
            v.kind = TJson::TKind::Number;
            while (pos_ < text_.size() && std::string_view("+-.0123456789eE").find(text_[pos_]) != std::string::npos)
                ++pos_;
            if (pos_ == start) Fail("value");
        }
        v.source = text_.substr(start, pos_ - start);
        return v;
    }

    void End() {
        if (pos_ != text_.size()) Fail("end of text");
    }

private:
    std::string String() {
        Expect('"');
        std::string out;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            if (c == '\\') {
                if (pos_ >= text_.size()) Fail("escape");
                // Any escaped character other than n, t and u, such as \" or \\, is kept as
                // itself.
                c = text_[pos_++];
                if (c == 'n') c = '\n';
                else if (c == 't') c = '\t';
                else if (c == 'u') {
                    c = static_cast<char>(std::stoi(text_.substr(pos_, 4), nullptr, 16));
                    pos_ += 4;
                }
            }
            out += c;
        }
        Expect('"');
        return out;
    }
    char Peek() const {
        if (pos_ >= text_.size()) throw std::runtime_error("JSON ends early");
        return text_[pos_];
    }
    bool Accept(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) return ++pos_, true;
        return false;
    }
    void Expect(char c) {
        if (!Accept(c)) Fail(std::string("'") + c + "'");
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error("JSON: expected " + what + " at " + std::to_string(pos_));
    }

    // Only a reference is held, so the text must outlive the reader; ReadJson keeps it alive for
    // the whole parse.
    const std::string& text_;
    std::size_t pos_ = 0;
};

}  // namespace

TJson ReadJson(const std::string& text) {
    TReader reader(text);
    TJson value = reader.Value();
    // Without this check, trailing text such as the 2 in "1 2" would pass unnoticed.
    reader.End();
    return value;
}
