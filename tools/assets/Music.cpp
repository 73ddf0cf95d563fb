#include "Assets.h"
namespace lumenfell::assets {
void makeMusic(Catalogue&) {}
}  // namespace lumenfell::assets
