/*
 * Creates the objects that hold the profile, the localization and the sound banks, and fills their
 * fields from the game's data. The profile's lists come from the "profile" JSON through ReadList
 * and a small reader per element type. The banks share AddBank, which pairs each with an audio
 * source, and then load their clips under a "Bank.field" key.
 */
#include "scenes/shared/persistent_objects.h"

#include "core/sound/sound_banks.h"
#include "engine/data/resources.h"
#include "profile/config_manager.h"
#include "profile/text/localization_manager.h"

namespace dusk {
namespace {

// The reader's return type decides the element type of the result. Order and duplicates are kept,
// and an empty list gives an empty vector.
template <class Read>
auto ReadList(const Json& list, Read read) {
  std::vector<std::invoke_result_t<Read, Json>> values;
  for (const Json& element : list.Elements()) values.push_back(std::invoke(read, element));
  return values;
}

int ReadCost(const Json& cost) { return cost.Int(); }

std::string ReadName(const Json& name) { return name.String(); }

HeroPrice ReadHeroPrice(const Json& entry) {
  const std::string currency = entry["currency"].String();
  // Checked here because the mapping below turns everything but "Gem" into Gold, so a misspelt
  // currency would otherwise pass as a gold price.
  if (currency != "Gold" && currency != "Gem") entry["currency"].Fail("is neither \"Gold\" nor \"Gem\"");
  return {.Type = static_cast<Hero>(entry["hero"].Int()),
          .Price = entry["price"].Int(),
          .PaymentType = currency == "Gem" ? PaymentType::Gem : PaymentType::Gold};
}

template <class Bank>
Ref<Bank> AddBank(std::string name) {
  const Ref<Object> holder = Object::Create(std::move(name));
  // The source goes on before the bank, so it is already there when the bank is added.
  holder->Add<AudioSource>();
  return holder->Add<Bank>();
}

}  // namespace

void AddLocalizeManager() { Object::Create(std::string(LocalizationManager::kObjectName))->Add<LocalizationManager>(); }

void AddProfile() {
  // Held inactive while the lists are filled, so that ConfigManager does not wake with empty ones.
  // Activating the holder has to remain the last step.
  const Ref<Object> holder = Object::Create("ConfigManager", nullptr, /*isActive=*/false);
  const Ref<ConfigManager> profile = holder->Add<ConfigManager>();
  const Json data = Resources::LoadJson("profile");
  const Json costs = data["transformationCosts"];
  profile->lstCostTarok = ReadList(costs["Tarok"], ReadCost);
  profile->lstCostMorrin = ReadList(costs["Morrin"], ReadCost);
  profile->lstCostOltar = ReadList(costs["Oltar"], ReadCost);
  profile->lstCostBrask = ReadList(costs["Brask"], ReadCost);
  profile->lstHeroPrice = ReadList(data["heroPrices"], ReadHeroPrice);
  profile->lstHeroName = ReadList(data["heroNames"], ReadName);
  // The data speaks of teammates where the field speaks of pets; they are the same names.
  profile->lstPetName = ReadList(data["teammateNames"], ReadName);
  holder->SetActive(true);
}

Ref<SoundOnMenu> AddSoundOnMenu() {
  const auto bank = AddBank<SoundOnMenu>("SoundOnMenu");
  bank->lstSoundUI = ClipBank::Load("SoundOnMenu.lstSoundUI");
  return bank;
}

Ref<SoundUI> AddSoundUI() {
  const auto bank = AddBank<SoundUI>("SoundUI");
  bank->lstSoundUI = ClipBank::Load("SoundUI.lstSoundUI");
  return bank;
}

Ref<ListSound> AddListSound() {
  const auto bank = AddBank<ListSound>("ListSound");
  // Picks up the source that AddBank has just put on the same object.
  bank->audioSource = bank->Self()->Get<AudioSource>();
  bank->Tu_KidTarok = ClipBank::Load("ListSound.Tu_KidTarok");
  bank->Skill_KidTarok = ClipBank::Load("ListSound.Skill_KidTarok");
  bank->skill_newTarok = ClipBank::Load("ListSound.skill_newTarok");
  bank->soundHit = ClipBank::Load("ListSound.soundHit");
  bank->soundUI = ClipBank::Load("ListSound.soundUI");
  bank->lst_SoundRentarok = ClipBank::Load("ListSound.lst_SoundRentarok");
  // This field takes a single clip, the first of its list, so the data must give at least one.
  bank->tele = ClipBank::Load("ListSound.tele")[0];
  return bank;
}

Ref<ListVoice> AddListVoice() {
  const auto bank = AddBank<ListVoice>("ListVoice");
  bank->audioSource = bank->Self()->Get<AudioSource>();
  bank->voice_Tu = ClipBank::Load("ListVoice.voice_Tu");
  bank->voice_tuMorrin = ClipBank::Load("ListVoice.voice_tuMorrin");
  bank->voice_Skill = ClipBank::Load("ListVoice.voice_Skill");
  bank->voice_morrin = ClipBank::Load("ListVoice.voice_morrin");
  bank->voice_hit = ClipBank::Load("ListVoice.voice_hit");
  return bank;
}

Ref<SoundEffectEnemy> AddSoundEffectEnemy() {
  const auto bank = AddBank<SoundEffectEnemy>("SoundEffectEnemy");
  bank->clips = ClipBank::Load("SoundEffectEnemy.clips");
  return bank;
}

Ref<VoiceEnemy> AddVoiceEnemy() {
  const auto bank = AddBank<VoiceEnemy>("VoiceEnemy");
  bank->lstvoice = ClipBank::Load("VoiceEnemy.lstvoice");
  return bank;
}

}  // namespace dusk
