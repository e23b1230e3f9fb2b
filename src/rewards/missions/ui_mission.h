// The missions screen of the menu: the daily tasks and the achievements behind two tabs, each with a badge while
// something on it waits to be claimed.
#pragma once

#include "engine/math.h"
#include "engine/render/sprite.h"
#include "screens/form_base.h"

namespace dusk {

class AudioSource;
class FormAchievement;
class FormDailyReward;
class Image;

class UIMission : public FormBase {
 public:
  // Opens on the daily tasks, unless only an achievement waits.
  virtual void Init();
  virtual void SetNotify();
  virtual bool CheckDailyTask();
  virtual bool CheckAchivement();
  bool HasAnythingToClaim() { return CheckDailyTask() || CheckAchivement(); }
  virtual void _DailyTaskClick();
  virtual void _AchivementClick();
  virtual void DailyTaskClose();

  // At once: only the pages fade.
  void Open() override;
  void Close() override;

  Ref<Image> btnDailyTask, btnAchievement;
  Ref<Object> objNotifyDailyTask, objNotifyAchivement;
  Ref<Text> txtDailyTaskTitle, txtAchivementTitle;
  Ref<FormDailyReward> UIDailyReward;
  Ref<FormAchievement> UIAchivement;
  Sprite sprButtonOn, sprButtonOff;
  Color colorTextOn, colorTextOff;
  Ref<AudioSource> audioClick;

 private:
  void ShowDailyTasks();
  void ShowAchievements();
  void LightTab(Ref<Image> button, Ref<Text> title, bool isChosen);
};

}  // namespace dusk
