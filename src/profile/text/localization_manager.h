// The text service: one component, kept across scenes, that holds the table of the current language. The very first
// start takes the device's language. A switch is announced as `kChangeLanguage`, so that every label redraws.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "profile/text/language.h"
#include "profile/text/tr.h"

namespace dusk {

class LocalizationManager : public Component {
 public:
  static constexpr std::string_view kObjectName = "LocalizeManager";
  // The notice carries the language's name under "LG".
  static constexpr std::string_view kChangeLanguage = "ChangeLanguage";
  static constexpr std::string_view missingTextString = "Localized text not found";

  static inline Ref<LocalizationManager> instance;

  // The service on the object named `kObjectName`.
  static Ref<LocalizationManager> Find();

  std::string GetLocalizedValue(Key key) const;
  std::string GetLocalizedValue(const Phrase& phrase) const;
  bool GetIsReady() const { return isReady_; }

  // A language whose table cannot be loaded is logged and changes nothing.
  void ChooseLanguage(std::string_view languageName);
  void ChooseLanguage(LanguageChoose language) { ChooseLanguage(LanguageName(language)); }

  virtual LanguageChoose GetCurrentLanguage() const;
  // Between the numbers of a language list and the enumeration; anything unknown is English.
  virtual LanguageChoose GetLanguage(int id) const;
  virtual int GetIDLanguage(LanguageChoose language) const;

  void Awake() override;

 private:
  bool LoadTable(std::string_view languageName);

  std::map<std::string, std::string, std::less<>> localizedText_;
  LanguageChoose language_ = LanguageChoose::English;
  bool isReady_ = false;
};

}  // namespace dusk
