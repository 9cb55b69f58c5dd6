/*
 * Turns a CID-based OpenType feature file into a flat list of substitutions in two passes.
 * Tokenize splits the text into words and single punctuation tokens and drops '#' comments. Parser
 * then walks the tokens statement by statement, keeping the current feature tag and the classes
 * defined so far, so a class must be defined before a rule uses it. Unhandled forms raise
 * BuildError with the path and token position.
 */
#include "FeatureFile.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

#include "BuildError.h"
#include "TextInput.h"

namespace FeatureFile {

namespace {

// Words, CIDs ("\12"), class names ("@NUM"), and the punctuation [ ] { } ; ' =
std::vector<std::string> Tokenize(const std::string& text) {
  std::vector<std::string> tokens;
  std::string current;
  auto flush = [&] {
    if (!current.empty()) tokens.push_back(std::move(current));
    current.clear();
  };
  bool comment = false;
  for (const char c : text) {
    if (comment) {
      // The newline that ends a comment is itself dropped; the flush already happened at the '#'.
      comment = c != '\n';
      continue;
    }
    if (c == '#') {
      flush();
      comment = true;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      flush();
    } else if (std::string_view("[]{};'=").find(c) != std::string_view::npos) {
      flush();
      tokens.emplace_back(1, c);
    } else {
      current += c;
    }
  }
  flush();
  return tokens;
}

// One glyph or glyph class of a rule, with its context mark.
struct Item {
  std::vector<int> cids;
  bool isClass = false;
  bool marked = false;
};

class Parser {
 public:
  Parser(std::string path, std::vector<std::string> tokens)
      : path_(std::move(path)), tokens_(std::move(tokens)) {}

  std::vector<Substitution> Run() {
    while (pos_ < tokens_.size()) Statement();
    return std::move(result_);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw BuildError(path_ + ": " + what + " (near token " + std::to_string(pos_) + ")");
  }
  const std::string& Peek() const {
    // At the end of input Peek yields an empty string, which matches none of the tokens the loops
    // look for, so those loops reach Next and fail with "unexpected end of file".
    static const std::string end;
    return pos_ < tokens_.size() ? tokens_[pos_] : end;
  }
  std::string Next() {
    if (pos_ >= tokens_.size()) Fail("unexpected end of file");
    return tokens_[pos_++];
  }
  void Expect(const std::string& token) {
    if (Next() != token) Fail("expected \"" + token + "\"");
  }
  void SkipStatement() {
    while (Next() != ";") {
    }
  }

  void Statement() {
    const std::string word = Next();
    if (word == "feature") return FeatureStart();
    // A closing brace must be followed by a feature tag and ';'; the tag is not compared with the
    // open feature.
    if (word == "}") {
      Next();  // the feature's tag
      Expect(";");
      feature_.clear();
      return;
    }
    if (word.starts_with("@")) return ClassDefinition(word);
    if (word == "substitute" || word == "sub") return Substitute();
    if (word == "lookup" || word == "script" || word == "language" || word == "ignore") {
      Fail("unsupported statement \"" + word + "\"");
    }
    SkipStatement();  // languagesystem and the like
  }

  void FeatureStart() {
    const std::string tag = Next();
    // Inside aalt, "feature dnom;" only names a feature to gather alternates from.
    while (Peek() != "{" && Peek() != ";") Next();  // useExtension
    // A ';' ends a feature reference without changing feature_, so references inside aalt leave
    // the tag at aalt.
    if (Next() == "{") feature_ = tag;
  }

  void ClassDefinition(const std::string& name) {
    Expect("=");
    // Redefining a class replaces its members; rules already read keep the CIDs they were expanded
    // to.
    classes_[name] = ReadItem().cids;
    Expect(";");
  }

  Item ReadItem() {
    Item item;
    const std::string token = Next();
    if (token == "[") {
      item.isClass = true;
      // Members of a bracketed class may be CIDs or earlier class names, whose CIDs are appended
      // in place.
      for (std::string member = Next(); member != "]"; member = Next()) {
        AppendGlyphs(member, item.cids);
      }
    } else if (token.starts_with("@")) {
      item.isClass = true;
      AppendGlyphs(token, item.cids);
    } else {
      AppendGlyphs(token, item.cids);
    }
    if (Peek() == "'") {
      Next();
      item.marked = true;
    }
    return item;
  }

  void AppendGlyphs(const std::string& token, std::vector<int>& cids) {
    if (token.starts_with("@")) {
      const auto found = classes_.find(token);
      if (found == classes_.end()) Fail("unknown class " + token);
      cids.insert(cids.end(), found->second.begin(), found->second.end());
      return;
    }
    if (token.size() < 2 || token[0] != '\\')
      Fail("expected a CID, got \"" + token + "\"");
    // std::stoi reads the digits after the backslash, so "\634" becomes 634.
    cids.push_back(std::stoi(token.substr(1)));
  }

  void Substitute() {
    if (feature_.empty()) Fail("substitution outside a feature");
    std::vector<Item> input;
    while (Peek() != "by" && Peek() != "from") input.push_back(ReadItem());
    const std::string keyword = Next();
    std::vector<Item> output;
    while (Peek() != ";") output.push_back(ReadItem());
    Expect(";");
    // Exactly one item must follow by or from; several output glyphs are rejected here.
    if (input.empty() || output.size() != 1) Fail("unsupported substitution");
    if (keyword == "from") return Alternates(input, output.front());

    std::vector<Item> marked;
    for (const auto& item : input) {
      if (item.marked) marked.push_back(item);
    }
    // In a contextual rule only the marked glyphs are substituted; the others
    // are context.
    if (!marked.empty()) input = marked;
    if (input.size() > 1) return Ligature(input, output.front());
    Single(input.front(), output.front());
  }

  void Alternates(const std::vector<Item>& input, const Item& alternates) {
    if (input.size() != 1 || input.front().isClass)
      Fail("unsupported alternate substitution");
    // Example: "sub \5 from [\6 \7];" gives {5} → 6 and {5} → 7, one record per alternate.
    for (const int target : alternates.cids) Add({input.front().cids.front()}, target);
  }

  void Ligature(const std::vector<Item>& components, const Item& output) {
    std::vector<int> source;
    for (const auto& item : components) {
      if (item.isClass || item.cids.size() != 1)
        Fail("unsupported ligature with a class");
      source.push_back(item.cids.front());
    }
    if (output.cids.size() != 1) Fail("unsupported ligature output");
    Add(source, output.cids.front());
  }

  void Single(const Item& input, const Item& output) {
    // A single output glyph receives every input member; otherwise inputs and outputs pair by
    // position, so "[\1 \2] by [\3 \4]" gives 1 → 3 and 2 → 4.
    if (output.cids.size() == 1) {
      for (const int cid : input.cids) Add({cid}, output.cids.front());
      return;
    }
    if (output.cids.size() != input.cids.size()) Fail("classes of different sizes");
    for (size_t i = 0; i < input.cids.size(); ++i) Add({input.cids[i]}, output.cids[i]);
  }

  void Add(std::vector<int> source, int target) {
    result_.push_back({feature_, std::move(source), target});
  }

  std::string path_;
  std::vector<std::string> tokens_;
  size_t pos_ = 0;
  std::string feature_;
  std::map<std::string, std::vector<int>> classes_;
  std::vector<Substitution> result_;
};

}  // namespace

std::vector<Substitution> Read(const std::string& path) {
  TextInput::RequireFile(path);
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The stream state is checked after the whole file has been copied in.
  if (!in) throw BuildError("cannot read input: " + path);
  return Parser(path, Tokenize(text.str())).Run();
}

}  // namespace FeatureFile
