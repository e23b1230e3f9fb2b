// Which entry of the hero's sound and voice lists goes with what, counted from 1.
#pragma once

namespace dusk {

enum ChargeSound : int { kChargeSpecial1 = 1, kChargeRoar = 4, kChargeSpecial2, kChargeLowRoar };
enum SkillSound : int { kSkillSoundSpecial1 = 1, kSkillSoundShot = 3, kSkillSoundFinal = 5 };

}  // namespace dusk
