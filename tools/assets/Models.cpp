#include "Assets.h"
namespace lumenfell::assets {
void makeModels(Catalogue&) {}
}  // namespace lumenfell::assets
