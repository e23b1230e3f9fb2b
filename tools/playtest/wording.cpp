#include "playtest/wording.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "engine/data/resources.h"
#include "engine/data/text_case.h"

namespace dusk::playtest {
namespace {

constexpr int kEnglish = static_cast<int>(LanguageChoose::English);

// Words that some of the languages write as English does, and whose tables agree on it.
constexpr std::array<std::string_view, 8> kWrittenAlike{"BONUS", "COMBO",   "EXTRA",   "KI",
                                                        "OK",    "POPULAR", "RANKING", "VIP"};

struct Caption {
  std::string id;
  std::array<std::string, kLanguageCount> texts;
};

// As a label may show it: in capitals, without the closing marks that some screens add.
std::string Normal(std::string_view text) {
  std::string upper = ToUpper(text);
  const std::size_t end = upper.find_last_not_of(" !.:\n");
  upper.erase(end == std::string::npos ? 0 : end + 1);
  return upper.substr(std::min(upper.find_first_not_of(' '), upper.size()));
}

// A line that the code fills in, such as "{}!", may be made of marks alone: it has no words to be English.
bool HasWords(std::string_view text) {
  bool isInMark = false;
  for (const char c : text) {
    isInMark = (isInMark || c == '{') && c != '}';
    if (!isInMark && std::isalpha(static_cast<unsigned char>(c))) return true;
  }
  return false;
}

std::vector<Caption> LoadCaptions() {
  std::vector<Caption> captions;
  std::vector<Xml> tables;
  for (const std::string_view name : kLanguageNames)
    tables.push_back(Resources::LoadXml("Localize/" + std::string(name)));
  for (const Xml& entry : tables[kEnglish].Children()) {
    Caption& caption = captions.emplace_back(Caption{entry.Name(), {}});
    for (int language = 0; language < kLanguageCount; ++language) {
      const std::optional<Xml> found = tables[language].Find(caption.id);
      caption.texts[language] = found ? found->Text() : "";
    }
  }
  for (const auto& file : std::filesystem::directory_iterator(Resources::Path("data/phrases"))) {
    const std::string area = file.path().stem().string();
    for (const auto& [name, texts] : Resources::LoadJson("phrases/" + area).Members()) {
      Caption& caption = captions.emplace_back(Caption{area + "." + name, {}});
      for (int language = 0; language < kLanguageCount; ++language) caption.texts[language] = texts[language].String();
    }
  }
  return captions;
}

// The captions by their English, and the texts that the language has of its own.
struct Language {
  std::multimap<std::string, const Caption*> byEnglish;
  std::set<std::string> own;
};

const Language& Tables(int language) {
  static const std::vector<Caption> captions = LoadCaptions();
  static std::map<int, Language> languages;
  if (const auto found = languages.find(language); found != languages.end()) return found->second;
  Language& tables = languages[language];
  for (const Caption& caption : captions) {
    const auto& texts = caption.texts;
    // A name reads the same everywhere.
    if (std::ranges::all_of(texts, [&](const std::string& text) { return text == texts[kEnglish]; })) continue;
    if (!HasWords(texts[kEnglish])) continue;
    tables.byEnglish.emplace(Normal(texts[kEnglish]), &caption);
    if (texts[language] != texts[kEnglish]) tables.own.insert(Normal(texts[language]));
  }
  return tables;
}

}  // namespace

std::string EnglishFault(std::string_view shown, LanguageChoose language) {
  if (language == LanguageChoose::English) return {};
  const std::string text = Normal(shown);
  const Language& tables = Tables(static_cast<int>(language));
  const auto [first, last] = tables.byEnglish.equal_range(text);
  if (text.empty() || first == last || tables.own.contains(text) || std::ranges::count(kWrittenAlike, text) > 0)
    return {};
  const Caption& caption = *first->second;
  const bool isTranslated = caption.texts[static_cast<int>(language)] != caption.texts[kEnglish];
  return fmt::format("is English ({}{})", caption.id,
                     isTranslated ? "" : fmt::format(", which the {} table lacks", LanguageName(language)));
}

}  // namespace dusk::playtest
