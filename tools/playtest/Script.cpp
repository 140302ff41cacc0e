/*
 * Turns the text of a script into a flat list of commands, at most one from each line apart from
 * includes. The text, from a file or standard input, is split line by line into tokens; the first
 * token picks the command, and the branch for it checks the arguments and records how many tokens
 * it used, so that leftovers can be refused. An include parses its file by the same route and puts
 * the commands in its place. One error slot is shared by all levels: the first error fills it and
 * ends the parsing everywhere. The commands read before an error are still returned, so the caller
 * must look at the error first.
 */
#include "Script.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace playtest {

namespace {

// The quotes are gone from the text, so the flag is all that tells "50" the text from 50 the
// number, or a quoted name from a keyword.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and double-quoted strings; `#` outside a string starts a comment.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // The carriage return counts as blank, so that a file with Windows line ends does not
        // carry one into its last word.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // Pushed even when nothing stands between the quotes, so "" is an argument of its own.
            Token t{"", true};
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '\\' && i < line.size()) {
                    t.text += line[i++];
                } else if (d == '"') {
                    closed = true;
                    break;
                } else {
                    t.text += d;
                }
            }
            if (!closed) {
                error = "a string is not closed";
                return false;
            }
            out.push_back(std::move(t));
        } else {
            Token t;
            // A # ends a word even without a space before it, so door#2 is read as door. A quote
            // inside a word is an ordinary character; it opens a string only at the start of a
            // token.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                t.text += line[i++];
            out.push_back(std::move(t));
        }
    }
    return true;
}

// True only when the whole word is a number: 2.5 and -3 pass, 5s does not. On a failure after the
// strtod call, out has still been written, with 5 in the case of 5s, so callers go by the result
// and not by the value.
bool number(const Token& t, double& out) {
    if (t.quoted || t.text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(t.text.c_str(), &end);
    return end && *end == '\0';
}

struct Form {
    const char* word;
    Command::Kind kind;
};
// Commands of a single word. A row here is all the parsing a new one needs.
constexpr Form kSimple[] = {
    {"offline", Command::Kind::Offline},       {"online", Command::Kind::Online},
    {"background", Command::Kind::Background}, {"foreground", Command::Kind::Foreground},
    {"relaunch", Command::Kind::Relaunch},     {"buttons", Command::Kind::Buttons},
};
// Commands that take one number after the word.
constexpr Form kSeconds[] = {
    {"wait", Command::Kind::Wait},
    {"monkey", Command::Kind::Monkey},
    {"memory", Command::Kind::Memory},
    {"clock", Command::Kind::Clock},
};
// A turn on the spot takes well under a second; one that has not come round in a few seconds is stuck.
constexpr double kFaceWithin = 5;

struct CondForm {
    const char* word;
    Condition::Kind kind;
    // parseCondition checks the token count against this before it reads any argument.
    int args;  // after the word
};
constexpr CondForm kConditions[] = {
    {"scene", Condition::Kind::Scene, 1},   {"shown", Condition::Kind::Shown, 1},
    {"hidden", Condition::Kind::Hidden, 1}, {"button", Condition::Kind::Button, 1},
    {"key", Condition::Kind::Key, 2},       {"text", Condition::Kind::Text, 2},
    {"log", Condition::Kind::Log, 1},       {"near", Condition::Kind::Near, 2},
    {"inside", Condition::Kind::Inside, 1},
};

// Parses a condition from tokens[at..]; returns the index after it, or 0 on error.
size_t parseCondition(const std::vector<Token>& t, size_t at, Condition& c, std::string& error) {
    // Reached by a bare expect or until, whose condition would start past the end.
    if (at >= t.size()) {
        error = "a condition is missing";
        return 0;
    }
    for (const CondForm& f : kConditions) {
        // Keywords count only without quotes, so expect "scene" is an unknown condition.
        if (t[at].text != f.word || t[at].quoted) continue;
        // The last argument sits at index at + args. For expect key coins 5, at is 1 and args is
        // 2, so index 3 must exist, and the four tokens just suffice.
        if (at + f.args >= t.size()) {
            error = std::string("\"") + f.word + "\" needs " + (f.args == 1 ? "a name" : "a name and a value");
            return 0;
        }
        c.kind = f.kind;
        // A log condition has no name; its one argument goes into the value.
        if (f.kind == Condition::Kind::Log) {
            if (!t[at + 1].quoted) {
                error = "log takes a quoted part of a line";
                return 0;
            }
            c.value = t[at + 1].text;
            return at + 2;
        }
        c.name = t[at + 1].text;
        if (f.kind == Condition::Kind::Near) {
            if (!number(t[at + 2], c.metres) || c.metres <= 0) {
                error = "near takes a name and metres";
                return 0;
            }
            return at + 3;
        }
        if (f.args == 2) {
            c.value = t[at + 2].text;
            // Keeps apart key coins 5 and key coins "5", whose value reads the same.
            c.valueIsText = t[at + 2].quoted;
            if (f.kind == Condition::Kind::Text && !c.valueIsText) {
                error = "text takes a quoted text";
                return 0;
            }
        }
        // The word itself plus its arguments. It is never 0, which leaves 0 free to mean an error.
        return at + 1 + f.args;
    }
    error = "unknown condition \"" + t[at].text + "\"";
    return 0;
}

}  // namespace

// Parses one file's text. The folder is the base for its includes, and the depth counts how far
// they are nested.
std::vector<Command> parseText(const std::string& text, const std::string& file, const std::filesystem::path& dir,
                               std::optional<ParseError>& error, int depth) {
    std::vector<Command> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Only the first error is kept, so one found in an included file keeps that file's name and
    // line.
    auto fail = [&](const std::string& message) {
        if (!error) error = ParseError{file, lineNo, message};
    };
    while (!error && std::getline(in, line)) {
        ++lineNo;
        std::vector<Token> t;
        std::string why;
        if (!tokenize(line, t, why)) {
            fail(why);
            break;
        }
        // Blank lines and lines of comment give no command but are counted, so the line numbers
        // match the file.
        if (t.empty()) continue;
        Command c;
        c.file = file;
        c.line = lineNo;
        c.source = line;
        const std::string& w = t[0].text;
        size_t used = 1;
        bool known = false;
        for (const Form& f : kSimple)
            if (w == f.word) {
                c.kind = f.kind;
                known = true;
            }
        for (const Form& f : kSeconds)
            if (w == f.word) {
                c.kind = f.kind;
                known = true;
                // Without a valid number the break leaves only this loop over the table; the error
                // check further down is what ends the parsing.
                if (t.size() < 2 || !number(t[1], c.number)) {
                    fail(w + " takes a number");
                    break;
                }
                // Only clock may take a negative number.
                if (c.kind != Command::Kind::Clock && c.number < 0) fail(w + " takes a number of at least 0");
                used = 2;
                // monkey S sparing NAME ...: the buttons it must not touch.
                if (c.kind == Command::Kind::Monkey && t.size() > 2 && t[2].text == "sparing" && !t[2].quoted) {
                    if (t.size() < 4) fail("monkey ... sparing takes at least one name");
                    for (size_t k = 3; k < t.size(); ++k) c.spared.push_back(t[k].text);
                    // The names run to the end of the line, so nothing can be left over.
                    used = t.size();
                }
            }
        if (w == "tap" || w == "hold" || w == "shot") {
            known = true;
            c.kind = w == "tap" ? Command::Kind::Tap : w == "hold" ? Command::Kind::Hold : Command::Kind::Shot;
            if (t.size() < 2) {
                fail(w + " takes a name");
                break;
            }
            c.name = t[1].text;
            used = 2;
            if (c.kind == Command::Kind::Hold) {
                // No break is needed after this failure: used may now point past the tokens, but
                // the error is looked at before used is.
                if (t.size() < 3 || !number(t[2], c.number)) fail("hold takes a name and seconds");
                used = 3;
            }
        } else if (w == "go" || w == "follow" || w == "place" || w == "face") {
            known = true;
            c.kind = w == "go"       ? Command::Kind::Go
                     : w == "follow" ? Command::Kind::Follow
                     : w == "place"  ? Command::Kind::Place
                                     : Command::Kind::Face;
            // Set before the arguments are read, so that a within on the line replaces it.
            if (c.kind == Command::Kind::Face) c.within = kFaceWithin;
            // Unlike tap, hold and shot, these four refuse a name in quotes.
            if (t.size() < 2 || t[1].quoted) {
                fail(w + " takes a name");
                break;
            }
            c.name = t[1].text;
            used = 2;
            if (c.kind == Command::Kind::Follow) {
                if (t.size() < 3 || !number(t[2], c.number) || c.number <= 0) fail("follow takes a name and seconds");
                used = 3;
            } else if ((c.kind == Command::Kind::Go || c.kind == Command::Kind::Face) && used < t.size() &&
                       t[used].text == "within") {
                if (used + 1 >= t.size() || !number(t[used + 1], c.within) || c.within <= 0)
                    fail("within takes seconds");
                used += 2;
            }
        } else if (w == "stick") {
            known = true;
            c.kind = Command::Kind::Stick;
            // The size is tested first, and the || stops there, so no missing token is read.
            if (t.size() < 4 || !number(t[1], c.x) || !number(t[2], c.y) || !number(t[3], c.number))
                fail("stick takes X Y SECONDS");
            used = 4;
        } else if (w == "set") {
            known = true;
            c.kind = Command::Kind::Set;
            if (t.size() < 3) {
                fail("set takes a key and a value");
                break;
            }
            c.name = t[1].text;
            // set coins 50 stores a number, while set coins "50" and set name Bob store text. The
            // written form is kept in text in each case.
            c.textValue = t[2].quoted || !number(t[2], c.number);
            c.text = t[2].text;
            used = 3;
        } else if (w == "remote") {
            known = true;
            c.kind = Command::Kind::Remote;
            if (t.size() < 3) {
                fail("remote takes a key and a value");
                break;
            }
            c.name = t[1].text;
            c.text = t[2].text;
            // As for set, except that a bare true or false is not marked as text either; what was
            // written can then be read from text.
            c.textValue = t[2].quoted || (c.text != "true" && c.text != "false" && !number(t[2], c.number));
            used = 3;
        } else if (w == "ads") {
            known = true;
            c.kind = Command::Kind::Ads;
            if (t.size() < 3 || (t[1].text != "A" && t[1].text != "B") ||
                (t[2].text != "fill" && t[2].text != "nofill" && t[2].text != "showfail" && t[2].text != "failstart")) {
                fail("ads takes A or B, then fill, nofill, showfail or failstart");
                break;
            }
            c.name = t[1].text;
            c.text = t[2].text;
            used = 3;
        } else if (w == "expect" || w == "until") {
            known = true;
            c.kind = w == "expect" ? Command::Kind::Expect : Command::Kind::Until;
            used = parseCondition(t, 1, c.condition, why);
            if (!used) {
                fail(why);
                break;
            }
            // Only until may wait. After expect, the word within is left over and refused as
            // unexpected.
            if (c.kind == Command::Kind::Until && used < t.size() && t[used].text == "within") {
                if (used + 1 >= t.size() || !number(t[used + 1], c.within)) fail("within takes seconds");
                used += 2;
            }
        } else if (w == "include") {
            if (t.size() != 2) {
                fail("include takes a file");
                break;
            }
            // Ends a file that includes itself, directly or in a ring, which would otherwise
            // recurse without limit. An include met at depth 8 is still followed, one at depth 9
            // is not.
            if (depth > 8) {
                fail("includes nest too deep");
                break;
            }
            // Relative to the folder of the including file, not to the working directory; an
            // absolute path replaces the folder.
            std::filesystem::path p = dir / t[1].text;
            std::ifstream f(p);
            if (!f) {
                fail("cannot read " + p.string());
                break;
            }
            std::stringstream ss;
            ss << f.rdbuf();
            // The inner commands carry their own file and line, and includes inside that file
            // start from its own folder.
            auto inner = parseText(ss.str(), p.string(), p.parent_path(), error, depth + 1);
            out.insert(out.end(), inner.begin(), inner.end());
            // The include itself gives no command, so the checks below are skipped; an error from
            // inside stops the loop at its condition.
            continue;
        }
        // Comes before the other two checks, so that a bad argument is reported as such and used
        // is trusted only after a branch has succeeded.
        if (error) break;
        if (!known) {
            fail("unknown command \"" + w + "\"");
            break;
        }
        // Catches extra arguments: tap Play now uses two tokens and fails on "now".
        if (used < t.size()) {
            fail("unexpected \"" + t[used].text + "\"");
            break;
        }
        out.push_back(std::move(c));
    }
    return out;
}

// Reads the script from a file, or from standard input when the path is "-"; includes then start
// from the working directory.
std::vector<Command> parseScript(const std::string& path, std::optional<ParseError>& error) {
    std::stringstream ss;
    std::filesystem::path dir = ".";
    if (path == "-") {
        ss << std::cin.rdbuf();
    } else {
        std::ifstream f(path);
        if (!f) {
            error = ParseError{path, 0, "cannot read the script"};
            return {};
        }
        ss << f.rdbuf();
        // For a bare file name this is empty, and includes then resolve against the working
        // directory.
        dir = std::filesystem::path(path).parent_path();
    }
    return parseText(ss.str(), path, dir, error);
}

}  // namespace playtest
