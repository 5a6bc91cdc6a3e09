// Favourites, the user's named settings and the setting information.
#include "ui/pages/factory/families.h"

namespace UIProc {

constexpr Family kFavoritesFamily{};

}  // namespace UIProc
