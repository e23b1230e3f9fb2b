/*
 * Finds the text for a key or a phrase in the current language. Keys are looked up in a table held
 * in memory, while phrases are read from their area's resource at each call. `Awake` settles the
 * language from the store or the device and loads its table; `ChooseLanguage` replaces both later
 * and tells the labels. Before the service is awake, `Tr` reads the resources directly, so a
 * caption resolves to the same language either way. A text that is not found becomes a fixed
 * message rather than an error for the caller.
 */
#include "profile/text/localization_manager.h"

#include <algorithm>

#include "core/scene/singleton.h"
#include "engine/data/resources.h"
#include "engine/log.h"
#include "engine/platform/device.h"
#include "engine/scene/notifications.h"
#include "engine/store/prefs.h"
#include "profile/key_data.h"
#include "profile/text/marks.h"

namespace dusk {
namespace {

// In the order of `LanguageChoose`, because a position found here is used as the language's
// number.
constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes{"en", "vi", "pt", "es", "ja", "it"};

LanguageChoose LanguageNumbered(std::ptrdiff_t id) {
  return id > 0 && id < kLanguageCount ? static_cast<LanguageChoose>(id) : LanguageChoose::English;
}

LanguageChoose LanguageListedAs(std::string_view name, const std::array<std::string_view, kLanguageCount>& names) {
  // A name that is not listed gives the position past the end, 6, which is out of range and so
  // becomes English.
  return LanguageNumbered(std::ranges::find(names, name) - names.begin());
}

LanguageChoose StoredOrDeviceLanguage() {
  if (Prefs::HasKey(KeyData::keyGameLanguage)) return LanguageNumbered(Prefs::GetInt(KeyData::keyGameLanguage));
  return LanguageListedAs(Device::Language(), kLanguageCodes);
}

std::string TableName(std::string_view languageName) { return "Localize/" + std::string(languageName); }

std::string MissingText() { return std::string(LocalizationManager::missingTextString); }

std::string ReadText(Key key, LanguageChoose language) {
  const auto entry = Resources::LoadXml(TableName(LanguageName(language))).Find(KeyName(key));
  return entry ? entry->Text() : MissingText();
}

std::string ReadText(const Phrase& phrase, LanguageChoose language) {
  // Splits "shop.test_store" into the area "shop" and the member "test_store".
  const std::size_t dot = phrase.id.find('.');
  try {
    const Json area = Resources::LoadJson("phrases/" + phrase.id.substr(0, dot));
    return area[phrase.id.substr(dot + 1)][static_cast<int>(language)].String();
  } catch (const DataError& error) {
    Log::Error("Phrase \"{}\": {}", phrase.id, error.what());
    return MissingText();
  }
}

}  // namespace

std::string Tr(const Caption& caption) {
  const auto lookUp = [](const auto& id) {
    // While the first scene is being built the service is not awake yet.
    const Ref<LocalizationManager> service = LocalizationManager::instance;
    return service ? service->GetLocalizedValue(id) : ReadText(id, StoredOrDeviceLanguage());
  };
  return std::visit(lookUp, caption);
}

std::string FillIn(std::string_view pattern, fmt::format_args values) {
  try {
    std::string line = fmt::vformat(pattern, values);
    // With the pattern "{}!" and the value "Go!", the line reads "Go!!" and is logged, yet still
    // returned. A pattern that has a doubled mark of its own is not reported.
    if (const std::string mark = DoubledMark(line); !mark.empty() && DoubledMark(pattern).empty()) {
      Log::Error("Text \"{}\" reads \"{}\": a value brings a mark that the line already has", pattern, line);
    }
    return line;
  } catch (const fmt::format_error& error) {
    // A pattern that asks for more values than there are ends up here, and the player sees its
    // braces.
    Log::Error("Text \"{}\": {}", pattern, error.what());
    return std::string(pattern);
  }
}

Ref<LocalizationManager> LocalizationManager::Find() {
  const Ref<Object> holder = Object::Find(kObjectName);
  return holder ? holder->Get<LocalizationManager>() : nullptr;
}

void LocalizationManager::Awake() {
  // A later instance stops here, before it can touch the stored language.
  if (!KeepFirstInstance(instance, this)) return;
  language_ = StoredOrDeviceLanguage();
  // Stores the choice at once, so that the next start no longer asks the device.
  Prefs::SetInt(KeyData::keyGameLanguage, GetIDLanguage(language_));
  LoadTable(LanguageName(language_));
}

std::string LocalizationManager::GetLocalizedValue(Key key) const {
  const auto entry = localizedText_.find(KeyName(key));
  return entry != localizedText_.end() ? entry->second : MissingText();
}

std::string LocalizationManager::GetLocalizedValue(const Phrase& phrase) const { return ReadText(phrase, language_); }

void LocalizationManager::ChooseLanguage(std::string_view languageName) {
  // Nothing has changed yet if this fails: the old table, language and stored number all stay.
  if (!LoadTable(languageName)) return;
  language_ = LanguageListedAs(languageName, kLanguageNames);
  // Posted after the table and `language_` have changed, since the labels look up their texts
  // again on this notice.
  NotificationCenter::Post(kChangeLanguage, {{"LG", std::string(languageName)}});
  Prefs::SetInt(KeyData::keyGameLanguage, GetIDLanguage(language_));
}

LanguageChoose LocalizationManager::GetCurrentLanguage() const {
  return GetLanguage(Prefs::GetInt(KeyData::keyGameLanguage));
}

LanguageChoose LocalizationManager::GetLanguage(int id) const { return LanguageNumbered(id); }

int LocalizationManager::GetIDLanguage(LanguageChoose language) const {
  return static_cast<int>(LanguageNumbered(static_cast<int>(language)));
}

bool LocalizationManager::LoadTable(std::string_view languageName) {
  const std::string resource = TableName(languageName);
  // Filled apart from the table in use, so that an error halfway leaves the old texts whole.
  decltype(localizedText_) table;
  try {
    for (const Xml& entry : Resources::LoadXml(resource).Children()) {
      const bool isNew = table.emplace(entry.Name(), entry.Text()).second;
      // Caught below like a missing resource: a table with a repeated name is refused as a whole.
      if (!isNew) throw DataError(resource + ": " + entry.Name() + " occurs twice");
    }
  } catch (const DataError& error) {
    Log::Error("Cannot load a language: {}", error.what());
    return false;
  }
  localizedText_ = std::move(table);
  isReady_ = true;
  return true;
}

}  // namespace dusk
