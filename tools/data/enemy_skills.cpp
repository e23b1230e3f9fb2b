// Prints which skills each of the first COUNT kinds of enemy can fire, as the fight has it in `EnemyId::CanFire`: a
// JSON list by kind of its three places, each the list of the skill groups that it fires there. The asset build checks
// the kinds' attacks against it.
#include <cstdlib>
#include <iostream>

#include "fighters/enemy/enemy_id.h"

int main(int argc, char** argv) {
  using namespace dusk::EnemyId;
  if (argc != 2) {
    std::cerr << "usage: enemy-skills COUNT\n";
    return 2;
  }
  const int count = std::atoi(argv[1]);
  std::cout << "[";
  for (int id = 0; id < count; ++id) {
    std::cout << (id ? ",[" : "[");
    for (int place = 0; place < 3; ++place) {
      std::cout << (place ? ",[" : "[");
      const char* separator = "";
      for (const Group group : {kAimed, kFallingVolley, kPair}) {
        if (!CanFire(id, group, place)) continue;
        std::cout << separator << group;
        separator = ",";
      }
      std::cout << "]";
    }
    std::cout << "]";
  }
  std::cout << "]\n";
}
