// The settings panel: the music and sound switches, the language and the game's version.
#pragma once

#include "engine/scene/object.h"
#include "profile/text/language.h"

namespace dusk {

class Dropdown;
class Text;

class UISetting : public Component {
 public:
  virtual void SetOnMusic() { ShowSwitch(objMusicOn, objMusicOff, true); }
  virtual void SetOffMusic() { ShowSwitch(objMusicOn, objMusicOff, false); }
  virtual void SetOnSound() { ShowSwitch(objSoundOn, objSoundOff, true); }
  virtual void SetOffSound() { ShowSwitch(objSoundOn, objSoundOff, false); }
  virtual void _SoundClick();
  virtual void _MusicClick();
  virtual void _OnChangeLanguageClick();
  virtual void Open();
  virtual void Close() { Self()->SetActive(false); }
  virtual void _CloseClick();
  void SetVersion();
  void SetLanguage();

  Ref<Text> txtVersion;
  Ref<Object> objMusicOn, objMusicOff, objSoundOn, objSoundOff;
  Ref<Dropdown> myDropdown;  // Its options are in the order of `LanguageChoose`.
  LanguageChoose languageCurrent = LanguageChoose::English;

 private:
  static void ShowSwitch(Ref<Object> onPicture, Ref<Object> offPicture, bool on);
  void ShowSwitches();
};

}  // namespace dusk
