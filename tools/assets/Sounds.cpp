#include "Assets.h"
namespace lumenfell::assets {
void makeSounds(Catalogue&) {}
}  // namespace lumenfell::assets
